#pragma once

// What a ResultSet reads through: the statement that ran, the reader of its
// rows and where the reading stands. The connection makes one when a select
// has run (Connection::query) and the ResultSet reads it (resultset.cpp).

#include "db/connection.h"
#include "db/rowreader.h"
#include "db/statementcache.h"

#include <memory>
#include <optional>
#include <vector>

struct ResultSet::Cursor
{
    // Takes over one of statements that has just run: marks it busy and
    // describes its result. On a failure closes its cursor, lets it go and
    // throws.
    Cursor(const std::shared_ptr<StatementCache> &statements, Prepared &statement);

    // The statements of the connect it ran on: gone once the connection
    // closed, and with them the statement.
    std::weak_ptr<StatementCache> statements;
    Prepared *statement = nullptr;  // one of statements
    std::vector<RowSet::Column> columns;
    std::optional<RowReader> reader;
    bool onRow = false;
    bool atEnd = false;

    // Closes the statement's cursor and lets the statement go, once.
    void finish();
};
