#pragma once

#include "db/connection.h"
#include "money/amount.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The statements of payments on bills (sql/bayar.sql), each behind a small
// function that binds plain values and returns plain values. Every function
// throws Failure when the database refuses the statement or the connection
// is lost.

// The methods a payment may be made by, as pembayaran.metode names them, in
// the order the dialog offers them.
const QStringList &paymentMethods();

// A method's caption in the clerk's language ("Tunai", "Kartu debit", ...);
// an unknown one as it is.
QString paymentMethodCaption(const QString &metode);

// A payment as the clerk gives it: on the bill (noktp, tanggalcekout), by a
// method of paymentMethods(), of an amount that is negative for a reversal
// (then with its reason); the reference (a card slip's or transfer's
// number) and the reason may be empty.
struct NewPayment
{
    QString noktp;
    QDate tanggalcekout;
    QString metode;
    Amount jumlah;
    QString referensi;
    QString alasan;
};

// Records the payment through bayar_tambah, which checks it against the bill
// and the closed days (45031-45039, 45010, 45019); returns its number.
qint64 addPayment(Connection &connection, const NewPayment &payment);

// A stored bill as a payment on it sees it: the guest, the bill's amount
// (its room's rate times its nights, none without a known room) and the
// total paid so far.
struct BillPayments
{
    QString namatamu;
    // What the guest pays in all: the bill's amount, with service and PBJT
    // where the day's rates put them on top; none without a room.
    std::optional<Amount> amount;
    Amount paid;

    // What is still owed: the amount less what was paid, none without an amount.
    std::optional<Amount> owed() const;
};

// The bill with this pair as it stands now (an open day's pricing), if any.
std::optional<BillPayments> selectBillPayments(Connection &connection, const QString &noktp, QDate day);

// A stored payment as the trail shows it: when (the server's time,
// "yyyy-mm-dd hh:mm:ss.ffffff"), by which account and from which desk (Null
// when none was declared), and what.
struct PaymentRecord
{
    QString time;
    QString account;
    std::optional<QString> desk;
    QString noktp;
    QString metode;
    Amount jumlah;
    QString referensi;  // empty when none
    QString alasan;     // empty when none
};

// The payments on the bills of the day, newest first.
std::vector<PaymentRecord> selectDayPayments(Connection &connection, QDate day);

// A bill of a day that is not fully paid, and what it still owes (more than
// nothing).
struct OwedBill
{
    QString noktp;
    QString namatamu;
    Amount owed;
};

// The bills of the day that are not fully paid, in identity-card order:
// an open day's priced by their rooms' rates now, a closed day's as its
// close kept them; bills without an amount (no known room) owe nothing.
std::vector<OwedBill> selectOwedBills(Connection &connection, QDate day);

// How many bills owe something, and what they owe in all.
struct UnpaidBills
{
    int count = 0;
    Amount owed;
};
UnpaidBills unpaidBillsOf(const std::vector<OwedBill> &bills);

// "2 bills are not fully paid: Rp1.500.000,00 is owed." in the clerk's
// language, amounts in the system locale's form; empty for none.
QString unpaidBillsText(const UnpaidBills &unpaid);
