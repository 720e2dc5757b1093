/*
 * Reads one day's bills into a DayListRows and shows them as a table. readDayList does the
 * database work and returns plain data; showRows then moves that data into the model, whose data()
 * makes each cell's text on demand. Texts and room codes lie end to end in shared byte arrays and
 * are found by their end offsets, so bills, roomCodeEnds and owed must keep the same order. A
 * reading that failed midway still yields its bills, but without the total row or the sums owed.
 */
#include "entry/daylistmodel.h"

#include "conversions/conversions.h"
#include "db/connection.h"
#include "entry/entrystatements.h"
#include "payments/paymentstatements.h"
#include "ui/plaintext.h"

#include <QCoreApplication>

namespace {

// Titles and alignment of the columns, left to right.
struct ColumnTitle
{
    const char *title;
    Qt::Alignment alignment;
};
// Indexed by the Column enumeration's values, so the entries must stay in its order.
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
    // A text too long for the stack buffer goes through a QString instead, with the same result.
    if (field->size() > qsizetype(std::size(wide)))
        return Amount::fromDecimalText(QString::fromLatin1(*field));
    // The cast through uchar keeps a byte above 127 from being sign-extended into a different
    // character.
    for (qsizetype i = 0; i < field->size(); ++i)
        wide[i] = char16_t(uchar((*field)[i]));
    return Amount::fromDecimalText(QStringView(wide, field->size()));
}

}  // namespace

int DayListModel::rowCount(const QModelIndex &parent) const
{
    // A table's cells have no children, hence 0 for a valid parent. Three bills give 4 rows when
    // the day was read whole, otherwise 3.
    return parent.isValid() ? 0 : int(m_rows.bills.size()) + (m_rows.complete ? 1 : 0);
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
    // Since rowCount() counts the total row only when the day is complete, a row equal to the
    // number of bills can get past this test only when there is a total to show.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= ColumnCount)
        return {};
    if (role == Qt::TextAlignmentRole)
        return int(columnTitles[index.column()].alignment);
    const std::size_t row = std::size_t(index.row());
    if (role == Qt::ToolTipRole) {
        // The cell's whole text, where the column cuts it; under "Kamar" the
        // room's code too.
        QString whole = data(index, Qt::DisplayRole).toString();
        // The total row has no bill and so no room code, hence the test of the row.
        if (Column(index.column()) == Column::Room && row < m_rows.bills.size()) {
            if (const QString code = roomCode(row); !code.isEmpty())
                whole += (whole.isEmpty() ? QString() : QStringLiteral("\n"))
                         + QCoreApplication::translate("DayListModel", "Room code: %1").arg(code);
        }
        // owesSomething also checks the bounds of owed, so the indexing below relies on it.
        if (Column(index.column()) == Column::Amount && owesSomething(row))
            whole
                += QStringLiteral("\n")
                   + QCoreApplication::translate("DayListModel", "Not fully paid: %1").arg(formatted(m_rows.owed[row]));
        return whole.isEmpty() ? QVariant() : QVariant(plainToolTip(whole));
    }
    if (role == Qt::DecorationRole)
        return Column(index.column()) == Column::Amount && owesSomething(row) ? QVariant(unpaidMark()) : QVariant();
    if (role != Qt::DisplayRole)
        return {};
    // Must come before the bill is looked up: the total row's index is one past the last bill.
    if (row == m_rows.bills.size()) {
        switch (Column(index.column())) {
        case Column::Rate: return QStringLiteral("Total Pendapatan");
        case Column::Amount: return formatted(m_rows.total);
        default: return QString();
        }
    }
    const DayListRows::Bill &bill = m_rows.bills[row];
    switch (Column(index.column())) {
    case Column::Number: return QString::number(row + 1);
    case Column::IdCardNumber: return text(bill, 0);
    case Column::GuestName: return text(bill, 1);
    case Column::Room: return text(bill, 2);
    case Column::Rate: return formatted(bill.tarif);
    // The nights are the fourth text, index 3, because the rate in the column between is kept as
    // an Amount and not among the texts.
    case Column::Nights: return text(bill, 3);
    case Column::Amount: return formatted(bill.tagihan);
    }
    return {};
}

