#pragma once

#include "money/amount.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// A clerk's shift as the database keeps it (sql/shift.sql): opened at a desk
// under the clerk's own account with the drawer's opening cash, closed with
// the cash counted. Times are the server's, "yyyy-mm-dd hh:mm:ss".
struct Shift
{
    qint64 id = 0;                  // idshift, in the order shifts opened
    QString desk;                   // the user name of the desk's account that issued its sign-in
    QString clerk;                  // the clerk's account's user name
    QString account;                // USER() of the session that opened it
    QString opened;                 // when it opened
    Amount openingCash;             // the drawer's cash as it opened
    std::optional<QString> closed;  // when it closed; none while it is open
    Amount countedCash;             // closed: the cash counted in the drawer
    Amount expectedCash;            // closed: opening cash plus the cash payments less cash reversals
    Amount difference;              // closed: counted less expected
    QString closingAccount;         // closed: USER() of the session that closed it
};

// One payment (or reversal, a negative amount) taken in a shift.
struct ShiftPayment
{
    QString time;          // the server's, "yyyy-mm-dd hh:mm:ss"
    QString identityCard;  // the bill's "No. KTP"
    QString checkOutDate;  // the bill's check-out day, "yyyy-mm-dd"
    QString guest;         // the bill's guest now; empty when the bill is gone
    QString method;        // tunai, debit, kredit, transfer, qris or lainnya
    Amount amount;
    QString reference;  // empty when none
};

// A shift's payments added up by method, in the order of PaymentMethods.
struct MethodTotal
{
    QString method;
    Amount total;
    qint64 payments = 0;
};

// The methods a payment may take, as the database names them.
inline const QStringList PaymentMethods{QStringLiteral("tunai"),    QStringLiteral("debit"), QStringLiteral("kredit"),
                                        QStringLiteral("transfer"), QStringLiteral("qris"),  QStringLiteral("lainnya")};
inline const QString CashMethod = QStringLiteral("tunai");

// The totals of the methods the payments took (methods with none left out).
// Throws Failure 6 when a total leaves an amount's range.
std::vector<MethodTotal> methodTotals(const std::vector<ShiftPayment> &payments);

// The cash the drawer should hold: the opening cash plus every cash payment
// (a reversal is negative). Throws Failure 6 beyond an amount's range.
Amount expectedCash(Amount openingCash, const std::vector<ShiftPayment> &payments);
