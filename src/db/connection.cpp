#include "db/connection.h"

#include "db/mariadb.h"
#include "db/odbchandle.h"
#include "db/rowreader.h"
#include "db/statementcache.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

struct Connection::Private
{
    OdbcHandle environment;
    OdbcHandle connection;
    QString connectionString;
    Options options;
    // The statements of the current connect; none while the connection is
    // closed.
    std::unique_ptr<StatementCache> statements;
    // Counts disconnections: a cursor from before one has no statement left.
    quint64 generation = 0;

    bool isOpen() const { return statements != nullptr; }

    void connect()
    {
        if (!environment) {
            environment = OdbcHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE);
            check(
                SQLSetEnvAttr(environment.get(), SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0),
                environment);
        }
        connection = OdbcHandle(SQL_HANDLE_DBC, environment.get());
        if (options.loginTimeoutSeconds) {
            check(SQLSetConnectAttr(connection.get(), SQL_ATTR_LOGIN_TIMEOUT,
                                    reinterpret_cast<SQLPOINTER>(SQLULEN(*options.loginTimeoutSeconds)), 0),
                  connection);
        }
        std::u16string text = connectionString.toStdU16String();
        check(SQLDriverConnectW(connection.get(), nullptr, reinterpret_cast<SQLWCHAR *>(text.data()),
                                SQLSMALLINT(text.size()), nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT),
              connection);
        statements = std::make_unique<StatementCache>(connection.get(), options.queryTimeoutSeconds);
        if (options.desk)
            declareDesk(*options.desk);
    }

    // Tells the server which desk this session is, for the bills' trail.
    void declareDesk(const QString &desk)
    {
        Prepared &statement = prepared(QStringLiteral("set @frontdesk_desk = ?"));
        statement.bindTexts(QStringList{desk});
        statement.execute();
        statement.closeCursor();
    }

    // Lets go of the connection and of every statement prepared on it.
    void disconnect()
    {
        ++generation;
        if (statements) {
            statements.reset();
            SQLDisconnect(connection.get());
        }
        connection.reset();
    }

    // Connects again after a lost connection; a failure leaves it closed, so
    // that the next statement tries again.
    void reconnect()
    {
        disconnect();
        try {
            connect();
        } catch (const Failure &) {
            disconnect();
            throw;
        }
    }

    // Whether the server still answers; the driver pings it to tell.
    bool answers() const
    {
        SQLUINTEGER dead = SQL_CD_TRUE;
        return isOpen()
               && SQL_SUCCEEDED(SQLGetConnectAttr(connection.get(), SQL_ATTR_CONNECTION_DEAD, &dead, 0, nullptr))
               && dead == SQL_CD_FALSE;
    }

    bool canReconnect() const { return !connectionString.isEmpty(); }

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

    // The statement prepared for this text (see StatementCache::prepared);
    // throws Failure 3709 when the connection is not open.
    Prepared &prepared(const QString &sql)
    {
        if (!isOpen())
            throw Failure(3709, QStringLiteral("The connection is not open."), QStringLiteral("08003"));
        return statements->prepared(sql);
    }
};

struct ResultSet::Cursor
{
    Connection::Private *owner = nullptr;
    Prepared *statement = nullptr;
    quint64 generation = 0;
    std::vector<RowSet::Column> columns;
    std::optional<RowReader> reader;
    bool onRow = false;
    bool atEnd = false;

    void finish()
    {
        onRow = false;
        if (atEnd)
            return;
        atEnd = true;
        if (owner->generation != generation)
            return;  // its statement went with the connection it ran on
        statement->closeCursor();
        owner->statements->release(*statement);
    }
};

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
        d->connectionString.clear();
        throw;
    }
}

bool Connection::isOpen() const
{
    return d->isOpen();
}

