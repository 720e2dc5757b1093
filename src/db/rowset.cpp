#include "db/rowset.h"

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

DbValue RowSet::value(std::size_t row, int column) const
{
    return DbValue{m_rows.at(row).at(std::size_t(column)), m_columns.at(std::size_t(column)).kind};
}

void RowSet::appendRow(std::vector<std::optional<QString>> fields)
{
    fields.resize(m_columns.size());
    m_rows.push_back(std::move(fields));
}
