#include "entry/daylistmodel.h"

#include "conversions/conversions.h"
#include "db/connection.h"

namespace {

// Titles and alignment of the columns, left to right.
struct ColumnTitle
{
    const char *title;
    Qt::Alignment alignment;
};
constexpr ColumnTitle columnTitles[DayListModel::ColumnCount] = {
    {"No", Qt::AlignLeft | Qt::AlignVCenter},        {"No. KTP", Qt::AlignLeft | Qt::AlignVCenter},
    {"Nama Tamu", Qt::AlignLeft | Qt::AlignVCenter}, {"Kamar", Qt::AlignLeft | Qt::AlignVCenter},
    {"Tarif", Qt::AlignRight | Qt::AlignVCenter},    {"Lama Inap", Qt::AlignRight | Qt::AlignVCenter},
    {"Tagihan", Qt::AlignRight | Qt::AlignVCenter},
};

// A decimal as the database sent it ("450000.0000"), read exactly; Null is 0.
Amount amountOf(std::optional<QByteArrayView> field)
{
    if (!field)
        return Amount();
    // Decimal texts are short and ASCII: widened on the stack.
    char16_t wide[64];
    if (field->size() > qsizetype(std::size(wide)))
        return Amount::fromDecimalText(QString::fromLatin1(*field));
    for (qsizetype i = 0; i < field->size(); ++i)
        wide[i] = char16_t(uchar((*field)[i]));
    return Amount::fromDecimalText(QStringView(wide, field->size()));
}

}  // namespace

int DayListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_bills.size()) + (m_hasTotal ? 1 : 0);
}

int DayListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant DayListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return {};
    if (role == Qt::DisplayRole)
        return QString::fromLatin1(columnTitles[section].title);
    if (role == Qt::TextAlignmentRole)
        return int(columnTitles[section].alignment);
    return {};
}

QVariant DayListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= ColumnCount)
        return {};
    if (role == Qt::TextAlignmentRole)
        return int(columnTitles[index.column()].alignment);
    if (role != Qt::DisplayRole)
        return {};
    const std::size_t row = std::size_t(index.row());
    if (row == m_bills.size()) {
        switch (Column(index.column())) {
        case Column::Rate: return QStringLiteral("Total Pendapatan");
        case Column::Amount: return formatted(m_total);
        default: return QString();
        }
    }
    const Bill &bill = m_bills[row];
    switch (Column(index.column())) {
    case Column::Number: return QString::number(row + 1);
    case Column::IdCardNumber: return text(bill, 0);
    case Column::GuestName: return text(bill, 1);
    case Column::Room: return text(bill, 2);
    case Column::Rate: return formatted(bill.tarif);
    case Column::Nights: return text(bill, 3);
    case Column::Amount: return formatted(bill.tagihan);
    }
    return {};
}

QString DayListModel::noktp(int row) const
{
    return text(m_bills.at(std::size_t(row)), 0);
}

QString DayListModel::text(const Bill &bill, int which) const
{
    const quint32 start = which == 0 ? bill.textsStart : bill.textEnds[which - 1];
    return QString::fromUtf8(m_texts.constData() + start, qsizetype(bill.textEnds[which] - start));
}

const QString &DayListModel::formatted(Amount amount) const
{
    auto known = m_formatted.constFind(amount.tenThousandths());
    if (known == m_formatted.cend())
        known = m_formatted.insert(amount.tenThousandths(), FormatAmount(amount));
    return *known;
}

void DayListModel::appendBill(QByteArrayView noktp, QByteArrayView namatamu, QByteArrayView kamar, Amount tarif,
                              QByteArrayView lamainap, Amount tagihan)
{
    const int row = int(m_bills.size());
    beginInsertRows({}, row, row);
    Bill bill;
    bill.textsStart = quint32(m_texts.size());
    int which = 0;
    for (const QByteArrayView text : {noktp, namatamu, kamar, lamainap}) {
        m_texts.append(text);
        bill.textEnds[which++] = quint32(m_texts.size());
    }
    bill.tarif = tarif;
    bill.tagihan = tagihan;
    m_bills.push_back(bill);
    endInsertRows();
}

void DayListModel::showRows(ResultSet &rows)
{
    const int noktp = rows.columnIndex(u"noktp"), namatamu = rows.columnIndex(u"namatamu"),
              kamar = rows.columnIndex(u"kamar"), tarif = rows.columnIndex(u"tarif"),
              lamainap = rows.columnIndex(u"lamainap"), tagihan = rows.columnIndex(u"tagihan");
    beginResetModel();
    m_bills.clear();
    m_texts.clear();
    m_formatted.clear();
    m_total = Amount();
    m_hasTotal = false;
    const int textColumns[TextsPerBill] = {noktp, namatamu, kamar, lamainap};
    try {
        while (rows.next()) {
            Bill bill;
            bill.textsStart = quint32(m_texts.size());
            for (int which = 0; which < TextsPerBill; ++which) {
                const int column = textColumns[which];
                const std::optional<QByteArrayView> field = rows.utf8(column);
                // As NullToEmpty shows it: a number with a fraction loses its trailing zeros.
                const DbValue::Kind kind = rows.kind(column);
                if (field && (kind == DbValue::Kind::Integer || kind == DbValue::Kind::Decimal) && field->contains('.'))
                    m_texts.append(NullToEmpty(rows.value(column)).toUtf8());
                else if (field)
                    m_texts.append(*field);
                bill.textEnds[which] = quint32(m_texts.size());
            }
            bill.tarif = amountOf(rows.utf8(tarif));
            bill.tagihan = amountOf(rows.utf8(tagihan));
            m_bills.push_back(bill);
            m_total += bill.tagihan;
        }
    } catch (...) {
        endResetModel();
        throw;
    }
    m_hasTotal = true;
    endResetModel();
}
