#pragma once

#include "money/amount.h"
#include "shift/shift.h"

#include <QString>

#include <optional>
#include <vector>

class Connection;

// The shifts' statements (sql/shift.sql). Every function throws Failure with
// the data source's number and text; values are always bound.

// A one-time ticket for a clerk's sign-in at this desk, asked on the desk's
// own connection: the shift opened with it is at the desk of that
// connection's account. Valid for two minutes; FailureNumber::ShiftNotAtDesk
// on a clerk's connection.
QString signInTicket(Connection &desk);

// Opens the shift of the connection's clerk with the desk's ticket and the
// drawer's opening cash; its number. FailureNumber::DeskShiftOpen,
// ClerkShiftOpen, ShiftTicketInvalid, CashAmountInvalid or ShiftNotAtDesk
// when the server refuses it.
qint64 openShift(Connection &clerk, const QString &ticket, Amount openingCash);

// Closes the connection's clerk's open shift with the cash counted in the
// drawer; the shift as it closed. FailureNumber::NoOpenShift when there is
// none (closed already, at this desk or another).
Shift closeShift(Connection &clerk, Amount countedCash);

// The connection's clerk's open shift, if any (after a reconnect, or a
// program started again while the shift is open).
std::optional<Shift> openShiftOfClerk(Connection &clerk);

// One shift; none when there is no such shift.
std::optional<Shift> readShift(Connection &connection, qint64 id);

// The latest 200 shifts, newest first.
std::vector<Shift> readLatestShifts(Connection &connection);

// A shift's payments in the order they were taken, each with its bill's guest.
std::vector<ShiftPayment> readShiftPayments(Connection &connection, qint64 id);
