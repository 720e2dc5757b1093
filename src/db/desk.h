#pragma once

#include <QString>

// This desk as the program declares it to the server (Connection::Options's
// desk): "<operating-system user>@<host name>", the user from $USER or, when
// that is empty, from the password database. Only declared, never checked by
// the server; the account that the server vouches for is recorded apart.
QString thisDesk();
