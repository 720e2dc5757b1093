#pragma once

// A prepared statement and the values bound to it, apart from the
// connection's policy: how a statement is prepared, how its texts and a date
// are bound once and then refilled in place, how it runs, and how its
// result's columns are bound for the block fetch. When to prepare, retry or
// give up is the connection's to decide (Connection::Private).

#include "db/columnbuffers.h"
#include "db/odbchandle.h"
#include "db/rowset.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

// One prepared statement and the values bound to it. Bound buffers must stay
// where they are until the statement has run.
struct Prepared
{
    // Prepares sql on the connection; a run may take queryTimeoutSeconds at
    // most (unset: no limit). Throws Failure.
    Prepared(SQLHANDLE connection, const QString &sql, std::optional<int> queryTimeoutSeconds);

    OdbcHandle handle;
    bool busy = false;                                   // a cursor is open on it
    bool cached = false;                                 // kept for the connection's life, or a one-off
    std::optional<std::vector<RowSet::Column>> columns;  // described at its first run
    std::vector<SQLLEN> fieldBytes;                      // of each column at its first run
    std::shared_ptr<ColumnBuffers> buffers;              // bound at its first run
    // Parameters bound as UTF-8 text (the connection's character set). A
    // parameter is bound once and its buffer refilled in place while the new
    // value fits; only a longer value binds it again.
    std::vector<QByteArray> texts;
    std::vector<SQLLEN> lengths;
    SQL_DATE_STRUCT date{};
    SQLLEN dateLength = sizeof(SQL_DATE_STRUCT);
    bool dateBound = false;

    // The columns of its result, described at its first run. A text can
    // take its size from a parameter ("select ? as a"), so the texts' sizes
    // are read again at every later run (a number, without the names, whose
    // reading costs the driver a character conversion each): the buffers
    // are kept while they hold the longest value of each column, and bound
    // afresh when not.
    const std::vector<RowSet::Column> &resultColumns();

    // Binds texts in marker order: a QStringList, or optional texts whose
    // std::nullopt binds Null.
    template <typename Values>
    void bindTexts(const Values &values)
    {
        if (std::size_t(values.size()) != texts.size() || dateBound)
            unbindParameters(std::size_t(values.size()));
        for (std::size_t i = 0; i < texts.size(); ++i)
            bindText(i, textOf(values[i]));
    }
    // Binds the date of a statement whose only marker is a date.
    void bindDate(QDate value);

    // Runs it with the values bound; throws its failure.
    void execute();
    // What a change did whose SQLExecute returned rc, a success or
    // SQL_NO_DATA: the number of rows it changed, 0 when it matched none. One
    // done with a warning that changed no row throws that warning. Closes the
    // cursor.
    qint64 changedRows(SQLRETURN rc);
    // Reads the first result of a run whole, then closes the cursor (also on
    // a failure); firstRows gets the first rows while the rest is read.
    RowSet readWholeResult(const FirstRows &firstRows = {});
    // Closes the cursor and drains further results so it can run again.
    void closeCursor();

private:
    // Lets go of every bound parameter; count texts are bound afresh.
    void unbindParameters(std::size_t count);
    // Binds the text of marker i (from 0), nullptr for Null.
    void bindText(std::size_t i, const QString *value);

    static const QString *textOf(const QString &value) { return &value; }
    static const QString *textOf(const std::optional<QString> &value) { return value ? &*value : nullptr; }
};
