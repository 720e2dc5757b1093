#pragma once

// What a ResultSet reads through: the statement that ran, the reader of its
// rows and where the reading stands. The connection makes one when a select
// has run (Connection::query) and the ResultSet reads it (resultset.cpp).

#include "db/connection.h"
#include "db/connectionprivate.h"
#include "db/rowreader.h"

#include <optional>
#include <vector>

struct ResultSet::Cursor
{
    // Takes over a statement of owner that has just run: marks it busy and
    // describes its result. On a failure closes its cursor, lets it go and
    // throws.
    Cursor(Connection::Private &owner, Prepared &statement);

    Connection::Private *owner = nullptr;
    Prepared *statement = nullptr;
    quint64 generation = 0;
    std::vector<RowSet::Column> columns;
    std::optional<RowReader> reader;
    bool onRow = false;
    bool atEnd = false;

    // Closes the statement's cursor and lets the statement go, once.
    void finish();
};
