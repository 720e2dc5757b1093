// A forward-only cursor over the rows of one select (see connection.h).
#include "db/resultsetcursor.h"

ResultSet::Cursor::Cursor(const std::shared_ptr<StatementCache> &statements, Prepared &statement)
    : statements(statements)
    , statement(&statement)
{
    // Marked busy before anything can throw, so that a request for the same text meanwhile gets a
    // statement of its own instead of this one.
    statement.busy = true;
    try {
        columns = statement.resultColumns();
        reader.emplace(statement.buffers, columns.size());
    } catch (...) {
        // When a constructor throws, the destructor never runs, so the statement is given back
        // here. The cursor closes first, because release() may destroy the statement.
        statement.closeCursor();
        statements->release(statement);
        throw;
    }
}

void ResultSet::Cursor::finish()
{
    onRow = false;
    if (atEnd)
        return;
    // Set before the closing, so that the destructor, coming after next() has reached the end or
    // failed, finds nothing left to do.
    atEnd = true;
    const std::shared_ptr<StatementCache> live = statements.lock();
    if (!live)
        return;  // its statement went with the connection it ran on
    statement->closeCursor();
    live->release(*statement);
}

ResultSet::ResultSet(std::unique_ptr<Cursor> cursor) : m_cursor(std::move(cursor))
{}

ResultSet::ResultSet(ResultSet &&) noexcept = default;

ResultSet::~ResultSet()
{
    // A ResultSet that was moved from holds no cursor.
    if (m_cursor)
        m_cursor->finish();
}

bool ResultSet::next()
{
    Cursor &cursor = *m_cursor;
    if (cursor.atEnd)
        return false;
    // Checked before each row: the statement and its handle went with the
    // connection.
    const std::shared_ptr<StatementCache> live = cursor.statements.lock();
    if (!live) {
        // Ended without finish(), as there is no statement left to close. A further next() returns
        // false rather than throwing again.
        cursor.atEnd = true;
        cursor.onRow = false;
        throw Failure(FailureNumber::RowsOutlivedConnection,
                      QStringLiteral("The connection these rows came from was closed before they were all read."));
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
    // An unknown name arrives as -1 from columnIndex() and fails here like an index past the last
    // column or a read with no current row.
    if (column < 0 || std::size_t(column) >= cursor.columns.size() || !cursor.onRow)
        throw Failure(
            FailureNumber::ColumnMissing,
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
    // Needs no current row. A negative column becomes a huge std::size_t, so at() throws
    // std::out_of_range for it too.
    return m_cursor->columns.at(std::size_t(column)).kind;
}