bool DayListModel::owesSomething(std::size_t row) const
{
    // The list owed is empty when the day was not read whole and has no entry for a bill added by
    // appendBill; such bills count as owing nothing. A sum of zero or less is not marked either.
    return row < m_rows.owed.size() && m_rows.owed[row] > Amount();
}

QString DayListModel::noktp(int row) const
{
    // Valid for bills only: at() throws std::out_of_range for the total row or a negative row.
    return text(m_rows.bills.at(std::size_t(row)), 0);
}

QString DayListModel::text(const DayListRows::Bill &bill, int which) const
{
    // Each text starts where the one before it ends. With textsStart 10 and textEnds {13, 16,
    // ...}, text 0 is bytes 10 to 12 and text 1 is bytes 13 to 15.
    const quint32 start = which == 0 ? bill.textsStart : bill.textEnds[which - 1];
    return QString::fromUtf8(m_rows.texts.constData() + start, qsizetype(bill.textEnds[which] - start));
}

QString DayListModel::roomCode(std::size_t row) const
{
    // Covers days whose codes were not read and bills added later by appendBill.
    if (row >= m_rows.roomCodeEnds.size())
        return {};
    const quint32 start = row == 0 ? 0 : m_rows.roomCodeEnds[row - 1];
    return QString::fromUtf8(m_rows.roomCodes.constData() + start, qsizetype(m_rows.roomCodeEnds[row] - start));
}

const QString &DayListModel::formatted(Amount amount) const
{
    // The amount's count of ten-thousandths is the key, so equal amounts share one text. The
    // returned reference points into the hash and a later insertion may invalidate it, so callers
    // should copy it at once, as data() does by making a QVariant.
    auto known = m_formatted.constFind(amount.tenThousandths());
    if (known == m_formatted.cend())
        known = m_formatted.insert(amount.tenThousandths(), FormatAmount(amount));
    return *known;
}

void DayListModel::appendBill(QByteArrayView noktp, QByteArrayView namatamu, QByteArrayView kamar, Amount tarif,
                              QByteArrayView lamainap, Amount tagihan)
{
    // The new bill takes the index the total row had, if there is one, which moves down by one.
    // Views must be told through beginInsertRows before the rows change.
    const int row = int(m_rows.bills.size());
    beginInsertRows({}, row, row);
    DayListRows::Bill bill;
    bill.textsStart = quint32(m_rows.texts.size());
    int which = 0;
    // The order here fixes the indexes that text() is called with, and must match textColumns in
    // readDayListRows.
    for (const QByteArrayView text : {noktp, namatamu, kamar, lamainap}) {
        m_rows.texts.append(text);
        bill.textEnds[which++] = quint32(m_rows.texts.size());
    }
    bill.tarif = tarif;
    bill.tagihan = tagihan;
    m_rows.bills.push_back(bill);
    endInsertRows();
}

void DayListModel::showRows(DayListRows rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    // Drops the texts of the former day's amounts, so the hash does not grow with each day shown.
    m_formatted.clear();
    endResetModel();
}

