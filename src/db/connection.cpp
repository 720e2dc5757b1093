#include "db/connection.h"

#include "db/columnbuffers.h"
#include "db/mariadb.h"
#include "db/odbchandle.h"
#include "db/rowreader.h"

#include <QHash>
#include <QStringEncoder>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

// One prepared statement and the values bound to it. Bound buffers must stay
// where they are until the statement has run.

struct Prepared
{
    OdbcHandle handle;
    bool busy = false;                                   // a cursor is open on it
    bool cached = false;                                 // kept for the connection's life, or a one-off
    std::optional<std::vector<RowSet::Column>> columns;  // described at its first run
    std::vector<SQLLEN> fieldBytes;                      // of each column at its first run
    std::shared_ptr<ColumnBuffers> buffers;              // bound at its first run
    // Parameters bound as UTF-8 text (the connection's character set). A
    // parameter is bound once and its buffer refilled in place while the new
    // value fits; only a longer value binds it again.
    std::vector<QByteArray> texts;
    std::vector<SQLLEN> lengths;
    SQL_DATE_STRUCT date{};
    SQLLEN dateLength = sizeof(SQL_DATE_STRUCT);
    bool dateBound = false;

    // The columns of its result, described at its first run. A text can
    // take its size from a parameter ("select ? as a"), so the texts' sizes
    // are read again at every later run (a number, without the names, whose
    // reading costs the driver a character conversion each): the buffers
    // are kept while they hold the longest value of each column, and bound
    // afresh when not.
    const std::vector<RowSet::Column> &resultColumns()
    {
        if (!columns) {
            ResultColumns described = describeColumns(handle);
            buffers = bindColumns(handle, described.fieldBytes);
            fieldBytes = std::move(described.fieldBytes);
            columns = std::move(described.columns);
            return *columns;
        }
        std::vector<SQLLEN> now = fieldBytes;
        for (std::size_t column = 0; column < now.size(); ++column) {
            const DbValue::Kind kind = (*columns)[column].kind;
            if (kind == DbValue::Kind::Text || kind == DbValue::Kind::Other)
                now[column] = textFieldBytes(handle, SQLUSMALLINT(column + 1));
        }
        if (!buffers->holds(now))
            buffers = bindColumns(handle, now);
        return *columns;
    }

    // Binds texts in marker order: a QStringList, or optional texts whose
    // std::nullopt binds Null.
    template <typename Values>
    void bindTexts(const Values &values)
    {
        if (std::size_t(values.size()) != texts.size() || dateBound) {
            check(SQLFreeStmt(handle.get(), SQL_RESET_PARAMS), handle);
            dateBound = false;
            texts.assign(std::size_t(values.size()), QByteArray());
            lengths.assign(texts.size(), 0);
        }
        for (std::size_t i = 0; i < texts.size(); ++i) {
            QByteArray &text = texts[i];
            const QString *value = textOf(values[i]);
            // At most three UTF-8 bytes per UTF-16 unit.
            const qsizetype mostBytes = value ? value->size() * 3 : 0;
            const bool rebind = text.isEmpty() || text.size() < mostBytes;
            if (rebind)
                text = QByteArray(std::max<qsizetype>(mostBytes, 64), Qt::Uninitialized);
            if (value) {
                // Writes in place: the buffer's address is what the statement holds.
                QStringEncoder encoder(QStringEncoder::Utf8);
                char *end = encoder.appendToBuffer(text.data(), *value);
                lengths[i] = SQLLEN(end - text.data());
            } else {
                lengths[i] = SQL_NULL_DATA;
            }
            if (rebind) {
                check(SQLBindParameter(handle.get(), SQLUSMALLINT(i + 1), SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR,
                                       SQLULEN(text.size()), 0, text.data(), SQLLEN(text.size()), &lengths[i]),
                      handle);
            }
        }
    }

    static const QString *textOf(const QString &value) { return &value; }
    static const QString *textOf(const std::optional<QString> &value) { return value ? &*value : nullptr; }

    void bindDate(QDate value)
    {
        if (!dateBound) {
            check(SQLFreeStmt(handle.get(), SQL_RESET_PARAMS), handle);
            texts.clear();
            lengths.clear();
            check(SQLBindParameter(handle.get(), 1, SQL_PARAM_INPUT, SQL_C_TYPE_DATE, SQL_TYPE_DATE, 10, 0, &date,
                                   sizeof date, &dateLength),
                  handle);
            dateBound = true;
        }
        date.year = SQLSMALLINT(value.year());
        date.month = SQLUSMALLINT(value.month());
        date.day = SQLUSMALLINT(value.day());
    }
};

