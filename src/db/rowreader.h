#pragma once

// The row reader of the block fetch, apart from the buffers it reads: a
// cursor (ResultSet) and a result read whole (callWithDate) step through rows
// the same way, whether they came in blocks or one by one with long fields.

#include "db/columnbuffers.h"

#include <QByteArray>

#include <memory>
#include <optional>
#include <vector>

// Reads the rows of a statement that ran: a block at a time into its bound
// buffers, or, for a result with a long column, row by row with each field
// read whole through SQLGetData. A field stays valid until the next call of
// next(), also when the connection is closed meanwhile.
class RowReader
{
public:
    RowReader(std::shared_ptr<ColumnBuffers> buffers, std::size_t columnCount)
        : m_buffers(std::move(buffers))
        , m_fields(columnCount)
    {}

    // Moves to the next row; false at the end.
    bool next(const OdbcHandle &statement);
    Utf8Field field(std::size_t column) const
    {
        if (m_buffers->blockRows > 0)
            return m_buffers->field(m_row, column);
        const std::optional<QByteArray> &field = m_fields[column];
        return field ? Utf8Field(QByteArrayView(*field)) : std::nullopt;
    }

private:
    std::shared_ptr<ColumnBuffers> m_buffers;
    SQLULEN m_row = 0;
    bool m_blockStarted = false;
    std::vector<std::optional<QByteArray>> m_fields;  // the current row, when read row by row
    std::vector<char> m_piece = std::vector<char>(1024);
};
