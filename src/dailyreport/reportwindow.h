#pragma once

#include "bandreport/reportlayout.h"
#include "bandreport/reportrenderer.h"
#include "dailyreport/reportoutputs.h"
#include "db/rowset.h"

#include <QDate>
#include <QMainWindow>

#include <memory>
#include <optional>

class DatabaseWorker;
class DayClosingBar;
class LaporanDataEnvironment;
class ServerWait;
class MonthWindow;
class QAction;
class QLabel;
class QSpinBox;
class ReportPageView;

// The window of the daily income report: a modeless top-level window that
// shows the report's pages as they print, one at a time, with page
// navigation, zoom, printing and export to PDF. Its caption and the size of
// its client area when first shown come from the layout.
//
// Object names, for tests and for the keyboard: the page view
// "ReportPageView" (Page Up/Down, Ctrl+Home/End), the page number
// "PageNumber" and the page count "PageCount" beside it, and the actions
// "FirstPage", "PreviousPage", "NextPage",
// "LastPage", "ZoomIn", "ZoomOut", "FitWidth", "Print", "ExportToPdf",
// "ExportToXlsx", "ExportToCsv", "ExportDays", "Bulanan", the exports in the
// menu "ExportMenu" of the tool button "ExportButton"; "CloseDay" and
// "ReopenDay" on a second toolbar, "DayToolBar", beside it "Kamar"
// ("KamarToolBar") and "RekapPajakBulanan" (the month's tax, see
// MonthTaxWindow; "PajakToolBar"); above the page, the labels
// "ClosedNotice", "SealNotice", "SoldTwiceNotice" and "UnpaidNotice".
//
// With a data environment and the report's day, "CloseDay" and "ReopenDay"
// close and reopen the shown day (see DayClosingBar), and ClosedNotice says
// whether the day is closed or was reopened, above the page and never on it.
//
// With a data environment and the report's day, printing and every export
// record the seal of each day they put out, and a day whose report now
// differs from its last seal is announced in SealNotice, above the page and
// not on it.
//
// With a data environment, once the shown day is read whole, the rooms sold
// twice on the nights of its stays (roomsSoldTwiceOn) are named in
// SoldTwiceNotice, under the seal's notice, above the page and not on it:
// each room, its nights and the bills' identity-card numbers; under it,
// UnpaidNotice says how many of the day's bills are not fully paid and
// what they owe (selectOwedBills), never on the page either.
//
// Printing and exports run in the background (see ReportOutputs), each on a
// copy of what it puts out taken when the clerk starts it: the window may
// show another day meanwhile, and the seal names what was put out. Their
// progress shows after half a second and can be cancelled; closing the
// window while one runs asks whether to stop it or wait for it. The window
// itself asks the clerk (dialogs) and shows.
class ReportWindow : public QMainWindow
{
    Q_OBJECT

public:
    using FileKind = ReportOutputs::FileKind;

    // Keeps the layout by reference; it lives for the whole run.
    explicit ReportWindow(const ReportLayout &layout, QWidget *parent = nullptr);
    ~ReportWindow() override;

    // Where seals are read and recorded and the day is closed and reopened,
    // through its database worker, whose waits the window shows (a busy
    // cursor; its title says when the server is silent). Not owned; it must
    // outlive the window. Without one (nullptr) nothing is sealed and the
    // exports of several days and the month ("Bulanan") are not offered.
    void setDataEnvironment(LaporanDataEnvironment *environment);
    // The worker whose connection's account answers for what the clerk does
    // here (EntryForm::clerkWorker: the clerk's own during a shift): the
    // seals, the day's close and its reopening go through it, never through
    // the environment's. Not owned; once it is gone, nothing is closed or
    // reopened any more. Without one they go through the environment's
    // worker.
    void setClerkWorker(DatabaseWorker *worker);
    // The clerk's worker works on another account now (a shift begun or
    // ended): whether it may reopen the shown day is read again.
    void clerkChanged();

    // Shows the report of these rows, with the date heading as the caption
    // of TanggalLabel, from its first page; no page is drawn before it is in
    // view. day is the check-out day the rows belong to (invalid: none).
    // The report is read whole first: a Failure (13 or 6) leaves the window
    // as it was. With a data environment the day is then compared with its
    // last seal in the background (ReportOutputs::isCheckingSeal); a failure
    // there is shown to the clerk.
    // When the first rows of the same day are shown (setFirstRows), the page
    // in view stays; when the report cannot be shown, the window goes back
    // to what it showed before them.
    void setReport(RowSet rows, const QString &dateHeading, QDate day = {});

    // Shows the first pages of a day whose rows are still being read: the
    // report of these first rows, from its first page, with "…" for the page
    // count and no report footer; nothing is printed, exported, sealed or
    // closed until setReport gives the whole day. Returns false, leaving the
    // window as it was, when they cannot be shown (a field that is not a
    // number): the whole day's report then says why.
    bool setFirstRows(RowSet rows, const QString &dateHeading, QDate day);
    // Lets go of first rows shown by setFirstRows whose whole day will not
    // come (its reading failed): the window shows again what it showed
    // before them. Nothing happens when none are shown.
    void dropFirstRows();

