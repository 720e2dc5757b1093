#include "db/connection.h"

#include "db/odbchandle.h"

#include <QHash>

#include <utility>
#include <vector>

namespace {

DbValue::Kind kindOf(SQLSMALLINT sqlType)
{
    switch (sqlType) {
    case SQL_CHAR:
    case SQL_VARCHAR:
    case SQL_LONGVARCHAR:
    case SQL_WCHAR:
    case SQL_WVARCHAR:
    case SQL_WLONGVARCHAR: return DbValue::Kind::Text;
    case SQL_TINYINT:
    case SQL_SMALLINT:
    case SQL_INTEGER:
    case SQL_BIGINT:
    case SQL_BIT: return DbValue::Kind::Integer;
    case SQL_DECIMAL:
    case SQL_NUMERIC:
    case SQL_REAL:
    case SQL_FLOAT:
    case SQL_DOUBLE: return DbValue::Kind::Decimal;
    case SQL_TYPE_DATE:
    case SQL_DATE: return DbValue::Kind::Date;
    default: return DbValue::Kind::Other;
    }
}

// The names and kinds of the columns of a prepared statement's result.
std::vector<RowSet::Column> describeColumns(const OdbcHandle &statement);

// One prepared statement and the values bound to it. Bound buffers must stay
// where they are until the statement has run.

struct Prepared
{
    OdbcHandle handle;
    bool busy = false;                                   // a cursor is open on it
    bool cached = false;                                 // kept for the connection's life, or a one-off
    std::optional<std::vector<RowSet::Column>> columns;  // described at its first run
    std::vector<QByteArray> texts;                       // UTF-8, the connection's character set
    std::vector<SQLLEN> lengths;
    SQL_DATE_STRUCT date{};
    SQLLEN dateLength = sizeof(SQL_DATE_STRUCT);

    // The columns of its result, described at its first run and kept.
    const std::vector<RowSet::Column> &resultColumns()
    {
        if (!columns)
            columns = describeColumns(handle);
        return *columns;
    }

    // Binds texts in marker order: a QStringList, or optional texts whose
    // std::nullopt binds Null.
    template <typename Values>
    void bindTexts(const Values &values)
    {
        check(SQLFreeStmt(handle.get(), SQL_RESET_PARAMS), handle);
        texts.clear();
        lengths.clear();
        for (const auto &value : values) {
            const QString *text = textOf(value);
            texts.push_back(text ? text->toUtf8() : QByteArray());
            lengths.push_back(text ? SQLLEN(texts.back().size()) : SQLLEN(SQL_NULL_DATA));
        }
        for (std::size_t i = 0; i < texts.size(); ++i) {
            QByteArray &text = texts[i];
            check(SQLBindParameter(handle.get(), SQLUSMALLINT(i + 1), SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR,
                                   SQLULEN(std::max<qsizetype>(text.size(), 1)), 0, text.data(),
                                   std::max<SQLLEN>(lengths[i], 0), &lengths[i]),
                  handle);
        }
    }

    static const QString *textOf(const QString &value) { return &value; }
    static const QString *textOf(const std::optional<QString> &value) { return value ? &*value : nullptr; }

