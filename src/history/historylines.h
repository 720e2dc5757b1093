#pragma once

#include "close/closestatements.h"
#include "history/dayhistory.h"
#include "payments/paymentstatements.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <vector>

// One line of the day's history as the clerk reads it, built from one entry
// of the trail or one close or reopening of the day. Texts are in the
// program's language and the locale's formats.
struct HistoryLine
{
    QString stamp;    // the server's time as recorded, "yyyy-mm-dd hh:mm:ss.ffffff"
    QString time;     // the long date and the time to the second
    QString account;  // USER() of the session
    QString desk;     // the desk declared; empty when none
    // "Added", "Corrected", "Deleted", "Restored", "Day closed", "Day reopened",
    // "Paid", "Payment taken back", "Receipt printed"
    QString action;
    // The bill: a changed field as "old → new", the others plain, values
    // longer than the line allows shortened; a close's or reopening's note.
    QString bill;
    QString toolTip;  // every value whole, the time as recorded
    // The bill's values before and after the change as the details show
    // them, in BillField order, empty for Null.
    QStringList before, after;
};

// The entry window's caption of a bill's field.
QString billFieldCaption(BillField field);

// Merges the day's closes and reopenings among its trail entries, newest
// first, each with its note (count and total, or the reason).
void mergeDayClosings(std::vector<TrailEntry> &entries, const std::vector<DayClosing> &closings);

// Merges the payments on the day's bills among its trail entries, newest
// first, each with its note (the bill, the amount, the method, the
// reference and the reason).
void mergeDayPayments(std::vector<TrailEntry> &entries, const std::vector<PaymentRecord> &payments);
// Merges the prints of the day's receipts among the entries the same way,
// each with its number, the bill's identity-card number and whether it was
// a copy.
void mergeReceiptPrints(std::vector<TrailEntry> &entries, const std::vector<ReceiptPrint> &prints);

// The lines of the entries, in their order (newest first). An insert that
// brought back a deleted bill with the values it had reads "Restored".
std::vector<HistoryLine> historyLines(const std::vector<TrailEntry> &entries, const QLocale &locale);
