#pragma once

// What is MariaDB's own rather than ODBC's: which of its numbers mean the
// connection is gone, and how the server's warnings are read. Kept in this one
// file so that the rest of src/db speaks plain ODBC.

#include "failure/failure.h"

#include <optional>

class Connection;

// Whether a failure means the server cannot be reached or the connection to
// it is gone (no server at the socket or address, no TLS connection, the
// server restarted or shut down, the network dropped, a connection not open:
// ODBC's SQLSTATE class 08), rather than a statement refused. A Galera node
// without a majority (ClusterNotReady) shares SQLSTATE 08S01 but answers: its
// connection is not lost. The one rule both for connecting again and for
// what the clerk is told.
bool isLostConnection(const Failure &failure);

// The server's first warning for the connection's last statement, as a
// failure with the server's number and text; std::nullopt when there is none.
// Runs a statement of its own on the connection.
std::optional<Failure> firstServerWarning(Connection &connection);
