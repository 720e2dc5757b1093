// A prepared statement and its bound values (see prepared.h).
#include "db/prepared.h"

#include "db/rowreader.h"

#include <QStringEncoder>

#include <algorithm>

Prepared::Prepared(SQLHANDLE connection, const QString &sql, std::optional<int> queryTimeoutSeconds)
    : handle(SQL_HANDLE_STMT, connection)
{
    // A driver that declines the limit answers with a warning, which check() lets pass; the
    // statement then runs without it.
    if (queryTimeoutSeconds) {
        check(SQLSetStmtAttr(handle.get(), SQL_ATTR_QUERY_TIMEOUT,
                             reinterpret_cast<SQLPOINTER>(SQLULEN(*queryTimeoutSeconds)), 0),
              handle);
    }
    const std::u16string text = sql.toStdU16String();
    check(SQLPrepareW(handle.get(), reinterpret_cast<SQLWCHAR *>(const_cast<char16_t *>(text.data())),
                      SQLINTEGER(text.size())),
          handle);
}

const std::vector<RowSet::Column> &Prepared::resultColumns()
{
    if (!columns) {
        // columns is set last: if describing or binding throws, it stays unset and the next call
        // starts over.
        ResultColumns described = describeColumns(handle);
        buffers = bindColumns(handle, described.fieldBytes);
        fieldBytes = std::move(described.fieldBytes);
        columns = std::move(described.columns);
        return *columns;
    }
    // On later executions only text and other columns are measured again, since their width may
    // differ from result to result; the rest keep their first width. The buffers are bound anew
    // only when they cannot hold the new widths.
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

void Prepared::unbindParameters(std::size_t count)
{
    // The driver still holds the addresses of the old buffers, so it must let go of them before
    // they are replaced. The empty arrays then tell bindText() that nothing is bound yet.
    check(SQLFreeStmt(handle.get(), SQL_RESET_PARAMS), handle);
    dateBound = false;
    texts.assign(count, QByteArray());
    lengths.assign(texts.size(), 0);
}

void Prepared::bindText(std::size_t i, const QString *value)
{
    QByteArray &text = texts[i];
    // At most three UTF-8 bytes per UTF-16 unit.
    const qsizetype mostBytes = value ? value->size() * 3 : 0;
    // A first value of 30 units gets 90 bytes; a later one of 20 needs 60 and reuses them, one of
    // 40 needs 120 and is bound anew. A first Null still gets the minimum of 64.
    const bool rebind = text.isEmpty() || text.size() < mostBytes;
    if (rebind)
        text = QByteArray(std::max<qsizetype>(mostBytes, 64), Qt::Uninitialized);
    if (value) {
        // Writes in place: the buffer's address is what the statement holds.
        QStringEncoder encoder(QStringEncoder::Utf8);
        char *end = encoder.appendToBuffer(text.data(), *value);
        lengths[i] = SQLLEN(end - text.data());
    } else {
        // Null is told by the length alone; an empty text has length 0 instead.
        lengths[i] = SQL_NULL_DATA;
    }
    // The driver reads buffer and length at SQLExecute, so a value written in place needs no new
    // binding.
    if (rebind) {
        check(SQLBindParameter(handle.get(), SQLUSMALLINT(i + 1), SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR,
                               SQLULEN(text.size()), 0, text.data(), SQLLEN(text.size()), &lengths[i]),
              handle);
    }
}

void Prepared::bindDate(QDate value)
{
    // Text parameters are released before their buffers go. Later calls only change the date the
    // driver already points to.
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

void Prepared::execute()
{
    check(SQLExecute(handle.get()), handle);
}

qint64 Prepared::changedRows(SQLRETURN rc)
{
    if (rc == SQL_NO_DATA)
        return 0;  // an update or delete that matched no row
    // A warning must be read before anything else touches the handle.
    std::optional<Failure> warning;
    if (rc == SQL_SUCCESS_WITH_INFO)
        warning = diagnosticFailure(SQL_HANDLE_STMT, handle.get());
    SQLLEN rows = 0;
    check(SQLRowCount(handle.get(), &rows), handle);
    closeCursor();
    // A warning counts only when nothing changed: with 0 rows it is thrown, with 3 rows it is
    // dropped and 3 returned.
    if (warning && rows <= 0)
        throw *warning;
    return rows;
}

RowSet Prepared::readWholeResult(const FirstRows &firstRows)
{
    RowSet rows;
    try {
        rows = RowSet(resultColumns());
        const std::size_t columnCount = rows.columns().size();
        RowReader reader(buffers, columnCount);
        while (reader.next(handle)) {
            for (std::size_t column = 0; column < columnCount; ++column)
                rows.appendField(reader.field(column));
            // Compared after each full row, so a result shorter than firstRows.count never calls
            // take.
            if (firstRows.take && rows.rowCount() == firstRows.count)
                firstRows.take(rows);
        }
    } catch (...) {
        // Also reached when take throws. The statement is kept and run again, so its cursor must
        // not stay open.
        closeCursor();
        throw;
    }
    closeCursor();
    return rows;
}

void Prepared::closeCursor()
{
    // A procedure call can answer with several results; unread ones would keep the connection
    // busy. The loop ends at the last result or at an error. SQL_CLOSE keeps the prepared text and
    // bindings, and does no harm when no cursor is open.
    while (SQL_SUCCEEDED(SQLMoreResults(handle.get()))) {}
    SQLFreeStmt(handle.get(), SQL_CLOSE);
}
