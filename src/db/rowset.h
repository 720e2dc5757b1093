#pragma once

#include "db/dbvalue.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

// A complete result held on the client: column names and kinds, then the rows
// in the order the data source returned them. Read-only once filled.
class RowSet
{
public:
    struct Column
    {
        QString name;
        DbValue::Kind kind = DbValue::Kind::Text;
    };

    RowSet() = default;
    explicit RowSet(std::vector<Column> columns) : m_columns(std::move(columns)) {}

    const std::vector<Column> &columns() const { return m_columns; }
    // Index of the column of that name (compared without regard to case), or -1.
    int columnIndex(QStringView name) const;

    std::size_t rowCount() const { return m_rows.size(); }
    DbValue value(std::size_t row, int column) const;

    // One row's fields, as many as there are columns; std::nullopt is Null.
    void appendRow(std::vector<std::optional<QString>> fields);

private:
    std::vector<Column> m_columns;
    std::vector<std::vector<std::optional<QString>>> m_rows;
};

// Index of the column of that name (compared without regard to case), or -1.
int findColumn(const std::vector<RowSet::Column> &columns, QStringView name);
