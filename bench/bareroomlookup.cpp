#include "bareroomlookup.h"

#include <sqlext.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

namespace {

constexpr char RoomLookupStatement[] = "select kamar , tarif from kamar where idkamar = ?";

SQLCHAR *text(const char *value)
{
    return reinterpret_cast<SQLCHAR *>(const_cast<char *>(value));
}

}  // namespace

BareRoomLookup::BareRoomLookup()
{
    check(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &m_environment), SQL_HANDLE_ENV, m_environment);
    check(SQLSetEnvAttr(m_environment, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0),
          SQL_HANDLE_ENV, m_environment);
    check(SQLAllocHandle(SQL_HANDLE_DBC, m_environment, &m_connection), SQL_HANDLE_ENV, m_environment);
    check(
        SQLDriverConnect(m_connection, nullptr, text("DSN=wisnara"), SQL_NTS, nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT),
        SQL_HANDLE_DBC, m_connection);
    check(SQLAllocHandle(SQL_HANDLE_STMT, m_connection, &m_statement), SQL_HANDLE_DBC, m_connection);
    check(SQLPrepare(m_statement, text(RoomLookupStatement), SQL_NTS), SQL_HANDLE_STMT, m_statement);
}

BareRoomLookup::~BareRoomLookup()
{
    if (m_statement)
        SQLFreeHandle(SQL_HANDLE_STMT, m_statement);
    if (m_connection) {
        SQLDisconnect(m_connection);
        SQLFreeHandle(SQL_HANDLE_DBC, m_connection);
    }
    if (m_environment)
        SQLFreeHandle(SQL_HANDLE_ENV, m_environment);
}

bool BareRoomLookup::lookUp(const QByteArray &code)
{
    m_codeLength = std::min<SQLLEN>(code.size(), sizeof m_code);
    std::memcpy(m_code, code.constData(), std::size_t(m_codeLength));
    check(SQLBindParameter(m_statement, 1, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, sizeof m_code, 0, m_code,
                           sizeof m_code, &m_codeLength),
          SQL_HANDLE_STMT, m_statement);
    check(SQLExecute(m_statement), SQL_HANDLE_STMT, m_statement);
    const SQLRETURN fetched = SQLFetch(m_statement);
    const bool found = fetched != SQL_NO_DATA;
    if (found) {
        check(fetched, SQL_HANDLE_STMT, m_statement);
        SQLLEN nameLength = 0, rateLength = 0;
        check(SQLGetData(m_statement, 1, SQL_C_CHAR, m_name, sizeof m_name, &nameLength), SQL_HANDLE_STMT, m_statement);
        check(SQLGetData(m_statement, 2, SQL_C_CHAR, m_rate, sizeof m_rate, &rateLength), SQL_HANDLE_STMT, m_statement);
    }
    check(SQLFreeStmt(m_statement, SQL_CLOSE), SQL_HANDLE_STMT, m_statement);
    return found;
}

void BareRoomLookup::check(SQLRETURN rc, SQLSMALLINT handleType, SQLHANDLE handle) const
{
    if (SQL_SUCCEEDED(rc))
        return;
    SQLCHAR state[6] = {}, message[512] = {};
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    SQLGetDiagRec(handleType, handle, 1, state, &native, message, sizeof message, &length);
    throw std::runtime_error("ODBC " + std::to_string(native) + " [" + reinterpret_cast<char *>(state) + "] "
                             + reinterpret_cast<char *>(message));
}
