#pragma once

#include "entry/entrystatements.h"
#include "money/amount.h"
#include "tax/taxsplit.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

class Connection;

// A payment as the receipt lists it: a reversal is a negative amount with
// its reason.
struct ReceiptPayment
{
    QString metode;  // pembayaran.metode: 'tunai', 'debit', ...
    Amount jumlah;
    QString referensi;  // empty for none
    QString alasan;     // empty for none
};

// A bill's receipt as the server put it together (sql/kuitansi.sql,
// kuitansi_susun): the bill priced as the daily report prices it (an open
// day by the room's rate now, a closed day as its close kept it), the
// payments counted, the server's time and the account of the session.
struct Receipt
{
    // The receipt's number; none in a preview of a receipt not yet issued
    // (the server numbers it when it is printed).
    std::optional<qint64> nokuitansi;
    bool salinan = false;  // a reprint of a receipt issued before: "Salinan"
    QString waktu;         // the server's time, "2027-01-04 06:01:43"
    QString akun;          // USER() of the session
    QString hotel;         // the hotel's own name, or the form's
    BillKey bill;
    QString namatamu;
    QString idkamar;  // empty for a bill without a room
    QString kamar;    // the room's name; empty when the room is unknown
    std::optional<qint64> lamainap;
    std::optional<Amount> tagihan;         // none where the room or the nights are unknown
    Amount dibayar;                        // the payments' sum, reversals taken off
    std::vector<ReceiptPayment> payments;  // oldest first
    TaxRates rates;                        // the hotel's rates on the check-out day

    // The amount split into tax base, service and PBJT by the rates (none
    // where the amount is unknown). Throws Failure 6 on overflow.
    std::optional<TaxSplit> split() const;
    // What the guest pays in all: the amount, with service and PBJT on top
    // where the rates do not include them (zero when unknown).
    Amount due() const;
    // What the guest still owes: due() less what was paid; below zero when
    // more was paid. Throws Failure 6 on overflow.
    Amount owed() const;
};

// What a print of the bill's receipt would show now (kuitansi_lihat); writes
// nothing. Throws Failure (45061 when the bill is not there).
Receipt previewReceipt(Connection &connection, const BillKey &bill);
// Prints the bill's receipt (kuitansi_cetak): a new number when the bill or
// its payments changed since its latest receipt, else that receipt again as
// a copy; the print is recorded in kuitansicetak either way. Throws Failure.
Receipt printReceipt(Connection &connection, const BillKey &bill);

// A payment method as the receipt names it: "Tunai", "Kartu Debit", ...;
// a method the program does not know shows as the server sent it.
QString paymentMethodName(QStringView metode);
