#pragma once

#include "failure/failure.h"

#include <sql.h>
#include <sqlext.h>

#include <QString>

// Owns one ODBC handle and frees it on destruction.
class OdbcHandle
{
public:
    OdbcHandle() = default;
    OdbcHandle(SQLSMALLINT type, SQLHANDLE parent);
    ~OdbcHandle();
    OdbcHandle(OdbcHandle &&other) noexcept;
    OdbcHandle &operator=(OdbcHandle &&other) noexcept;
    OdbcHandle(const OdbcHandle &) = delete;
    OdbcHandle &operator=(const OdbcHandle &) = delete;

    SQLHANDLE get() const { return m_handle; }
    SQLSMALLINT type() const { return m_type; }
    explicit operator bool() const { return m_handle != SQL_NULL_HANDLE; }
    void reset();

private:
    SQLSMALLINT m_type = 0;
    SQLHANDLE m_handle = SQL_NULL_HANDLE;
};

// The first diagnostic record of a handle as a Failure. It must be read right
// after the call that failed: any other call on the handle replaces it.
Failure diagnosticFailure(SQLSMALLINT handleType, SQLHANDLE handle);

// Throws the handle's diagnostic when rc is an error; warnings pass.
void check(SQLRETURN rc, const OdbcHandle &handle);

inline QString fromSqlWide(const SQLWCHAR *text, qsizetype length)
{
    return QString(reinterpret_cast<const QChar *>(text), length);
}
