#pragma once

#include "bandreport/reportpageview.h"
#include "bandreport/reportrenderer.h"
#include "dailyreport/reportwindow.h"

#include <QApplication>

// Exports the report that the report window shows to a PDF file, as its
// print button would; false when no report window is shown.
inline bool exportShownReport(const QString &file)
{
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *widget : windows) {
        if (auto *report = qobject_cast<ReportWindow *>(widget); report && report->isVisible()) {
            exportReportToPdf(*report->findChild<ReportPageView *>(QStringLiteral("ReportPageView"))->report(), file);
            return true;
        }
    }
    return false;
}
