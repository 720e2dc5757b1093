#pragma once

#include "entrywindow.h"

#include "dailyreport/reportoutputs.h"
#include "dailyreport/reportwindow.h"

#include <QApplication>
#include <QDate>
#include <QSignalSpy>

// Presses "Laporan" for the day in the entry window and returns the report
// window that opens, once it has compared the day with its seal (the seal's
// notice and the closed day's line come then). Ends the test when no report
// window opens or the comparison does not end within a minute.
inline ReportWindow *openReportOf(EntryWindow &entry, QDate day)
{
    entry.picker("ListViewDTPicker")->setDate(day);
    entry.click("LaporanCommand");
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *report = qobject_cast<ReportWindow *>(widget); report && report->isVisible()) {
            if (report->outputs().isCheckingSeal()) {
                QSignalSpy checked(&report->outputs(), &ReportOutputs::sealChecked);
                if (!checked.wait(60000))
                    qFatal("the report's seal was not checked");
            }
            return report;
        }
    }
    qFatal("the report window did not open");
}
