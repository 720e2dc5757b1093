#pragma once

#include <QString>

class Connection;

// This desk as the program declares it to the server (Connection::Options's
// desk): "<operating-system user>@<host name>", the user from $USER or, when
// that is empty, from the password database. Only declared, never checked by
// the server; the account that the server vouches for is recorded apart.
QString thisDesk();

// Opens a window's own connection to "wisnara", beside the entry window's
// (the report's, the history's): 15 s to log in, 30 s a statement, this desk
// declared. Throws Failure.
void openWindowConnection(Connection &connection);
