#pragma once

// What is MariaDB's own rather than ODBC's: the native numbers of a lost
// connection and how the server's warnings are read. Kept in this one file so
// that the rest of src/db speaks plain ODBC.

#include "failure/failure.h"

#include <optional>

class Connection;

// Whether a failure means the connection itself is gone (the server
// restarted, the network dropped), rather than a statement refused.
bool isLostConnection(const Failure &failure);

// The server's first warning for the connection's last statement, as a
// failure with the server's number and text; std::nullopt when there is none.
// Runs a statement of its own on the connection.
std::optional<Failure> firstServerWarning(Connection &connection);
