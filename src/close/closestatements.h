#pragma once

#include "failure/failurenumbers.h"
#include "money/amount.h"

#include <QDate>
#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

class Connection;
struct PrintedDay;

// Closing the day ("Tutup Hari") as the database keeps it (sql/tutuphari.sql):
// one row of tutuphari per close and per reopening of a day. While a day's
// latest row is a close, the server refuses every change of a bill of that
// day, from any account, with FailureNumber::DayClosed. Every function throws
// Failure with the data source's number and text; values are always bound.

// One close or reopening of a day.
struct DayClosing
{
    qint64 id = 0;                // idtutuphari, in the order they happened
    QDate day;                    // the check-out day closed or reopened
    bool closed = false;          // a close; false: a reopening
    QString time;                 // the server's time, "yyyy-mm-dd hh:mm:ss.ffffff"
    QString account;              // USER() of the session that did it
    std::optional<QString> desk;  // the desk it declared; Null when none
    qint64 bills = 0;             // a close: the day's bill count then
    Amount total;                 // a close: the day's exact total then (the report's)
    std::optional<qint64> seal;   // a close: idsegel of the seal it printed, if any
    QString reason;               // a reopening: why
};

// Closes the day: the server counts and totals its bills and records the
// close in one transaction; a change of the day under way is counted, a later
// one refused. seal, when given, is the seal the desk printed of the day as
// it closes it; the server refuses it (FailureNumber::SealChanged) when the
// day's bills no longer match it. FailureNumber::DayClosedAlready when the
// day is closed, also for the second of two desks closing it at once. A
// close the server undid in a collision (FailureNumber::Deadlock) is sent
// again, up to three times. FailureNumber::CloseHeldUp when another
// transaction holds the day's bills (a prepared XA transaction at once, any
// other once the server's lock wait ran out): nothing is written, and the
// text names each such transaction (the xid of a prepared XA transaction
// only XA RECOVER shows, which this connector cannot read: the
// administrator's status lists it).
void closeDay(Connection &connection, QDate day, std::optional<qint64> seal);

// Closes the day as closeDay does and, in the same transaction, writes the
// seal of the day as the desk printed it (the way SealWay::Closed): the only
// way such a seal is written (the server refuses one inserted otherwise,
// FailureNumber::CloseSealOnlyByClosing). FailureNumber::SealChanged when the
// day's bills no longer match the printed count and total; then neither the
// seal nor the close is kept.
void closeDayWritingSeal(Connection &connection, QDate day, const PrintedDay &printed);

// Whether a reopening's reason says nothing: empty, or only characters that
// show nothing (Unicode's white space and default-ignorable code points,
// such as Hangul fillers and zero-width characters, and the blank braille
// pattern), the list the server checks too (sql/tutuphari.sql).
bool reasonIsBlank(QStringView reason);

// Reopens a closed day with a reason (not blank). Only a connection with the
// role frontdesk_manager may (FailureNumber::RoutineAccessDenied otherwise);
// FailureNumber::DayNotClosed for an open day (also for the second of two
// desks reopening it at once), FailureNumber::ReopenWithoutReason without a
// reason (reasonIsBlank: refused before anything is sent). Sent again after
// FailureNumber::Deadlock, as closeDay.
void reopenDay(Connection &connection, QDate day, const QString &reason);

// The day's closes and reopenings, oldest first.
std::vector<DayClosing> readDayClosings(Connection &connection, QDate day);

// The day's latest close or reopening; none when it was never closed.
std::optional<DayClosing> latestDayClosing(Connection &connection, QDate day);

// The day's total as the rooms' rates now price its bills (the sum of rate
// times nights of the bills whose room and nights are known): what the day
// shows once it is reopened, where a closed day shows the amounts its close
// kept. Throws Failure 6 beyond an amount's range.
Amount totalPricedNow(Connection &connection, QDate day);

// Whether the connection may reopen days: its session has the role
// frontdesk_manager enabled (directly or through another role).
bool mayReopenDays(Connection &connection);

// The days from first to last (inclusive) that have bills and are not closed,
// in order.
std::vector<QDate> openDaysWithBills(Connection &connection, QDate first, QDate last);

// The days from first to last (inclusive) that are closed now, in order.
std::vector<QDate> closedDays(Connection &connection, QDate first, QDate last);
