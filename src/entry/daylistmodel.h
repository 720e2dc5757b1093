#pragma once

#include "failure/failure.h"
#include "money/amount.h"

#include <QAbstractTableModel>
#include <QByteArray>
#include <QByteArrayView>
#include <QColor>
#include <QDate>
#include <QHash>
#include <QString>

#include <optional>
#include <vector>

class Connection;
class ResultSet;

// The rows of one day's list as read from the database, apart from the model
// that shows them: read on the window's database worker, then handed whole to
// the model on the window's thread. The bills are kept compactly, their texts
// as the UTF-8 the database sent and their amounts as Amount.
struct DayListRows
{
    static constexpr int TextsPerBill = 4;  // noktp, namatamu, kamar, lamainap
    struct Bill
    {
        quint32 textsStart = 0;               // in texts: the four texts one after another
        quint32 textEnds[TextsPerBill] = {};  // each text's end in texts
        Amount tarif;
        Amount tagihan;
    };

    std::vector<Bill> bills;
    QByteArray texts;  // the bills' texts, UTF-8, one after another
    // The bills' room codes, UTF-8, in the bills' order (each one's end in
    // roomCodeEnds), for the tooltip of "Kamar"; none when not read.
    QByteArray roomCodes;
    std::vector<quint32> roomCodeEnds;
    Amount total;
    // What each bill still owes (its amount less what was paid on it), in the
    // bills' order; none when the day was not read whole.
    std::vector<Amount> owed;
    bool complete = false;  // the whole day was read: the total row is shown
    // The failure that stopped the reading after the select began; the bills
    // read before it are listed all the same, without the total row.
    std::optional<Failure> stoppedBy;
};

// Reads the rows of the day list's select (columns noktp, namatamu, kamar,
// tarif, lamainap, tagihan) to their end. A failure while reading is kept in
// stoppedBy, not thrown.
DayListRows readDayListRows(ResultSet &rows);
// The day list of that day: its select (selectDayBills), read as above; for
// a day that is closed, the bills as its close kept them
// (selectClosedDayBills), read the same way. With the bills' room codes
// (for an open day read apart, as the select has none).
DayListRows readDayList(Connection &connection, QDate day);

// The day list's rows for the view ListView: each listed bill, numbered from
// 1, then the total row ("Total Pendapatan" under
// "Tarif", the day's income under "Tagihan", the "No" cell empty). A cell's text is made when the view asks for it,
// amounts in the system locale's currency form (FormatAmount), each distinct amount formatted once.
// A bill not fully paid shows unpaidMark() beside its "Tagihan" and says what it
// owes in that cell's tooltip.
class DayListModel : public QAbstractTableModel
{
public:
    // The list's columns, left to right: "No", "No. KTP", "Nama Tamu",
    // "Kamar", "Tarif", "Lama Inap", "Tagihan".
    enum class Column { Number, IdCardNumber, GuestName, Room, Rate, Nights, Amount };
    static constexpr int ColumnCount = int(Column::Amount) + 1;

    // The mark of a bill not fully paid: a swatch of this colour (the
    // decoration of its "Tagihan" cell).
    static QColor unpaidMark() { return {0xE0, 0x6C, 0x00}; }

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Replaces the rows with those read (the total row only when complete).
    void showRows(DayListRows rows);
    // One bill listed after those there, before the total row if shown;
    // texts in UTF-8 as the cells show them.
    void appendBill(QByteArrayView noktp, QByteArrayView namatamu, QByteArrayView kamar, Amount tarif,
                    QByteArrayView lamainap, Amount tagihan);

    int billCount() const { return int(m_rows.bills.size()); }
    // The identity-card number of a listed bill (row from 0).
    QString noktp(int row) const;

private:
    QString text(const DayListRows::Bill &bill, int which) const;
    QString roomCode(std::size_t row) const;    // empty when not read
    bool owesSomething(std::size_t row) const;  // a listed bill not fully paid
    const QString &formatted(Amount amount) const;

    DayListRows m_rows;
    mutable QHash<qint64, QString> m_formatted;  // FormatAmount of each amount shown
};
