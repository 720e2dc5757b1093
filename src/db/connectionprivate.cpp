// The connection's policy (see connectionprivate.h).
#include "db/connectionprivate.h"

#include <algorithm>

// The connection string with the driver's own waits added: the connection
// string's keywords win over the data source's.
static QString withClientTimeouts(const QString &connectionString, const Connection::Options &options)
{
    QString text = connectionString;
    // With 5 and 30 seconds, "DSN=wisnara" becomes
    // "DSN=wisnara;CONN_TIMEOUT=5;READ_TIMEOUT=30;WRITE_TIMEOUT=30"; the one arg() fills both %1.
    if (options.loginTimeoutSeconds)
        text += QStringLiteral(";CONN_TIMEOUT=%1").arg(*options.loginTimeoutSeconds);
    if (options.queryTimeoutSeconds)
        text += QStringLiteral(";READ_TIMEOUT=%1;WRITE_TIMEOUT=%1").arg(*options.queryTimeoutSeconds);
    return text;
}

// Expects the state disconnect() leaves. A failure can leave a half-made connection, even one with
// statements set when declaring the desk fails, so callers catch it and call disconnect().
void Connection::Private::connect()
{
    // The environment outlives reconnects. ODBC wants its version set before a connection handle
    // is allocated on it.
    if (!environment) {
        environment = OdbcHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE);
        check(SQLSetEnvAttr(environment.get(), SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0),
              environment);
    }
    connection = OdbcHandle(SQL_HANDLE_DBC, environment.get());
    if (options.loginTimeoutSeconds) {
        check(SQLSetConnectAttr(connection.get(), SQL_ATTR_LOGIN_TIMEOUT,
                                reinterpret_cast<SQLPOINTER>(SQLULEN(*options.loginTimeoutSeconds)), 0),
              connection);
    }
    QString full = withClientTimeouts(connectionString, options);
    std::u16string text = full.toStdU16String();
    // fill() detaches from a shared buffer first, so connectionString, which a reconnect reads
    // again, keeps its text.
    full.fill(QChar(0));
    const SQLRETURN connected = SQLDriverConnectW(connection.get(), nullptr, reinterpret_cast<SQLWCHAR *>(text.data()),
                                                  SQLSMALLINT(text.size()), nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT);
    // The copy may hold a password: gone before anything else can fail.
    std::fill(text.begin(), text.end(), u'\0');
    check(connected, connection);
    // From here isOpen() is true, which declareDesk() needs: prepared() throws while there is no
    // statement cache.
    statements = std::make_shared<StatementCache>(connection.get(), options.queryTimeoutSeconds);
    if (options.desk)
        declareDesk(*options.desk);
}

void Connection::Private::declareDesk(const QString &desk)
{
    Prepared &statement = prepared(QStringLiteral("set @frontdesk_desk = ?"));
    statement.bindTexts(QStringList{desk});
    statement.execute();
    statement.closeCursor();
}

void Connection::Private::forgetConnectionString()
{
    connectionString.fill(QChar(0));
    // Once empty, canReconnect() is false and a lost connection stays closed.
    connectionString.clear();
}

void Connection::Private::disconnect()
{
    // Statements go before the connection they were prepared on, its handle last. Without
    // statements no connect was completed, so there is nothing to disconnect; a second call does
    // nothing.
    if (statements) {
        statements.reset();
        SQLDisconnect(connection.get());
    }
    connection.reset();
}

void Connection::Private::reconnect()
{
    disconnect();
    try {
        connect();
    } catch (const Failure &) {
        disconnect();
        throw;
    }
}

bool Connection::Private::answers() const
{
    // Presumed dead until the driver says otherwise, so a value left unwritten counts as no
    // answer.
    SQLUINTEGER dead = SQL_CD_TRUE;
    return isOpen() && SQL_SUCCEEDED(SQLGetConnectAttr(connection.get(), SQL_ATTR_CONNECTION_DEAD, &dead, 0, nullptr))
           && dead == SQL_CD_FALSE;
}

Prepared &Connection::Private::prepared(const QString &sql)
{
    if (!isOpen())
        throw Failure(FailureNumber::ConnectionNotOpen, QStringLiteral("The connection is not open."),
                      QStringLiteral("08003"));
    return statements->prepared(sql);
}

void Connection::Private::reconnectIfLost()
{
    // Must run before prepared(): reconnecting drops the statement cache and with it any Prepared
    // reference taken earlier.
    if (canReconnect() && !answers())
        reconnect();
}

qint64 Connection::Private::sendChange(Prepared &statement)
{
    return statement.changedRows(executeChange(statement));
}

SQLRETURN Connection::Private::executeChange(Prepared &statement)
{
    const SQLRETURN rc = SQLExecute(statement.handle.get());
    // SQL_NO_DATA is no error: an update or delete matched no row.
    if (!SQL_SUCCEEDED(rc) && rc != SQL_NO_DATA) {
        // Copied out before disconnect(), which lets go of this statement.
        const Failure failure = diagnosticFailure(SQL_HANDLE_STMT, statement.handle.get());
        if (!isLostConnection(failure))
            throw failure;
        disconnect();
        // Number and SQLSTATE are kept, so isLostConnection() still recognises the failure.
        throw Failure(failure.number(),
                      failure.description()
                          + QStringLiteral("\n\nThe connection to the database was lost while this change was being "
                                           "written, so whether it was written is not known. List the day's bills "
                                           "to see what the database holds before trying again."),
                      failure.sqlState());
    }
    return rc;
}