// Closes the cursor and drains further results so the statement can run again.
void closeCursor(const OdbcHandle &statement)
{
    while (SQL_SUCCEEDED(SQLMoreResults(statement.get()))) {}
    SQLFreeStmt(statement.get(), SQL_CLOSE);
}

}  // namespace

struct Connection::Private
{
    OdbcHandle environment;
    OdbcHandle connection;
    QString connectionString;
    Options options;
    bool open = false;
    // Counts disconnections: a cursor from before one has no statement left.
    quint64 generation = 0;
    QHash<QString, Prepared *> statements;
    std::vector<std::unique_ptr<Prepared>> owned;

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
        open = true;
        if (options.desk)
            declareDesk(*options.desk);
    }

    // Tells the server which desk this session is, for the bills' trail.
    void declareDesk(const QString &desk)
    {
        Prepared &statement = prepared(QStringLiteral("set @frontdesk_desk = ?"));
        statement.bindTexts(QStringList{desk});
        check(SQLExecute(statement.handle.get()), statement.handle);
        closeCursor(statement.handle);
    }

    // Lets go of the connection and of every statement prepared on it.
    void disconnect()
    {
        ++generation;
        statements.clear();
        owned.clear();
        if (open)
            SQLDisconnect(connection.get());
        open = false;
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
        return open && SQL_SUCCEEDED(SQLGetConnectAttr(connection.get(), SQL_ATTR_CONNECTION_DEAD, &dead, 0, nullptr))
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

    // The statement prepared for this text, prepared now on first use. A
    // statement whose cursor is still open is not reused: a one-off is made.
    Prepared &prepared(const QString &sql)
    {
        if (!open)
            throw Failure(3709, QStringLiteral("The connection is not open."), QStringLiteral("08003"));
        Prepared *existing = statements.value(sql);
        if (existing && !existing->busy)
            return *existing;
        auto fresh = std::make_unique<Prepared>();
        fresh->handle = OdbcHandle(SQL_HANDLE_STMT, connection.get());
        if (options.queryTimeoutSeconds) {
            check(SQLSetStmtAttr(fresh->handle.get(), SQL_ATTR_QUERY_TIMEOUT,
                                 reinterpret_cast<SQLPOINTER>(SQLULEN(*options.queryTimeoutSeconds)), 0),
                  fresh->handle);
        }
        const std::u16string text = sql.toStdU16String();
        check(SQLPrepareW(fresh->handle.get(), reinterpret_cast<SQLWCHAR *>(const_cast<char16_t *>(text.data())),
                          SQLINTEGER(text.size())),
              fresh->handle);
        if (!existing) {
            fresh->cached = true;
            statements.insert(sql, fresh.get());
        }
        owned.push_back(std::move(fresh));
        return *owned.back();
    }

    void release(Prepared &statement)
    {
        statement.busy = false;
        if (!statement.cached)
            std::erase_if(owned, [&](const auto &one) { return one.get() == &statement; });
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
        closeCursor(statement->handle);
        owner->release(*statement);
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
    return d->open;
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
    if (rc == SQL_NO_DATA)
        return 0;  // an update or delete that matched no row
    if (!SQL_SUCCEEDED(rc)) {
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
    // A warning must be read before anything else touches the handle.
    std::optional<Failure> warning;
    if (rc == SQL_SUCCESS_WITH_INFO)
        warning = diagnosticFailure(SQL_HANDLE_STMT, statement.handle.get());
    SQLLEN rows = 0;
    check(SQLRowCount(statement.handle.get(), &rows), statement.handle);
    closeCursor(statement.handle);
    if (warning && rows <= 0)
        throw *warning;
    return rows;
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
        check(SQLExecute(prepared.handle.get()), prepared.handle);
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
        closeCursor(statement.handle);
        d->release(statement);
        throw;
    }
    return ResultSet(std::move(cursor));
}

RowSet Connection::callWithDate(const QString &callText, QDate date)
{
    return d->readWithRetry([&] {
        Prepared &statement = d->prepared(callText);
        statement.bindDate(date);
        check(SQLExecute(statement.handle.get()), statement.handle);
        RowSet rows;
        try {
            rows = RowSet(statement.resultColumns());
            const std::size_t columnCount = rows.columns().size();
            RowReader reader(statement.buffers, columnCount);
            while (reader.next(statement.handle)) {
                for (std::size_t column = 0; column < columnCount; ++column)
                    rows.appendField(reader.field(column));
            }
        } catch (...) {
            closeCursor(statement.handle);
            throw;
        }
        closeCursor(statement.handle);
        return rows;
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
