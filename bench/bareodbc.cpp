/*
 * Runs queries straight through ODBC on one connection and one statement handle. The constructor
 * builds environment, connection and statement in that order, each from the one before. A fetch
 * executes first, sizes its buffers from the column count, then pulls blocks of rows until the
 * driver reports no more data. Return codes that matter go through check, which turns a failure
 * into an exception.
 */
#include "bareodbc.h"

#include <sqlext.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

SQLCHAR *text(const char *value)
{
    return reinterpret_cast<SQLCHAR *>(const_cast<char *>(value));
}

constexpr SQLULEN RowsPerBlock = 256;
constexpr SQLLEN FieldBytes = 256;  // each column's buffer per row

}  // namespace

BareOdbc::BareOdbc()
{
    check(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &m_environment), SQL_HANDLE_ENV, m_environment);
    check(SQLSetEnvAttr(m_environment, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0),
          SQL_HANDLE_ENV, m_environment);
    // A failed allocation leaves its diagnostic on the parent handle, so check is given the parent
    // here and for the statement below.
    check(SQLAllocHandle(SQL_HANDLE_DBC, m_environment, &m_connection), SQL_HANDLE_ENV, m_environment);
    check(
        SQLDriverConnect(m_connection, nullptr, text("DSN=wisnara"), SQL_NTS, nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT),
        SQL_HANDLE_DBC, m_connection);
    check(SQLAllocHandle(SQL_HANDLE_STMT, m_connection, &m_statement), SQL_HANDLE_DBC, m_connection);
}

BareOdbc::~BareOdbc()
{
    // Children go before parents: a connection can be freed only once disconnected, an environment
    // only once its connections are gone.
    if (m_statement)
        SQLFreeHandle(SQL_HANDLE_STMT, m_statement);
    if (m_connection) {
        SQLDisconnect(m_connection);
        SQLFreeHandle(SQL_HANDLE_DBC, m_connection);
    }
    if (m_environment)
        SQLFreeHandle(SQL_HANDLE_ENV, m_environment);
}

qint64 BareOdbc::fetchAll(const QByteArray &statement, const std::function<void()> &afterFirstBlock)
{
    check(SQLExecDirect(m_statement, text(statement.constData()), SQL_NTS));
    SQLSMALLINT columns = 0;
    check(SQLNumResultCols(m_statement, &columns));
    // One contiguous area per column: 256 rows of 256 bytes, so column 2 starts at byte 131072 and
    // its lengths at index 512.
    std::vector<char> buffers(std::size_t(columns) * RowsPerBlock * FieldBytes);
    std::vector<SQLLEN> lengths(std::size_t(columns) * RowsPerBlock);
    SQLULEN fetched = 0;
    check(SQLSetStmtAttr(m_statement, SQL_ATTR_ROW_BIND_TYPE, reinterpret_cast<SQLPOINTER>(SQL_BIND_BY_COLUMN), 0));
    check(SQLSetStmtAttr(m_statement, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(RowsPerBlock), 0));
    check(SQLSetStmtAttr(m_statement, SQL_ATTR_ROWS_FETCHED_PTR, &fetched, 0));
    for (SQLSMALLINT column = 0; column < columns; ++column) {
        check(SQLBindCol(m_statement, SQLUSMALLINT(column + 1), SQL_C_CHAR,
                         &buffers[std::size_t(column) * RowsPerBlock * FieldBytes], FieldBytes,
                         &lengths[std::size_t(column) * RowsPerBlock]));
    }
    qint64 rows = 0;
    for (;;) {
        const SQLRETURN rc = SQLFetch(m_statement);
        if (rc == SQL_NO_DATA)
            break;
        // SQL_SUCCESS_WITH_INFO passes too, so a value cut to fit its buffer does not stop the
        // run.
        check(rc);
        if (rows == 0 && afterFirstBlock)
            afterFirstBlock();
        // The last block may be short: 600 rows arrive as 256, 256 and 88.
        rows += qint64(fetched);
    }
    // Further results (a procedure's status) are drained, as the program does.
    while (SQL_SUCCEEDED(SQLMoreResults(m_statement))) {}
    // The column buffers end with this call, so the statement must let go of them.
    check(SQLFreeStmt(m_statement, SQL_UNBIND));
    check(SQLFreeStmt(m_statement, SQL_CLOSE));
    check(SQLSetStmtAttr(m_statement, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(1), 0));
    return rows;
}

void BareOdbc::check(SQLRETURN rc, SQLSMALLINT handleType, SQLHANDLE handle) const
{
    if (SQL_SUCCEEDED(rc))
        return;
    // Zeroed, so both read as empty strings if no diagnostic can be fetched.
    SQLCHAR state[6] = {}, message[512] = {};
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    SQLGetDiagRec(handleType, handle, 1, state, &native, message, sizeof message, &length);
    throw std::runtime_error("ODBC " + std::to_string(native) + " [" + reinterpret_cast<char *>(state) + "] "
                             + reinterpret_cast<char *>(message));
}
