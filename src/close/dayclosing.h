#pragma once

#include "close/closestatements.h"
#include "db/rowset.h"
#include "payments/paymentstatements.h"
#include "stays/nightfigures.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class Connection;
struct ReportLayout;

// What a clerk should look at before closing a day ("Tutup Hari"), read
// from the day's report rows (tagihan_select) and the database.
struct CloseReview
{
    QStringList unknownRooms;                   // "KTP (guest)" of bills whose room is not in kamar (or none)
    QStringList zeroAmounts;                    // KTP numbers of bills whose amount is zero
    std::vector<QDate> openDaysBefore;          // days with bills in the 31 days before that are not closed
    bool sealDiffers = false;                   // the day's last seal shows another report than it now prints
    std::vector<RoomSoldTwice> roomsSoldTwice;  // on the nights of the day's stays (roomsSoldTwiceOn)
    std::vector<OwedBill> owedBills;            // the day's bills not fully paid (selectOwedBills)
};

// How many days before the closed one are looked at for days left open.
constexpr int DaysLookedBackBeforeClosing = 31;

// Reads what needs a look before closing the day whose report rows are
// given. Throws Failure (the database's, or 13/6 as the report would).
CloseReview reviewBeforeClosing(Connection &connection, const ReportLayout &layout, QDate day, const RowSet &rows);

// The question asked before closing: the day in the locale's long date, what
// closing means, and what needs a look (up to five items of each kind and
// how many more). In the program's language.
QString closeQuestion(const CloseReview &review, QDate day, const QLocale &locale);

// Closes the day with the seal of the day as the rows print (the way
// SealWay::Closed), which the server writes with the close, in one
// transaction. The server refuses both (FailureNumber::SealChanged) when a
// bill of the day changed after the rows were read. Throws Failure.
void closeDayWithSeal(Connection &connection, const ReportLayout &layout, QDate day, const RowSet &rows);

// The line above the report's page for the day's latest close or
// reopening: empty when the day was never closed; else who closed or
// reopened it, when (the long date and time to the second), and the close's
// count and total or the reopening's reason. In the program's language.
QString closingNotice(const std::optional<DayClosing> &latest, const QLocale &locale);