DayListRows readDayListRows(ResultSet &rows)
{
    const int noktp = rows.columnIndex(u"noktp"), namatamu = rows.columnIndex(u"namatamu"),
              kamar = rows.columnIndex(u"kamar"), tarif = rows.columnIndex(u"tarif"),
              lamainap = rows.columnIndex(u"lamainap"), tagihan = rows.columnIndex(u"tagihan"),
              idkamar = rows.columnIndex(u"idkamar");
    const int textColumns[DayListRows::TextsPerBill] = {noktp, namatamu, kamar, lamainap};
    DayListRows read;
    try {
        // A bill is pushed only after all its fields were read. If a row fails halfway, the bytes
        // it already added stay at the end of the texts, but no bill refers to them.
        while (rows.next()) {
            DayListRows::Bill bill;
            bill.textsStart = quint32(read.texts.size());
            for (int which = 0; which < DayListRows::TextsPerBill; ++which) {
                const int column = textColumns[which];
                const std::optional<QByteArrayView> field = rows.utf8(column);
                // As NullToEmpty shows it: a number with a fraction loses its trailing zeros.
                const DbValue::Kind kind = rows.kind(column);
                // Only numbers holding a point need the conversion, so "2.50" is shown as "2.5";
                // other texts are copied as sent. A Null adds no bytes, which makes its end equal
                // its start and the text empty.
                if (field && (kind == DbValue::Kind::Integer || kind == DbValue::Kind::Decimal) && field->contains('.'))
                    read.texts.append(NullToEmpty(rows.value(column)).toUtf8());
                else if (field)
                    read.texts.append(*field);
                bill.textEnds[which] = quint32(read.texts.size());
            }
            // A negative index means the select has no such column; roomCodeEnds then stays empty,
            // for readDayList to fill. A Null code still gets an end, so that the ends stay in
            // step with the bills.
            if (idkamar >= 0) {
                if (const std::optional<QByteArrayView> code = rows.utf8(idkamar))
                    read.roomCodes.append(*code);
                read.roomCodeEnds.push_back(quint32(read.roomCodes.size()));
            }
            bill.tarif = amountOf(rows.utf8(tarif));
            bill.tagihan = amountOf(rows.utf8(tagihan));
            read.bills.push_back(bill);
            read.total += bill.tagihan;
        }
    } catch (const Failure &failure) {
        read.stoppedBy = failure;
        return read;
    }
    // Reached only when next() reported the end of the rows, not after a failure.
    read.complete = true;
    return read;
}

namespace {

QString noktpOf(const DayListRows &read, const DayListRows::Bill &bill)
{
    return QString::fromUtf8(read.texts.constData() + bill.textsStart, qsizetype(bill.textEnds[0] - bill.textsStart));
}

// What each bill of a day read whole still owes.
void readOwed(Connection &connection, QDate day, DayListRows &read)
{
    // Leaves owed empty, so no bill of a partly read day is marked as unpaid.
    if (!read.complete)
        return;
    // The identity-card number is enough as a key, since a day holds at most one bill for each
    // number.
    QHash<QString, Amount> owing;
    for (const OwedBill &bill : selectOwedBills(connection, day))
        owing.insert(bill.noktp, bill.owed);
    read.owed.reserve(read.bills.size());
    // A bill that the select did not return gets the default Amount, zero, so owed has one entry
    // for each bill.
    for (const DayListRows::Bill &bill : read.bills)
        read.owed.push_back(owing.value(noktpOf(read, bill)));
}

}  // namespace

DayListRows readDayList(Connection &connection, QDate day)
{
    if (dayIsClosed(connection, day)) {
        ResultSet kept = selectClosedDayBills(connection, day);
        DayListRows read = readDayListRows(kept);
        readOwed(connection, day, read);
        return read;
    }
    DayListRows read;
    {
        ResultSet rows = selectDayBills(connection, day);
        read = readDayListRows(rows);
    }
    // Without the whole day there is no second select for the room codes and none for the sums
    // owed; the tooltips simply lack them.
    if (!read.complete)
        return read;
    const QHash<QString, QString> codes = selectDayRoomCodes(connection, day);
    // A bill with no code found adds no bytes but still gets an end. Skipping it would give the
    // following bills their neighbours' codes.
    for (const DayListRows::Bill &bill : read.bills) {
        read.roomCodes.append(codes.value(noktpOf(read, bill)).toUtf8());
        read.roomCodeEnds.push_back(quint32(read.roomCodes.size()));
    }
    readOwed(connection, day, read);
    return read;
}
