#pragma once

#include "databaseworkers.h"

#include "ui/jobrunner.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

#include <functional>

// Starts a background job with start() and waits for the runner to say it
// has ended (start may end it itself) and for the answers it asked of the
// database (its seal, or its failure message, through); its outcome, or
// nothing when it did not end within the time.
inline std::optional<WorkOutcome> finishedJob(JobRunner *jobs, const std::function<void()> &start,
                                              int timeoutMilliseconds = 180000)
{
    QSignalSpy finished(jobs, &JobRunner::finished);
    start();
    if (finished.isEmpty() && !finished.wait(timeoutMilliseconds))
        return std::nullopt;
    if (!waitForDatabaseWorkers(timeoutMilliseconds))
        return std::nullopt;
    return finished.first().first().value<WorkOutcome>();
}

// The files a folder holds, hidden ones too: what a job left behind.
inline QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}
