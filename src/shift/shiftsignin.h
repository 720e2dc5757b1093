#pragma once

#include "money/amount.h"
#include "shift/shift.h"

#include <QString>

class Connection;

// "Mulai Shift" and "Tutup Shift" on a window's own connection (the entry
// window's, on its worker's thread): the connection is the desk's until a
// clerk signs in, the clerk's for the shift, and the desk's again after it.

// Signs the clerk in on the connection: the desk's account (the connection
// opened anew, whatever it was) asks for a sign-in ticket, then the
// connection is opened anew with the clerk's account and password (wiped
// here, whatever happens) and opens the shift with the drawer's opening
// cash; the clerk's shift that is open at this desk already (the program
// started again, a connection lost) is taken up instead. The shift as it is. A refusal (a
// wrong password: 1045; a shift open elsewhere: 45051, 45052) is thrown
// with the connection back on the desk's account.
Shift signInForShift(Connection &connection, const QString &account, QString &password, Amount openingCash);

// Closes the clerk's shift with the cash counted in the drawer, then opens
// the connection on the desk's account again; the shift as it closed.
// Throws Failure (45053 when the shift was closed elsewhere meanwhile: the
// connection is then back on the desk's account too).
Shift closeShiftAndReturnToDesk(Connection &connection, Amount countedCash);

// Whether the hotel has clerks who sign in with a password, so that the
// program offers "Mulai Shift" as it starts.
bool hotelHasShiftClerks(Connection &connection);
