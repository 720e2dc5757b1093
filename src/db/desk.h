#pragma once

#include <QString>

class Connection;

// This desk as the program declares it to the server (Connection::Options's
// desk): "<operating-system user>@<host name>", the user from $USER or, when
// that is empty, from the password database. Only declared, never checked by
// the server; the account that the server vouches for is recorded apart.
QString thisDesk();

// Every connection the program opens waits this long at most: to log in,
// and for a statement's answer (see Connection::Options). A server that hangs
// or a link that drops ends in a failure after that, never in a wait without
// end. Measured with Connector/ODBC 3.1.15 against a server stopped by
// SIGSTOP: ODBC's login time-out alone waits until the server runs again,
// and its query time-out is declined; the driver's CONN_TIMEOUT and
// READ_TIMEOUT end the wait on time. The day's close is one short procedure
// call and needs no longer limit.
constexpr int LoginTimeoutSeconds = 5;
constexpr int StatementTimeoutSeconds = 30;

// Opens a window's own connection to "wisnara" (the entry window's, the
// report's, the history's, a desk's first connect): the time-outs above, this
// desk declared. Throws Failure.
void openWindowConnection(Connection &connection);

// The connection, opened first by openWindowConnection if it is not open:
// for a window whose connection opens at its first reading. Throws Failure.
Connection &openedWindowConnection(Connection &connection);

// Whether the connection's session has the managers' role,
// frontdesk_manager, enabled (directly or through another role): what it
// takes to reopen a closed day and to change rooms. Throws Failure.
bool sessionIsManager(Connection &connection);

// A clerk's own connection for a shift ("Mulai Shift"): "wisnara" opened
// with the clerk's account and password in place of the desk's, with the
// time-outs above and this desk declared. The password is wiped as soon as
// the connection is made or refused, and never kept: the connection does
// not reconnect by itself (Connection::Options::forgetsConnectionString). A wrong
// password and an unknown account are refused alike (1045). Throws Failure.
void openClerkConnection(Connection &connection, const QString &account, QString &password);
