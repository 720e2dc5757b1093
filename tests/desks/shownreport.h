#pragma once

#include "laporan/reportwindow.h"
#include "report/reportpageview.h"
#include "report/reportrenderer.h"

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