    void bindDate(QDate value)
    {
        check(SQLFreeStmt(handle.get(), SQL_RESET_PARAMS), handle);
        date.year = SQLSMALLINT(value.year());
        date.month = SQLUSMALLINT(value.month());
        date.day = SQLUSMALLINT(value.day());
        check(SQLBindParameter(handle.get(), 1, SQL_PARAM_INPUT, SQL_C_TYPE_DATE, SQL_TYPE_DATE, 10, 0, &date,
                               sizeof date, &dateLength),
              handle);
    }
};

std::vector<RowSet::Column> describeColumns(const OdbcHandle &statement)
{
    SQLSMALLINT count = 0;
    check(SQLNumResultCols(statement.get(), &count), statement);
    std::vector<RowSet::Column> columns(std::size_t(std::max<SQLSMALLINT>(count, 0)));
    for (SQLSMALLINT i = 0; i < count; ++i) {
        SQLWCHAR name[256] = {};
        SQLSMALLINT nameLength = 0, sqlType = 0, decimals = 0, nullable = 0;
        SQLULEN size = 0;
        check(SQLDescribeColW(statement.get(), SQLUSMALLINT(i + 1), name, SQLSMALLINT(std::size(name)), &nameLength,
                              &sqlType, &size, &decimals, &nullable),
              statement);
        columns[std::size_t(i)] = {fromSqlWide(name, std::min<SQLSMALLINT>(nameLength, 255)), kindOf(sqlType)};
    }
    return columns;
}

// Reads one field of the current row as UTF-8 text (the connection's
// character set), in pieces when long, and decodes it once.
std::optional<QString> readField(const OdbcHandle &statement, SQLUSMALLINT column, std::vector<char> &buffer)
{
    QByteArray pieces;
    for (;;) {
        SQLLEN indicator = 0;
        const SQLLEN bufferBytes = SQLLEN(buffer.size());
        const SQLRETURN rc = SQLGetData(statement.get(), column, SQL_C_CHAR, buffer.data(), bufferBytes, &indicator);
        if (rc == SQL_NO_DATA)
            return QString::fromUtf8(pieces);
        check(rc, statement);
        if (indicator == SQL_NULL_DATA)
            return std::nullopt;
        const bool truncated = indicator == SQL_NO_TOTAL || indicator >= bufferBytes;
        const SQLLEN bytes = truncated ? bufferBytes - 1 : indicator;
        if (!truncated && pieces.isEmpty())
            return QString::fromUtf8(buffer.data(), bytes);
        pieces.append(buffer.data(), bytes);
        if (!truncated)
            return QString::fromUtf8(pieces);
        if (indicator != SQL_NO_TOTAL)
            buffer.resize(std::size_t(indicator - bytes) + 1);
    }
}

// Closes the cursor and drains further results so the statement can run again.
void closeCursor(const OdbcHandle &statement)
{
    while (SQL_SUCCEEDED(SQLMoreResults(statement.get()))) {}
    SQLFreeStmt(statement.get(), SQL_CLOSE);
}

}  // namespace

// A failure that means the connection itself is gone (the server restarted,
// the network dropped), rather than a statement refused.
static bool isLostConnection(const Failure &failure)
{
    return failure.sqlState().startsWith(QLatin1String("08")) || failure.number() == 2006 || failure.number() == 2013
           || failure.number() == 1927;  // connection killed by a server shutting down
}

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
    std::vector<std::optional<QString>> fields;
    std::vector<char> buffer = std::vector<char>(1024);
    bool atEnd = false;

    void finish()
    {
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
    // The driver does not pass the server's warnings on: ask the server.
    ResultSet warnings = connection.query(QStringLiteral("show warnings"), {});
    if (warnings.next()) {
        throw Failure(warnings.value(u"Code").text.value_or(QStringLiteral("0")).toLongLong(),
                      warnings.value(u"Message").text.value_or(QString()));
    }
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
            const auto columnCount = SQLUSMALLINT(rows.columns().size());
            std::vector<char> buffer(1024);
            std::vector<std::optional<QString>> fields;
            for (;;) {
                const SQLRETURN rc = SQLFetch(statement.handle.get());
                if (rc == SQL_NO_DATA)
                    break;
                check(rc, statement.handle);
                fields.clear();
                for (SQLUSMALLINT column = 1; column <= columnCount; ++column)
                    fields.push_back(readField(statement.handle, column, buffer));
                rows.appendRow(std::move(fields));
                fields = {};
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
        throw Failure(3709, QStringLiteral("The connection these rows came from was closed."), QStringLiteral("08003"));
    }
    const OdbcHandle &handle = cursor.statement->handle;
    const SQLRETURN rc = SQLFetch(handle.get());
    if (rc == SQL_NO_DATA) {
        cursor.finish();
        return false;
    }
    try {
        check(rc, handle);
        cursor.fields.resize(cursor.columns.size());
        for (std::size_t column = 0; column < cursor.columns.size(); ++column)
            cursor.fields[column] = readField(handle, SQLUSMALLINT(column + 1), cursor.buffer);
    } catch (...) {
        cursor.finish();
        throw;
    }
    return true;
}

int ResultSet::columnIndex(QStringView name) const
{
    return findColumn(m_cursor->columns, name);
}

DbValue ResultSet::value(int column) const
{
    const Cursor &cursor = *m_cursor;
    if (column < 0 || std::size_t(column) >= cursor.fields.size())
        throw Failure(
            3265,
            QStringLiteral("Item cannot be found in the collection corresponding to the requested name or ordinal."));
    return DbValue{cursor.fields[std::size_t(column)], cursor.columns[std::size_t(column)].kind};
}

DbValue ResultSet::value(QStringView name) const
{
    return value(columnIndex(name));
}
