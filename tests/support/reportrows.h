#pragma once

#include "dailyreport/laporandataenvironment.h"

#include <QObject>
#include <QTest>

#include <optional>

// The report's rows of one day as its data environment reads them, through
// its worker, waited for (a minute at most). Throws the reading's Failure.
inline RowSet reportRowsOf(QDate day)
{
    QObject owner;  // the worker's parent, on this thread
    LaporanDataEnvironment environment(&owner);
    bool answered = false;
    std::optional<Failure> failed;
    environment.TagihanViewCommand(day, [&](const std::optional<Failure> &failure, bool whole) {
        failed = failure;
        answered = whole;
    });
    if (!QTest::qWaitFor([&] { return answered; }, 60000))
        qFatal("the report's rows were not read within a minute");
    if (failed)
        throw *failed;
    return environment.rsTagihanViewCommand();
}
