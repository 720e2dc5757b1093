// The block fetch's buffers (see columnbuffers.h).
#include "db/columnbuffers.h"

#include <algorithm>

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

// The largest field that is read into a bound buffer; a column whose values
// can be longer is read whole through SQLGetData, row by row.
constexpr SQLLEN MaximumBoundFieldBytes = 4096;
// About this many bytes of buffers per block of rows.
constexpr SQLLEN BlockBytes = SQLLEN{256} * 1024;
constexpr SQLULEN MaximumBlockRows = 256;

// A column read as UTF-8 text needs at most this many bytes, its end mark
// included; 0 when its values have no modest bound (long texts, blobs).
SQLLEN boundedFieldBytes(DbValue::Kind kind, SQLULEN size)
{
    SQLULEN bytes = 0;
    switch (kind) {
    case DbValue::Kind::Integer:
        bytes = 21;  // a sign and 20 digits
        break;
    case DbValue::Kind::Decimal:
        bytes = std::max<SQLULEN>(size + 3, 32);  // the digits, a sign, a point and "0" before it; or a double
        break;
    case DbValue::Kind::Date: bytes = 10; break;
    case DbValue::Kind::Text:
    case DbValue::Kind::Other:
        bytes = size * 4;  // characters of up to four UTF-8 bytes each
        break;
    }
    if (size == 0 || size > SQLULEN(MaximumBoundFieldBytes) || bytes + 1 > SQLULEN(MaximumBoundFieldBytes))
        return 0;
    return SQLLEN(bytes + 1);
}

}  // namespace

ResultColumns describeColumns(const OdbcHandle &statement)
{
    SQLSMALLINT count = 0;
    check(SQLNumResultCols(statement.get(), &count), statement);
    ResultColumns result;
    result.columns.resize(std::size_t(std::max<SQLSMALLINT>(count, 0)));
    result.fieldBytes.resize(result.columns.size());
    for (SQLSMALLINT i = 0; i < count; ++i) {
        SQLWCHAR name[256] = {};
        SQLSMALLINT nameLength = 0, sqlType = 0, decimals = 0, nullable = 0;
        SQLULEN size = 0;
        check(SQLDescribeColW(statement.get(), SQLUSMALLINT(i + 1), name, SQLSMALLINT(std::size(name)), &nameLength,
                              &sqlType, &size, &decimals, &nullable),
              statement);
        const DbValue::Kind kind = kindOf(sqlType);
        result.columns[std::size_t(i)] = {fromSqlWide(name, std::min<SQLSMALLINT>(nameLength, 255)), kind};
        result.fieldBytes[std::size_t(i)] = boundedFieldBytes(kind, size);
    }
    return result;
}

SQLLEN textFieldBytes(const OdbcHandle &statement, SQLUSMALLINT column)
{
    SQLLEN octets = 0;
    check(SQLColAttributeW(statement.get(), column, SQL_DESC_OCTET_LENGTH, nullptr, 0, nullptr, &octets), statement);
    return octets <= 0 || octets + 1 > MaximumBoundFieldBytes ? 0 : octets + 1;
}

std::shared_ptr<ColumnBuffers> bindColumns(const OdbcHandle &statement, const std::vector<SQLLEN> &fieldBytes)
{
    auto buffers = std::make_shared<ColumnBuffers>();
    SQLLEN rowBytes = 0;
    for (const SQLLEN bytes : fieldBytes)
        rowBytes = bytes == 0 || rowBytes < 0 ? -1 : rowBytes + bytes + SQLLEN(sizeof(SQLLEN));
    if (rowBytes <= 0) {
        // A long column, or none: row by row, nothing bound.
        check(SQLFreeStmt(statement.get(), SQL_UNBIND), statement);
        check(SQLSetStmtAttr(statement.get(), SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(SQLULEN(1)), 0),
              statement);
        check(SQLSetStmtAttr(statement.get(), SQL_ATTR_ROWS_FETCHED_PTR, nullptr, 0), statement);
        return buffers;
    }
    buffers->blockRows = std::clamp<SQLULEN>(SQLULEN(BlockBytes / rowBytes), 1, MaximumBlockRows);
    buffers->fieldBytes = fieldBytes;
    buffers->data.resize(fieldBytes.size());
    buffers->lengths.resize(fieldBytes.size());
    check(SQLSetStmtAttr(statement.get(), SQL_ATTR_ROW_BIND_TYPE, reinterpret_cast<SQLPOINTER>(SQL_BIND_BY_COLUMN), 0),
          statement);
    check(SQLSetStmtAttr(statement.get(), SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(buffers->blockRows), 0),
          statement);
    check(SQLSetStmtAttr(statement.get(), SQL_ATTR_ROWS_FETCHED_PTR, &buffers->rowsFetched, 0), statement);
    for (std::size_t column = 0; column < fieldBytes.size(); ++column) {
        buffers->data[column].resize(std::size_t(fieldBytes[column]) * buffers->blockRows);
        buffers->lengths[column].resize(buffers->blockRows);
        check(SQLBindCol(statement.get(), SQLUSMALLINT(column + 1), SQL_C_CHAR, buffers->data[column].data(),
                         fieldBytes[column], buffers->lengths[column].data()),
              statement);
    }
    return buffers;
}
