/*
 * Keeps a result as one UTF-8 buffer and a running end offset per field, row after row. Both
 * append methods extend that pair; value() decodes what utf8() finds in it by row and column.
 */
#include "db/rowset.h"

#include <stdexcept>

int findColumn(const std::vector<RowSet::Column> &columns, QStringView name)
{
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (QStringView(columns[i].name).compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

int RowSet::columnIndex(QStringView name) const
{
    return findColumn(m_columns, name);
}

std::size_t RowSet::rowCount() const
{
    // A row still being added is not counted: 7 fields in 3 columns make 2 rows.
    return m_columns.empty() ? 0 : m_fieldEnds.size() / m_columns.size();
}

DbValue RowSet::value(std::size_t row, int column) const
{
    const std::optional<QByteArrayView> field = utf8(row, column);
    const DbValue::Kind kind = m_columns[std::size_t(column)].kind;
    if (!field)
        return DbValue{std::nullopt, kind};
    return DbValue{QString::fromUtf8(*field), kind};
}

std::optional<QByteArrayView> RowSet::utf8(std::size_t row, int column) const
{
    // The cast turns -1, findColumn()'s "no match", into a huge number, so it is refused too.
    if (std::size_t(column) >= m_columns.size())
        throw std::out_of_range("RowSet: no such column");
    if (row >= rowCount())
        throw std::out_of_range("RowSet: no such row");
    const std::size_t field = row * m_columns.size() + std::size_t(column);
    const quint32 end = m_fieldEnds[field];
    if (end & NullMark)
        return std::nullopt;
    // A Null repeats the end before it, so its unmarked end is a valid start: "ab", Null, "c"
    // store 2, 2 marked, 3, and "c" starts at 2.
    const quint32 start = field == 0 ? 0 : m_fieldEnds[field - 1] & ~NullMark;
    return QByteArrayView(m_texts.constData() + start, qsizetype(end - start));
}

void RowSet::appendField(std::optional<QByteArrayView> utf8)
{
    if (utf8)
        m_texts.append(*utf8);
    // Ends must stay below the mark's bit, or a text's end would read as Null.
    if (quint64(m_texts.size()) >= NullMark)
        throw std::length_error("RowSet: more text than it can hold");
    m_fieldEnds.push_back(quint32(m_texts.size()) | (utf8 ? 0 : NullMark));
}

void RowSet::appendRow(const std::vector<std::optional<QString>> &fields)
{
    for (std::size_t column = 0; column < m_columns.size(); ++column) {
        if (column < fields.size() && fields[column])
            appendField(fields[column]->toUtf8());
        else
            appendField(std::nullopt);
    }
}
