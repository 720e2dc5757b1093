#pragma once

#include "money/amount.h"

#include <QAbstractTableModel>
#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>

#include <vector>

class ResultSet;

// The day list's rows for the view ListView: each listed bill, numbered from
// 1, then the total row ("Total Pendapatan" under "Tarif", the day's income
// under "Tagihan", the "No" cell empty). The bills are kept compactly, their
// texts as the UTF-8 the database sent and their amounts as Amount; a cell's
// text is made when the view asks for it, amounts in the system locale's
// currency form (FormatAmount), each distinct amount formatted once.
class DayListModel : public QAbstractTableModel
{
public:
    // The list's columns, left to right: "No", "No. KTP", "Nama Tamu",
    // "Kamar", "Tarif", "Lama Inap", "Tagihan".
    enum class Column { Number, IdCardNumber, GuestName, Room, Rate, Nights, Amount };
    static constexpr int ColumnCount = int(Column::Amount) + 1;

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Replaces the rows with those of the day list's select (columns noktp,
    // namatamu, kamar, tarif, lamainap, tagihan), read to its end. When a
    // failure stops the reading (Failure is thrown on), the bills read so
    // far are listed all the same, without the total row.
    void showRows(ResultSet &rows);
    // One bill listed after those there, before the total row if shown;
    // texts in UTF-8 as the cells show them.
    void appendBill(QByteArrayView noktp, QByteArrayView namatamu, QByteArrayView kamar, Amount tarif,
                    QByteArrayView lamainap, Amount tagihan);

    int billCount() const { return int(m_bills.size()); }
    // The identity-card number of a listed bill (row from 0).
    QString noktp(int row) const;

private:
    static constexpr int TextsPerBill = 4;  // noktp, namatamu, kamar, lamainap
    struct Bill
    {
        quint32 textsStart = 0;               // in m_texts: the four texts one after another
        quint32 textEnds[TextsPerBill] = {};  // each text's end in m_texts
        Amount tarif;
        Amount tagihan;
    };

    QString text(const Bill &bill, int which) const;
    const QString &formatted(Amount amount) const;

    std::vector<Bill> m_bills;
    QByteArray m_texts;  // the bills' texts, UTF-8, one after another
    Amount m_total;
    bool m_hasTotal = false;                     // the total row is shown once the whole day is read
    mutable QHash<qint64, QString> m_formatted;  // FormatAmount of each amount shown
};
