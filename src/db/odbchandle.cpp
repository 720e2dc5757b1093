/*
 * Ties each ODBC handle to one owner and turns ODBC's return codes into Failure exceptions.
 * Allocation, check() and callers with a code of their own all get their error text from
 * diagnosticFailure().
 */
#include "db/odbchandle.h"

#include <utility>

OdbcHandle::OdbcHandle(SQLSMALLINT type, SQLHANDLE parent) : m_type(type)
{
    const SQLRETURN rc = SQLAllocHandle(type, parent, &m_handle);
    if (!SQL_SUCCEEDED(rc)) {
        m_handle = SQL_NULL_HANDLE;
        if (parent != SQL_NULL_HANDLE) {
            // No new handle exists to ask, so the error is recorded on the parent: the connection
            // for a statement, otherwise the environment.
            const SQLSMALLINT parentType = type == SQL_HANDLE_STMT ? SQL_HANDLE_DBC : SQL_HANDLE_ENV;
            throw diagnosticFailure(parentType, parent);
        }
        throw Failure(FailureNumber::WithoutDescription,
                      QStringLiteral("The ODBC driver manager could not allocate a handle."));
    }
}

OdbcHandle::~OdbcHandle()
{
    reset();
}

// The source is left with a null handle, so only one of the two frees it.
OdbcHandle::OdbcHandle(OdbcHandle &&other) noexcept
    : m_type(other.m_type)
    , m_handle(std::exchange(other.m_handle, SQLHANDLE{}))
{}

OdbcHandle &OdbcHandle::operator=(OdbcHandle &&other) noexcept
{
    if (this != &other) {
        reset();
        m_type = other.m_type;
        m_handle = std::exchange(other.m_handle, SQLHANDLE{});
    }
    return *this;
}

void OdbcHandle::reset()
{
    // The member is nulled as the handle is freed, so a second reset() or the destructor does
    // nothing more.
    if (m_handle != SQL_NULL_HANDLE)
        SQLFreeHandle(m_type, std::exchange(m_handle, SQLHANDLE{}));
}

Failure diagnosticFailure(SQLSMALLINT handleType, SQLHANDLE handle)
{
    SQLWCHAR state[6] = {};
    SQLINTEGER native = 0;
    SQLWCHAR message[SQL_MAX_MESSAGE_LENGTH + 1] = {};
    SQLSMALLINT length = 0;
    const SQLRETURN rc = SQLGetDiagRecW(handleType, handle, 1, state, &native, message, SQLSMALLINT(std::size(message)),
                                        &length);
    if (!SQL_SUCCEEDED(rc))
        return Failure(FailureNumber::WithoutDescription,
                       QStringLiteral("The data source reported a failure without a description."));
    // The driver reports the full length even when it cut the message to fit, so reading that far
    // would run past the buffer.
    length = std::min<SQLSMALLINT>(length, SQL_MAX_MESSAGE_LENGTH);
    return Failure(native, fromSqlWide(message, length), fromSqlWide(state, 5));
}

void check(SQLRETURN rc, const OdbcHandle &handle)
{
    // SQL_NO_DATA passes too; callers that care must look at rc themselves.
    if (!SQL_SUCCEEDED(rc) && rc != SQL_NO_DATA)
        throw diagnosticFailure(handle.type(), handle.get());
}
