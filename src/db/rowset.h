#pragma once

#include "db/dbvalue.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <functional>
#include <optional>
#include <vector>

// A complete result held on the client: column names and kinds, then the rows
// in the order the data source returned them. Read-only once filled. The
// fields are kept compactly, as their UTF-8 text one after another, and a
// field's QString is made when it is asked for.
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

    std::size_t rowCount() const;
    DbValue value(std::size_t row, int column) const;
    // The same field as its UTF-8 bytes, std::nullopt for Null; valid while
    // the rows are neither added to nor let go.
    std::optional<QByteArrayView> utf8(std::size_t row, int column) const;

    // One row's fields, as many as there are columns (missing ones are
    // Null, extra ones dropped); std::nullopt is Null.
    void appendRow(const std::vector<std::optional<QString>> &fields);
    // One field of the row being added, as UTF-8; a row is complete when
    // each column has its field.
    void appendField(std::optional<QByteArrayView> utf8);

private:
    static constexpr quint32 NullMark = 0x80000000u;  // in m_fieldEnds: the field is Null

    std::vector<Column> m_columns;
    QByteArray m_texts;                // every field's UTF-8 text, one after another
    std::vector<quint32> m_fieldEnds;  // each field's end in m_texts, NullMark added for Null
};

// Index of the column of that name (compared without regard to case), or -1.
int findColumn(const std::vector<RowSet::Column> &columns, QStringView name);

// The first rows of a result read whole, handed over before the rest is
// read: once count rows are in, take(the rows so far) is called on the
// reading thread, once per reading (a reading repeated after a reconnect
// hands them over again). A result of fewer rows hands over nothing early.
struct FirstRows
{
    std::size_t count = 0;
    std::function<void(const RowSet &rows)> take;
};