// Runs an insert, update or delete (see Connection::execute) with values as
// Prepared::bindTexts takes them.
template <typename Values>
static qint64 runChange(Connection::Private *d, const QString &sql, const Values &values)
{
    // A connection lost since the last statement is found and replaced
    // before the change is sent, so that it is sent exactly once.
    if (d->canReconnect() && !d->answers())
        d->reconnect();
    Prepared &statement = d->prepared(sql);
    statement.bindTexts(values);
    const SQLRETURN rc = SQLExecute(statement.handle.get());
    if (!SQL_SUCCEEDED(rc) && rc != SQL_NO_DATA) {
        const Failure failure = diagnosticFailure(SQL_HANDLE_STMT, statement.handle.get());
        if (!isLostConnection(failure))
            throw failure;
        // The change may or may not have been written: it is not repeated.
        d->disconnect();
        throw Failure(failure.number(),
                      failure.description()
                          + QStringLiteral("\n\nThe connection to the database was lost while this change was being "
                                           "written, so whether it was written is not known. List the day's bills "
                                           "to see what the database holds before trying again."),
                      failure.sqlState());
    }
    return statement.changedRows(rc);
}

qint64 Connection::execute(const QString &sql, const QStringList &textValues)
{
    return runChange(d.get(), sql, textValues);
}

// After an insert that the data source reported done but that wrote no row:
// the server's first warning for it, or a failure saying so.
[[noreturn]] static void throwWhyNothingWasWritten(Connection &connection)
{
    if (std::optional<Failure> warning = firstServerWarning(connection))
        throw *warning;
    throw Failure(-1, QStringLiteral("The database reported the new row saved, but wrote no row."));
}

void Connection::insert(const QString &sql, const QStringList &textValues)
{
    if (runChange(d.get(), sql, textValues) <= 0)
        throwWhyNothingWasWritten(*this);
}

void Connection::insert(const QString &sql, std::span<const std::optional<QString>> values)
{
    if (runChange(d.get(), sql, values) <= 0)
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
    statement.busy = true;
    auto cursor = std::make_unique<ResultSet::Cursor>();
    cursor->owner = d.get();
    cursor->statement = &statement;
    cursor->generation = d->generation;
    try {
        cursor->columns = statement.resultColumns();
        cursor->reader.emplace(statement.buffers, cursor->columns.size());
    } catch (...) {
        statement.closeCursor();
        d->statements->release(statement);
        throw;
    }
    return ResultSet(std::move(cursor));
}

RowSet Connection::callWithDate(const QString &callText, QDate date)
{
    return d->readWithRetry([&] {
        Prepared &statement = d->prepared(callText);
        statement.bindDate(date);
        statement.execute();
        return statement.readWholeResult();
    });
}

ResultSet::ResultSet(std::unique_ptr<Cursor> cursor) : m_cursor(std::move(cursor))
{}

ResultSet::ResultSet(ResultSet &&) noexcept = default;

ResultSet::~ResultSet()
{
    if (m_cursor)
        m_cursor->finish();
}

bool ResultSet::next()
{
    Cursor &cursor = *m_cursor;
    if (cursor.atEnd)
        return false;
    if (cursor.owner->generation != cursor.generation) {
        cursor.atEnd = true;
        cursor.onRow = false;
        throw Failure(3709, QStringLiteral("The connection these rows came from was closed."), QStringLiteral("08003"));
    }
    try {
        cursor.onRow = cursor.reader->next(cursor.statement->handle);
    } catch (...) {
        cursor.finish();
        throw;
    }
    if (!cursor.onRow)
        cursor.finish();
    return cursor.onRow;
}

int ResultSet::columnIndex(QStringView name) const
{
    return findColumn(m_cursor->columns, name);
}

std::optional<QByteArrayView> ResultSet::utf8(int column) const
{
    const Cursor &cursor = *m_cursor;
    if (column < 0 || std::size_t(column) >= cursor.columns.size() || !cursor.onRow)
        throw Failure(
            3265,
            QStringLiteral("Item cannot be found in the collection corresponding to the requested name or ordinal."));
    return cursor.reader->field(std::size_t(column));
}

DbValue ResultSet::value(int column) const
{
    const std::optional<QByteArrayView> field = utf8(column);
    return DbValue{field ? std::optional<QString>(QString::fromUtf8(*field)) : std::nullopt,
                   m_cursor->columns[std::size_t(column)].kind};
}

DbValue ResultSet::value(QStringView name) const
{
    return value(columnIndex(name));
}

DbValue::Kind ResultSet::kind(int column) const
{
    return m_cursor->columns.at(std::size_t(column)).kind;
}
