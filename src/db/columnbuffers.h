#pragma once

// The block fetch's buffers: a select's rows are fetched up to 256 at a time
// into arrays bound to its columns (SQLBindCol, SQL_ATTR_ROW_ARRAY_SIZE),
// which is what makes reading a day cheap. How big each column's buffer must
// be, and whether a result can be fetched this way at all, is decided here.

#include "db/odbchandle.h"
#include "db/rowset.h"

#include <QByteArrayView>

#include <memory>
#include <optional>
#include <vector>

// A field of a result as the data source sends it: UTF-8 text (the
// connection's character set), or Null.
using Utf8Field = std::optional<QByteArrayView>;

// The buffers a statement's result is fetched into, a block of rows at a
// time: one array per column (column-wise binding). They are shared with the
// cursor reading them, so that they outlive a connection closed under it.
struct ColumnBuffers
{
    SQLULEN blockRows = 0;  // 0: the result is read row by row instead
    std::vector<SQLLEN> fieldBytes;
    std::vector<std::vector<char>> data;
    std::vector<std::vector<SQLLEN>> lengths;  // or SQL_NULL_DATA
    SQLULEN rowsFetched = 0;

    // Whether the buffers hold every value of columns of these sizes.
    bool holds(const std::vector<SQLLEN> &bytes) const
    {
        if (blockRows == 0)
            return true;  // read row by row, each field whole
        if (bytes.size() != fieldBytes.size())
            return false;
        for (std::size_t column = 0; column < bytes.size(); ++column) {
            if (bytes[column] == 0 || bytes[column] > fieldBytes[column])
                return false;
        }
        return true;
    }

    Utf8Field field(SQLULEN row, std::size_t column) const
    {
        const SQLLEN length = lengths[column][row];
        if (length == SQL_NULL_DATA)
            return std::nullopt;
        return QByteArrayView(data[column].data() + SQLLEN(row) * fieldBytes[column], length);
    }
};

// The names and kinds of the columns of a prepared statement's result, and
// the bytes each needs as text (0: no modest bound).
struct ResultColumns
{
    std::vector<RowSet::Column> columns;
    std::vector<SQLLEN> fieldBytes;
};
ResultColumns describeColumns(const OdbcHandle &statement);
// The bytes a text column of the statement's current result needs (0: no
// modest bound), from its octet length.
SQLLEN textFieldBytes(const OdbcHandle &statement, SQLUSMALLINT column);

// Binds the result's columns to buffers for blocks of rows, when every
// column has a modest bound; otherwise the buffers say "row by row".
std::shared_ptr<ColumnBuffers> bindColumns(const OdbcHandle &statement, const std::vector<SQLLEN> &fieldBytes);
