// The reading of a result's rows (see rowreader.h).
#include "db/rowreader.h"

namespace {

// Reads one field of the current row as UTF-8 text, in pieces when long.
std::optional<QByteArray> readField(const OdbcHandle &statement, SQLUSMALLINT column, std::vector<char> &buffer)
{
    QByteArray pieces;
    for (;;) {
        SQLLEN indicator = 0;
        const SQLLEN bufferBytes = SQLLEN(buffer.size());
        const SQLRETURN rc = SQLGetData(statement.get(), column, SQL_C_CHAR, buffer.data(), bufferBytes, &indicator);
        if (rc == SQL_NO_DATA)
            return pieces;
        check(rc, statement);
        if (indicator == SQL_NULL_DATA)
            return std::nullopt;
        const bool truncated = indicator == SQL_NO_TOTAL || indicator >= bufferBytes;
        const SQLLEN bytes = truncated ? bufferBytes - 1 : indicator;
        pieces.append(buffer.data(), bytes);
        if (!truncated)
            return pieces;
        if (indicator != SQL_NO_TOTAL)
            buffer.resize(std::size_t(indicator - bytes) + 1);
    }
}

}  // namespace

bool RowReader::next(const OdbcHandle &statement)
{
    ColumnBuffers &buffers = *m_buffers;
    if (buffers.blockRows > 0 && m_blockStarted && m_row + 1 < buffers.rowsFetched) {
        ++m_row;
        return true;
    }
    const SQLRETURN rc = SQLFetch(statement.get());
    if (rc == SQL_NO_DATA)
        return false;
    check(rc, statement);
    if (buffers.blockRows == 0) {
        for (std::size_t column = 0; column < m_fields.size(); ++column)
            m_fields[column] = readField(statement, SQLUSMALLINT(column + 1), m_piece);
        return true;
    }
    if (buffers.rowsFetched == 0)
        return false;
    // The buffers hold the longest value the columns can hold: a longer one
    // means the data source described the column wrongly. It is not cut.
    for (std::size_t column = 0; column < buffers.lengths.size(); ++column) {
        for (SQLULEN row = 0; row < buffers.rowsFetched; ++row) {
            const SQLLEN length = buffers.lengths[column][row];
            if (length == SQL_NO_TOTAL || length >= buffers.fieldBytes[column]) {
                throw Failure(FailureNumber::ValueLongerThanColumn,
                              QStringLiteral("A value of the column %1 is longer than the data source said "
                                             "its values can be; it was not read.")
                                  .arg(column + 1),
                              QStringLiteral("01004"));
            }
        }
    }
    m_blockStarted = true;
    m_row = 0;
    return true;
}