    bool hasReport() const;       // whether a report (or its first rows) is shown
    bool hasWholeReport() const;  // whether a report of all its rows is shown
    int pageCount() const;
    int currentPage() const;  // from 0
    QDate day() const { return m_day; }
    QString closedNotice() const;     // empty when none is shown
    QString soldTwiceNotice() const;  // empty when none is shown
    QString unpaidNotice() const;     // empty when none is shown

    // The work behind the export actions once the file is chosen, started
    // in the background: it shows its progress, seals each day it wrote once
    // the file is complete, and shows a failure to the clerk. exportDaysTo
    // writes every day from `from` to `to`.
    void exportShownDayTo(FileKind kind, const QString &fileName);
    void exportDaysTo(QDate from, QDate to, FileKind kind, const QString &fileName);

    // Its jobs (jobs()->finished() tells when each has ended) and seals.
    ReportOutputs &outputs() { return *m_outputs; }
    // Whether the program may close now, asked of this window and its month
    // window while a job runs (see JobRunner::mayClose): closing is closed
    // again once they have ended when the clerk chose to wait.
    bool mayClose(QWidget *closing);

public slots:
    void print();         // QPrintDialog, then every chosen page to the printer
    void exportToPdf();   // QFileDialog, then every page to the file
    void exportToXlsx();  // the shown day, to a file chosen in QFileDialog
    void exportToCsv();
    void exportDays();    // ExportDaysDialog, then QFileDialog
    void showMonth();     // "Bulanan": the shown day's month in a window of its own
    void showMonthTax();  // "Rekap Pajak Bulanan": the shown day's month's tax, the month window's own

signals:
    // The shown day was reopened: its report is to be read again, priced
    // by the rooms' rates now instead of the amounts its close kept.
    void dayReopened(QDate day);
    // The shown day was closed.
    void dayClosed();
    // "Kamar" (Ctrl+K): the room list is asked for.
    void roomsRequested();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // The toolbar's actions (their object names are in the class comment).
    struct Actions
    {
        QAction *firstPage, *previousPage, *nextPage, *lastPage;
        QAction *zoomOut, *zoomIn, *fitWidth;
        QAction *print, *exportToPdf, *exportToXlsx, *exportToCsv, *exportDays, *month, *monthTax, *rooms;
    };
    Actions makeActions();
    void buildToolBar(const Actions &actions);
    void connectActions(const Actions &actions);
    QString shownDayName() const;  // the shown day's long date, or the caption without one
    void updatePageControls();
    void exportShownDayAs(FileKind kind);  // asks for the file, then exportShownDayTo
    void showNotice(const QString &text);
    // Asks for the shown day's rooms sold twice and its bills not fully
    // paid (none without a data environment or a day), and says them in
    // SoldTwiceNotice and UnpaidNotice when they come, unless another day is
    // shown meanwhile; a failure is shown to the clerk.
    void readDayNotices();
    // One of them: read(connection, day) on the data environment's worker,
    // say(answer) its text (none: the notice stays hidden).
    template <typename Read, typename Say>
    void readLookNotice(QLabel *notice, int &readingsAsked, Read read, Say say);
    std::shared_ptr<ReportRenderer> makeReport(RowSet rows, const QString &dateHeading,
                                               ReportRenderer::Rows which) const;

    // What the window showed before first rows were shown in its place.
    struct Shown
    {
        std::shared_ptr<const ReportRenderer> report;
        QDate day;
    };

    const ReportLayout &m_layout;
    QDate m_day;
    std::optional<Shown> m_shownBeforeFirstRows;
    QLabel *m_notice;
    QLabel *m_soldTwiceNotice;
    int m_soldTwiceReadingsAsked = 0;  // so that only the shown day's rooms are named
    QLabel *m_unpaidNotice;
    int m_unpaidReadingsAsked = 0;  // so that only the shown day's bills are counted
    ReportPageView *m_view;
    QSpinBox *m_pageNumber;
    QLabel *m_pageCountLabel;
    QLabel *m_zoomLabel;
    Actions m_actions;
    ReportOutputs *m_outputs;
    DayClosingBar *m_dayClosing;
    std::unique_ptr<MonthWindow> m_month;  // made at its first showing, or its tax summary's
    // "Laporan Shift" (LaporanShift, Ctrl+Shift+S): the past shifts' list is
    // read on a worker of its own, made at its first use, a child of the window.
    DatabaseWorker *m_shiftWorker = nullptr;
    DatabaseWorker *m_clerkWorker = nullptr;  // see setClerkWorker
    ServerWait *m_serverWait = nullptr;       // the environment's worker's waits and the clerk's
};
