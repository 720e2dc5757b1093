#pragma once

#include <QByteArray>

#include <functional>

#include <sql.h>

// The unixODBC C API with nothing of the program's data layer, for the
// baselines the program is measured against: one connection to
// "DSN=wisnara" and one statement. Failures throw std::runtime_error.
class BareOdbc
{
public:
    BareOdbc();
    ~BareOdbc();
    BareOdbc(const BareOdbc &) = delete;
    BareOdbc &operator=(const BareOdbc &) = delete;

    SQLHSTMT statement() const { return m_statement; }
    // Throws the statement's diagnostic when rc is not a success.
    void check(SQLRETURN rc) const { check(rc, SQL_HANDLE_STMT, m_statement); }

    // Runs a select (or a procedure call) and fetches every row in row
    // arrays of 256, each column bound as text, doing nothing with the
    // rows; returns how many there were. afterFirstBlock, when given, is
    // called once the first row array is in.
    qint64 fetchAll(const QByteArray &statement, const std::function<void()> &afterFirstBlock = {});

private:
    void check(SQLRETURN rc, SQLSMALLINT handleType, SQLHANDLE handle) const;

    SQLHENV m_environment = SQL_NULL_HENV;
    SQLHDBC m_connection = SQL_NULL_HDBC;
    SQLHSTMT m_statement = SQL_NULL_HSTMT;
};
