#pragma once

#include "finishedjob.h"
#include "pdftext.h"

#include "month/monthwindow.h"

#include <QTemporaryDir>

// The pages "Bulanan" exports for its month, their text read back; none when
// the export did not finish.
inline QList<QStringList> exportedMonthPages(MonthWindow &month)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("bulan.pdf"));
    if (finishedJob(month.jobs(), [&] { month.exportTo(file); }) != WorkOutcome::Done)
        return {};
    return pdfTextPages(file);
}
