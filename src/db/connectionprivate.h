#pragma once

// The connection's policy, apart from how statements run: when it connects
// again (a read is retried once on a new connection; a change is sent only
// on a connection that answers, and never twice) and what it declares to the
// server after every connect (the desk).

#include "db/connection.h"
#include "db/mariadb.h"
#include "db/odbchandle.h"
#include "db/statementcache.h"

#include <QString>

#include <memory>

struct Connection::Private
{
    OdbcHandle environment;
    OdbcHandle connection;
    QString connectionString;
    Options options;
    // The statements of the current connect; none while the connection is
    // closed. A cursor holds them weakly, so that one kept past a reconnect,
    // another open() or the Connection's end finds them gone.
    std::shared_ptr<StatementCache> statements;

    bool isOpen() const { return statements != nullptr; }
    // Connects with connectionString and options, then declares the desk.
    void connect();
    // Tells the server which desk this session is, for the bills' trail.
    void declareDesk(const QString &desk);
    // Lets go of the connection and of every statement prepared on it.
    void disconnect();
    // Connects again after a lost connection; a failure leaves it closed, so
    // that the next statement tries again.
    void reconnect();
    // Whether the server still answers; the driver pings it to tell.
    bool answers() const;
    bool canReconnect() const { return !connectionString.isEmpty(); }
    // Overwrites the connection string (a password in it) and empties it.
    void forgetConnectionString();

    // The statement prepared for this text (see StatementCache::prepared);
    // throws Failure 3709 when the connection is not open.
    Prepared &prepared(const QString &sql);

    // Runs a read; when the connection turns out to be lost, connects again
    // and runs it once more. A read changes nothing, so repeating it is safe.
    template <typename Read>
    decltype(auto) readWithRetry(Read read)
    {
        try {
            return read();
        } catch (const Failure &failure) {
            if (!isLostConnection(failure) || !canReconnect())
                throw;
        }
        reconnect();
        return read();
    }

    // A connection lost since the last statement is found and replaced
    // before a change is sent, so that it is sent exactly once.
    void reconnectIfLost();
    // Runs a change whose values are bound (see Prepared::changedRows). One
    // cut off by a lost connection may or may not have been written: it is
    // not repeated, the connection is closed and the failure says so.
    qint64 sendChange(Prepared &statement);
    // The same, leaving the statement's result to be read (a procedure that
    // writes and answers with rows).
    SQLRETURN executeChange(Prepared &statement);
};
