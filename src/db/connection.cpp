// The connection's public face (see connection.h): each call is a few steps
// of the policy (connectionprivate.h) and of a prepared statement
// (prepared.h).
#include "db/connection.h"

#include "db/connectionprivate.h"
#include "db/mariadb.h"
#include "db/resultsetcursor.h"

#include <utility>

Connection::Connection() : d(std::make_unique<Private>())
{}

Connection::~Connection()
{
    d->disconnect();
}

void Connection::open(const QString &connectionString, Options options)
{
    d->disconnect();
    d->connectionString = connectionString;
    d->options = std::move(options);
    try {
        d->connect();
    } catch (const Failure &) {
        d->disconnect();
        d->forgetConnectionString();
        throw;
    }
    if (d->options.forgetsConnectionString)
        d->forgetConnectionString();
}

bool Connection::isOpen() const
{
    return d->isOpen();
}

// Runs an insert, update or delete (see Connection::execute) with values as
// Prepared::bindTexts takes them.
template <typename Values>
static qint64 runChange(Connection::Private &d, const QString &sql, const Values &values)
{
    d.reconnectIfLost();
    Prepared &statement = d.prepared(sql);
    statement.bindTexts(values);
    return d.sendChange(statement);
}

qint64 Connection::execute(const QString &sql, const QStringList &textValues)
{
    return runChange(*d, sql, textValues);
}

// After an insert that the data source reported done but that wrote no row:
// the server's first warning for it, or a failure saying so.
[[noreturn]] static void throwWhyNothingWasWritten(Connection &connection)
{
    if (std::optional<Failure> warning = firstServerWarning(connection))
        throw *warning;
    throw Failure(FailureNumber::WithoutDescription,
                  QStringLiteral("The database reported the new row saved, but wrote no row."));
}

void Connection::insert(const QString &sql, const QStringList &textValues)
{
    if (runChange(*d, sql, textValues) <= 0)
        throwWhyNothingWasWritten(*this);
}

void Connection::insert(const QString &sql, std::span<const std::optional<QString>> values)
{
    if (runChange(*d, sql, values) <= 0)
        throwWhyNothingWasWritten(*this);
}

ResultSet Connection::query(const QString &sql, const QStringList &textValues)
{
    Prepared &statement = d->readWithRetry([&]() -> Prepared & {
        Prepared &prepared = d->prepared(sql);
        prepared.bindTexts(textValues);
        prepared.execute();
        return prepared;
    });
    return ResultSet(std::make_unique<ResultSet::Cursor>(d->statements, statement));
}

ResultSet Connection::queryChange(const QString &sql, const QStringList &textValues)
{
    d->reconnectIfLost();
    Prepared &statement = d->prepared(sql);
    statement.bindTexts(textValues);
    d->executeChange(statement);
    return ResultSet(std::make_unique<ResultSet::Cursor>(d->statements, statement));
}

RowSet Connection::callWithDate(const QString &callText, QDate date, const FirstRows &firstRows)
{
    return d->readWithRetry([&] {
        Prepared &statement = d->prepared(callText);
        statement.bindDate(date);
        statement.execute();
        return statement.readWholeResult(firstRows);
    });
}
