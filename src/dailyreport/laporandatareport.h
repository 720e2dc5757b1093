#pragma once

#include "dailyreport/laporandataenvironment.h"

#include <QDate>
#include <QLocale>

#include <memory>

class EntryForm;
class QWidget;
class ReportWindow;

// The daily income report: it ties its data environment, its layout and its
// window together. One exists for the whole run; its environment and window
// come into being at the first opening and are kept, also when the clerk
// closes the window.
class LaporanDataReport
{
public:
    // caller: the window that asks for the report; a failure to read the
    // day shows over it, and the environment's worker is its child.
    explicit LaporanDataReport(QWidget *caller);
    ~LaporanDataReport();
    LaporanDataReport(const LaporanDataReport &) = delete;
    LaporanDataReport &operator=(const LaporanDataReport &) = delete;

    // Opens the report of one check-out day: shows the window (modeless,
    // beside the caller's) and brings it to the front at once, then asks for
    // the day's rows afresh. When they come, and no other day was asked for
    // meanwhile, the window shows them with the date heading "Tanggal : " and
    // the day's long date in the locale, a busy day's first pages as soon as
    // its first rows are read (ReportWindow::setFirstRows); until then it
    // shows what it showed, with a busy cursor, and says in its title when
    // the server is silent.
    // When the day's report was printed or exported before and now prints
    // otherwise, the window says so above the page. A failure of the reading
    // or of the report is shown over the caller; the window then stays as it
    // was, and a window opened for the first time closes again.
    void open(QDate listDate, const QLocale &locale = QLocale::system());

    // Whether the program may close now, asked when a print or export
    // still runs (see ReportWindow::mayClose); true before the first opening.
    bool mayClose(QWidget *closing);

private:
    QWidget *m_caller;
    int m_readingsAsked = 0;  // counts the days asked for, so that only the latest one shows
    std::unique_ptr<LaporanDataEnvironment> m_environment;
    std::unique_ptr<ReportWindow> m_window;
};

// Answers the entry window's reportRequested with the program's one
// LaporanDataReport (made at the first request, kept while the entry window
// lives). A failure is shown as one message over the entry window. Closing
// the entry window first asks whether a print or export still running in
// the report window may end (LaporanDataReport::mayClose).
void attachReport(EntryForm &entryForm);
