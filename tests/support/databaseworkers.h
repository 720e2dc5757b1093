#pragma once

#include "dbworker/databaseworker.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <algorithm>

// Whether a database worker of any window still has an answer to come: the
// entry window's, "Riwayat"'s, "Bulanan"'s, the report's (a child of the
// window that opened it).
inline bool anyDatabaseWorkerBusy()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(), [](const QWidget *window) {
        const QList<DatabaseWorker *> workers = window->findChildren<DatabaseWorker *>();
        return std::any_of(workers.cbegin(), workers.cend(), [](const DatabaseWorker *w) { return w->isBusy(); });
    });
}

// Lets the windows' events run until every answer asked of the database has
// come and been shown; false after the time given.
inline bool waitForDatabaseWorkers(int timeoutMilliseconds = 30000)
{
    return QTest::qWaitFor([] { return !anyDatabaseWorkerBusy(); }, timeoutMilliseconds);
}
