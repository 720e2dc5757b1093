/*
 * Drives the daily report window as a clerk would, through keys, toolbar actions, exports and
 * closing, and checks the pages shown, the files written and the outcomes of the jobs. Each test
 * builds its own window with a made-up day of bills and finds the view, actions and labels inside
 * it by object name, so renaming one of those objects breaks the tests. The expected page counts
 * follow from 38 bill lines on the first page and 43 on each later one. Exports run as jobs while
 * the window goes on taking events, so tests wait for the outcome before they look at the file,
 * and read PDFs back as text to learn which day was written.
 */
#include "dayofbills.h"
#include "finishedjob.h"
#include "jobsquestionanswer.h"

#include "bandreport/reportlayout.h"
#include "bandreport/reportpageview.h"
#include "bandreport/reportrenderer.h"
#include "dailyreport/laporanlayout.h"
#include "dailyreport/reportwindow.h"
#include "failure/failure.h"
#include "pdftext.h"
#include "thrownfailure.h"
#include "ui/jobrunner.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <cmath>
#include <memory>

namespace {

// Both headings are compared letter for letter with the text read back from exported PDFs, which
// is how a test tells the two days apart.
const QString Monday = QStringLiteral("Tanggal : Senin, 29 Oktober 2012");
const QString Tuesday = QStringLiteral("Tanggal : Selasa, 30 Oktober 2012");

// A report window on screen with a day of that many bills under Monday's heading.
std::unique_ptr<ReportWindow> shownWindow(int bills)
{
    auto window = std::make_unique<ReportWindow>(laporanDataReportLayout());
    window->setReport(dayOfBills(bills), Monday);
    window->show();
    return window;
}

// The window keeps ownership of the view. The lookup gives null if no child has this type and
// object name, and the callers use the result unchecked.
ReportPageView *viewOf(const ReportWindow &window)
{
    return window.findChild<ReportPageView *>(QStringLiteral("ReportPageView"));
}

}  // namespace

// Qt Test runs the private slots in the order declared here. A slot ending in _data fills the
// table for the slot of the same name, which then runs once per row.
class TestReportWindow : public QObject
{
    Q_OBJECT

private slots:
    void firstShownWithCaptionAndClientSize();
    void secondReportReplacesRowsAndHeading();
    void failedReportLeavesWindowAsItWas();
    void firstRowsThenTheWholeDay();
    void pageKeysScrollThenTurnPages();
    void toolbarAndPageNumberNavigate();
    void zoomKeysDriveThePage_data();
    void zoomKeysDriveThePage();
    void everyActionShownAndReachedByItsShortcut();
    void longExportShowsProgressAndCancelLeavesNoFile();
    void exportKeepsTheDayItStartedWith();
    void cancelledJobLeavesNoFile_data();
    void cancelledJobLeavesNoFile();
    void twoExportsBackToBackBothComplete();
    void closingDuringAJobAsks_data();
    void closingDuringAJobAsks();
};

void TestReportWindow::firstShownWithCaptionAndClientSize()
{
    const auto shown = shownWindow(3);
    ReportWindow &window = *shown;
    // The pixel size below holds only at 96 dots per inch, where 1440 / 96 = 15 twips make a
    // pixel: 10725 / 15 = 715 and 5700 / 15 = 380. On other screens the test is skipped, not
    // failed.
    if (window.logicalDpiX() != 96 || window.logicalDpiY() != 96)
        QSKIP("the client size is checked at 96 dots per inch");
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(window.windowTitle(), QStringLiteral("Laporan Pendapatan Harian"));
    QCOMPARE(window.size(), QSize(715, 380));  // 10725 x 5700 twips
    QVERIFY(!window.isModal());
    QVERIFY(window.isWindow());
}

void TestReportWindow::secondReportReplacesRowsAndHeading()
{
    // 100 bills fill 38 + 43 lines on two pages and leave 19 for a third, so the window has pages
    // 0 to 2.
    const auto shown = shownWindow(100);
    ReportWindow &window = *shown;
    // Turning to the last page first makes the check below meaningful: page 2 does not exist in
    // the next report, so the window has to go back to page 0.
    viewOf(window)->setCurrentPage(2);
    QCOMPARE(window.pageCount(), 3);

    window.setReport(dayOfBills(2), Tuesday);
    QCOMPARE(window.pageCount(), 1);
    QCOMPARE(window.currentPage(), 0);
    // The spin box counts pages from 1 while currentPage() counts from 0.
    QCOMPARE(window.findChild<QSpinBox *>(QStringLiteral("PageNumber"))->value(), 1);

    // What the window now shows is the second day's report, heading and all.
    QTemporaryDir dir;
    exportReportToPdf(*viewOf(window)->report(), dir.filePath(QStringLiteral("shown.pdf")));
    const QList<QStringList> pages = pdfTextPages(dir.filePath(QStringLiteral("shown.pdf")));
    QCOMPARE(pages.size(), 1);
    // Text 0 of a page is the title and text 1 the day's heading. value() gives an empty string
    // where the list is too short, so a missing heading fails the comparison instead of stopping
    // the program.
    QCOMPARE(pages[0].value(1), Tuesday);
    QCOMPARE(pages[0].size(), 2 + 1 + 2 + 1);  // title, heading, column titles, two bills, total
}

void TestReportWindow::failedReportLeavesWindowAsItWas()
{
    ReportWindow window(laporanDataReportLayout());
    window.setReport(dayOfBills(100), Monday);
    viewOf(window)->setCurrentPage(1);
    // The renderer's address is kept to show that the same object is still in place after the
    // failure, not an equal one built anew.
    const ReportRenderer *before = viewOf(window)->report();

    // The column is declared as a decimal but its only row holds text that cannot be read as one,
    // so setReport() throws while taking the report in.
    RowSet broken({{QStringLiteral("tagihan"), DbValue::Kind::Decimal}});
    broken.appendRow({QStringLiteral("not a number")});
    const std::optional<Failure> failure = thrownFailure([&] { window.setReport(broken, Tuesday); });
    QVERIFY2(failure, "a bill amount that is no number was shown");
    QCOMPARE(failure->number(), 13);
    QCOMPARE(viewOf(window)->report(), before);
    // Page count and current page are checked as well as the renderer, since a half-done
    // replacement could have reset them: 100 bills still give 3 pages, and page 1 is still the one
    // turned to.
    QCOMPARE(window.pageCount(), 3);
    QCOMPARE(window.currentPage(), 1);
}

// A busy day's first rows show its first pages, nothing to print until the
// whole day follows on the page turned to; first rows whose day never comes
// give way to what the window showed before them.
void TestReportWindow::firstRowsThenTheWholeDay()
{
    const QDate monday(2012, 10, 29);
    const QDate tuesday(2012, 10, 30);
    ReportWindow window(laporanDataReportLayout());
    window.setReport(dayOfBills(3), Monday, monday);
    // Both helpers look the object up at each call, so they give the state at that moment and can
    // be used before and after the report changes.
    const auto pageCount = [&] { return window.findChild<QLabel *>(QStringLiteral("PageCount"))->text(); };
    const auto offered = [&](const char *action) {
        return window.findChild<QAction *>(QLatin1String(action))->isEnabled();
    };

    // 256 bills stand for the beginning of the 1000 that follow. From here the window already
    // answers with Tuesday's date, though the day is not complete.
    QVERIFY(window.setFirstRows(dayOfBills(256), Tuesday, tuesday));
    QCOMPARE(window.day(), tuesday);
    QVERIFY(window.hasReport() && !window.hasWholeReport());
    QCOMPARE(window.pageCount(), 7);  // 38 lines, 5 pages of 43, 3 lines so far on the seventh
    // The total is not known until the whole day is there, so the label shows an ellipsis instead
    // of the 7 pages counted so far.
    QCOMPARE(pageCount(), QStringLiteral(" / \u2026 "));
    // LastPage is held back along with printing and the exports, because the last page so far is
    // not the day's last page. NextPage stays on for the pages that are there.
    for (const char *action : {"Print", "ExportToPdf", "ExportToXlsx", "ExportToCsv", "LastPage"})
        QVERIFY2(!offered(action), action);
    QVERIFY(offered("NextPage"));
    viewOf(window)->setCurrentPage(2);

    // The same date as the first rows makes this the completion of what is shown, so the page is
    // kept. In secondReportReplacesRowsAndHeading() an unrelated report sends the window back to
    // page 0.
    window.setReport(dayOfBills(1000), Tuesday, tuesday);
    // The expected count is worked out from the layout and the default paper height, independently
    // of the window. With 1000 bills, 38 go on the first page and the other 962 need 23 more, 24
    // in all.
    const int pages = ReportPagination(laporanDataReportLayout(), paperSizeTwips(defaultReportPageLayout()).height(),
                                       1000)
                          .pageCount();
    QVERIFY(window.hasWholeReport());
    QCOMPARE(window.pageCount(), pages);
    QCOMPARE(pageCount(), QStringLiteral(" / %1 ").arg(pages));
    QCOMPARE(window.currentPage(), 2);  // the page the clerk turned to
    for (const char *action : {"Print", "ExportToPdf", "ExportToXlsx", "ExportToCsv", "LastPage"})
        QVERIFY2(offered(action), action);

    // First rows of another day now cover a complete report. Dropping them has to bring back all
    // of it: the date, the page count and the actions that need a whole day.
    QVERIFY(window.setFirstRows(dayOfBills(256), Monday, monday));
    window.dropFirstRows();
    QCOMPARE(window.day(), tuesday);
    QVERIFY(window.hasWholeReport());
    QCOMPARE(window.pageCount(), pages);
    QVERIFY(offered("Print"));

    RowSet broken({{QStringLiteral("tagihan"), DbValue::Kind::Decimal}});
    broken.appendRow({QStringLiteral("not a number")});
    const ReportRenderer *before = viewOf(window)->report();
    // Unlike setReport(), which throws on such a row, setFirstRows() answers false and leaves both
    // the renderer and the date alone.
    QVERIFY(!window.setFirstRows(broken, Monday, monday));
    QCOMPARE(viewOf(window)->report(), before);
    QCOMPARE(window.day(), tuesday);
}

void TestReportWindow::pageKeysScrollThenTurnPages()
{
    const auto shown = shownWindow(100);
    ReportWindow &window = *shown;
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ReportPageView *view = viewOf(window);
    QScrollBar *vertical = view->verticalScrollBar();
    QVERIFY(vertical->maximum() > 0);  // the page is taller than the view

    // Page Down first scrolls through the page, and only at its foot turns it.
    int presses = 0;
    // The limit of 50 presses ends the loop if the page never turns, so that the test fails at the
    // next check instead of hanging.
    while (window.currentPage() == 0 && presses < 50) {
        QTest::keyClick(view, Qt::Key_PageDown);
        ++presses;
    }
    QCOMPARE(window.currentPage(), 1);
    // More than one press means at least one of them scrolled within page 0 before the turn. The
    // new page then has to start at its top.
    QVERIFY(presses > 1);
    QCOMPARE(vertical->value(), 0);

    // Page Up at the top goes back to the foot of the page before.
    QTest::keyClick(view, Qt::Key_PageUp);
    QCOMPARE(window.currentPage(), 0);
    QCOMPARE(vertical->value(), vertical->maximum());

    QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(window.currentPage(), 2);
    // The first presses may still scroll down the last page, so one alone would not prove that
    // Page Down stops at its foot without turning or wrapping round.
    QTest::keyClick(view, Qt::Key_PageDown);  // nothing after the last page
    QTest::keyClick(view, Qt::Key_PageDown);
    QTest::keyClick(view, Qt::Key_PageDown);
    QCOMPARE(window.currentPage(), 2);
    QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(window.currentPage(), 0);
}

void TestReportWindow::toolbarAndPageNumberNavigate()
{
    // 32766 bills put 38 on the first page and 32728 on the rest. 32728 / 43 is a little over 761,
    // so 762 more pages follow and the total is 763, numbered 0 to 762.
    const auto shown = shownWindow(32766);
    ReportWindow &window = *shown;
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.pageCount(), 763);

    // Triggers an action by name and gives the page shown afterwards. A disabled action does
    // nothing when triggered, so its page would come back unchanged.
    const auto trigger = [&](const char *name) {
        window.findChild<QAction *>(QLatin1String(name))->trigger();
        return window.currentPage();
    };
    QSpinBox *pageNumber = window.findChild<QSpinBox *>(QStringLiteral("PageNumber"));
    QVERIFY(!window.findChild<QAction *>(QStringLiteral("PreviousPage"))->isEnabled());
    QCOMPARE(trigger("NextPage"), 1);
    QCOMPARE(pageNumber->value(), 2);
    QCOMPARE(trigger("LastPage"), 762);
    QVERIFY(!window.findChild<QAction *>(QStringLiteral("NextPage"))->isEnabled());
    QCOMPARE(trigger("PreviousPage"), 761);
    QCOMPARE(trigger("FirstPage"), 0);

    // Setting the value in code emits the same change signal as typing it, so the window follows:
    // 400 in the box is page 399 counted from 0.
    pageNumber->setValue(400);
    QCOMPARE(window.currentPage(), 399);

    ReportPageView *view = viewOf(window);
    // A new window fits the page to its width, so this is the zoom that FitWidth has to restore.
    // Zooming in must leave the page number alone, hence the 399 expected below.
    const qreal fitted = view->zoom();
    QCOMPARE(trigger("ZoomIn"), 399);
    QVERIFY(view->zoom() > fitted);
    QVERIFY(!view->fitsWidth());
    trigger("FitWidth");
    QCOMPARE(view->zoom(), fitted);
}

// The keys that scale the entry window's text zoom the page here, Ctrl+0
// back to the page's width.
void TestReportWindow::zoomKeysDriveThePage_data()
{
    QTest::addColumn<QList<QKeyCombination>>("keys");
    // Net zoom steps from the fitted width: 1 for one step in, -1 for one step out, 0 for back at
    // the page's width.
    QTest::addColumn<int>("stepsIn");

    const QKeyCombination plus(Qt::ControlModifier, Qt::Key_Plus);
    QTest::newRow("Ctrl+plus") << QList{plus} << 1;
    QTest::newRow("Ctrl+= as typed without Shift") << QList{QKeyCombination(Qt::ControlModifier, Qt::Key_Equal)} << 1;
    QTest::newRow("the keypad's plus") << QList{QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Plus)}
                                       << 1;
    QTest::newRow("Ctrl+minus") << QList{QKeyCombination(Qt::ControlModifier, Qt::Key_Minus)} << -1;
    QTest::newRow("Ctrl+0 after two steps in")
        << QList{plus, plus, QKeyCombination(Qt::ControlModifier, Qt::Key_0)} << 0;
}

void TestReportWindow::zoomKeysDriveThePage()
{
    QFETCH(QList<QKeyCombination>, keys);
    QFETCH(int, stepsIn);
    const auto shown = shownWindow(4);
    // Shortcuts reach only the active window, so being exposed on screen is not enough here.
    QVERIFY(QTest::qWaitForWindowActive(shown.get()));
    ReportPageView *view = viewOf(*shown);
    const qreal fitted = view->zoom();

    for (const QKeyCombination key : keys)
        QTest::keyClick(shown.get(), key.key(), key.keyboardModifiers());

    // One step is a factor of 1.25: a step in gives 1.25 times the fitted zoom, a step out 0.8
    // times. In the last row two steps reach 1.5625 before Ctrl+0 returns to 1. QCOMPARE compares
    // floating-point values with a small tolerance, so rounding does not matter.
    QCOMPARE(view->zoom(), fitted * std::pow(1.25, stepsIn));
    // Fitting to the width is a mode of its own: any step in or out leaves it, and Ctrl+0 has to
    // switch it on again, not just reach the same number.
    QCOMPARE(view->fitsWidth(), stepsIn == 0);
}

// At the window's first size nothing hides behind the toolbar's overflow
// arrow, and each shortcut reaches its action, the exports' too while their
// menu is closed.
void TestReportWindow::everyActionShownAndReachedByItsShortcut()
{
    const auto shown = shownWindow(4);
    ReportWindow &window = *shown;
    QVERIFY(QTest::qWaitForWindowActive(&window));

    auto *bar = window.findChild<QToolBar *>(QStringLiteral("ReportToolBar"));
    // This is the name Qt itself gives the toolbar's overflow button, which shows only when some
    // items do not fit.
    QVERIFY(!bar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"))->isVisible());
    for (QAction *action : bar->actions()) {
        const QWidget *item = bar->widgetForAction(action);
        // Being visible is not enough, as an item could be cut off at the edge, so its geometry
        // must also lie inside the bar. An action without a widget passes.
        QVERIFY2(!item || (item->isVisible() && bar->rect().contains(item->geometry())),
                 qPrintable(action->objectName() + action->text()));
    }
    auto *exports = window.findChild<QMenu *>(QStringLiteral("ExportMenu"));
    QCOMPARE(window.findChild<QToolButton *>(QStringLiteral("ExportButton"))->menu(), exports);
    QStringList exportNames;
    // Separators are left out and the rest compared as a list, so the order of the menu entries is
    // checked too.
    for (const QAction *action : exports->actions())
        if (!action->isSeparator())
            exportNames << action->objectName();
    QCOMPARE(exportNames, QStringList({QStringLiteral("ExportToPdf"), QStringLiteral("ExportToXlsx"),
                                       QStringLiteral("ExportToCsv"), QStringLiteral("ExportDays")}));

    // Without a data environment several days and the month are not offered,
    // by shortcut either.
    const QList<std::pair<const char *, bool>> offered = {
        {"Print", true},       {"ExportToPdf", true}, {"ExportToXlsx", true},      {"ExportToCsv", true},
        {"ExportDays", false}, {"Bulanan", false},    {"RekapPajakBulanan", false}};
    for (const auto &[name, enabled] : offered) {
        auto *action = window.findChild<QAction *>(QLatin1String(name));
        QCOMPARE(action->isEnabled(), enabled);
        // Only whether the key arrives: the dialogs behind it stay closed.
        disconnect(action, &QAction::triggered, nullptr, nullptr);
        // The spy has to come after the disconnect, which removes every receiver of the signal and
        // would take the spy with it.
        QSignalSpy triggered(action, &QAction::triggered);
        QTest::keySequence(&window, action->shortcut());
        // An enabled action must fire exactly once. A shortcut shared with another action would be
        // ambiguous and fire neither, which shows here as a count of 0.
        QVERIFY2(triggered.count() == (enabled ? 1 : 0), name);
    }
    QVERIFY(!exports->isVisible());
}

// A PDF of 763 pages takes seconds; the XLSX and CSV exports of the same
// bills are cancelled halfway in tst_reportexport.
void TestReportWindow::longExportShowsProgressAndCancelLeavesNoFile()
{
    const auto shown = shownWindow(32766);
    QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("laporan.pdf"));
    // Taken before the export and compared in full afterwards, so a temporary file left behind
    // shows up as an extra name. Hidden files are included, since a temporary name may begin with
    // a dot.
    const QStringList temporaryBefore = QDir::temp().entryList(QDir::Files | QDir::Hidden);

    // While the export runs: the windows keep taking events (this timer
    // fires), the progress dialog appears, and the clerk cancels it.
    int ticks = 0;
    // Stays -1 until the dialog is first seen, which also keeps later ticks from checking and
    // clicking again.
    int ticksWhenShown = -1;
    QTimer clerk;
    clerk.setInterval(20);
    connect(&clerk, &QTimer::timeout, this, [&] {
        ++ticks;
        auto *progress = shown->findChild<QProgressDialog *>(QStringLiteral("WorkProgress"));
        if (progress && progress->isVisible() && ticksWhenShown < 0) {
            ticksWhenShown = ticks;
            // A failed check inside this lambda records the failure but returns only from the
            // lambda. The click on Cancel is then not made, and the test goes on to the outcome
            // check.
            QVERIFY(!progress->isModal());
            QVERIFY2(progress->labelText().contains(QLatin1String("Laporan Pendapatan Harian")),
                     qPrintable(progress->labelText()));
            QTest::mouseClick(progress->findChild<QPushButton *>(), Qt::LeftButton);
        }
    });
    clerk.start();
    const std::optional<WorkOutcome> outcome = finishedJob(
        shown->outputs().jobs(), [&] { shown->exportShownDayTo(ReportWindow::FileKind::Pdf, file); });
    clerk.stop();

    // Ticks are counted before the dialog is looked for, so any sighting gives at least 1, and -1
    // means there was none.
    QVERIFY2(ticksWhenShown > 0, "no progress dialog appeared");
    QCOMPARE(outcome, WorkOutcome::Cancelled);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    QCOMPARE(QDir::temp().entryList(QDir::Files | QDir::Hidden), temporaryBefore);
    QVERIFY(!shown->findChild<QProgressDialog *>(QStringLiteral("WorkProgress")));
}

// The clerk looks at another day while a long export runs: the file is the
// day the export started with, and the window shows the other day.
void TestReportWindow::exportKeepsTheDayItStartedWith()
{
    const auto shown = shownWindow(32766);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("senin.pdf"));
    int replaced = 0;
    QTimer clerk;
    clerk.setInterval(100);
    connect(&clerk, &QTimer::timeout, this, [&] {
        // Each time another report, freeing the one shown before.
        if (replaced < 3 && shown->outputs().jobs()->isBusy()) {
            shown->setReport(dayOfBills(2 + replaced), Tuesday);
            ++replaced;
        }
    });
    clerk.start();
    const std::optional<WorkOutcome> outcome = finishedJob(
        shown->outputs().jobs(), [&] { shown->exportShownDayTo(ReportWindow::FileKind::Pdf, file); });
    clerk.stop();

    QCOMPARE(replaced, 3);
    QCOMPARE(outcome, WorkOutcome::Done);
    const QList<QStringList> pages = pdfTextPages(file);
    QCOMPARE(pages.size(), 763);
    QCOMPARE(pages[0].value(1), Monday);
    // The last bill's guest on the last page shows that the file runs to the end of the first day,
    // not just that it began with it.
    QVERIFY2(pages.last().join(u' ').contains(QLatin1String("Tamu 32766")), qPrintable(pages.last().join(u' ')));
    // The third swap left 2 + 2 = 4 bills in the window, which fit on one page.
    QCOMPARE(shown->pageCount(), 1);
}

void TestReportWindow::cancelledJobLeavesNoFile_data()
{
    QTest::addColumn<ReportWindow::FileKind>("kind");
    QTest::addColumn<bool>("earlierFile");
    QTest::newRow("pdf") << ReportWindow::FileKind::Pdf << false;
    QTest::newRow("xlsx") << ReportWindow::FileKind::Xlsx << false;
    QTest::newRow("csv") << ReportWindow::FileKind::Csv << false;
    QTest::newRow("pdf, an earlier file kept as it was") << ReportWindow::FileKind::Pdf << true;
}

// Cancelled at once, before or while the worker writes: nothing under the
// chosen name, no temporary file beside it or in the temporary folder.
void TestReportWindow::cancelledJobLeavesNoFile()
{
    QFETCH(ReportWindow::FileKind, kind);
    QFETCH(bool, earlierFile);
    const auto shown = shownWindow(32766);
    QTemporaryDir dir;
    // The name has no extension, the same for the three kinds, so the check below also shows that
    // the file is kept under exactly the name given.
    const QString file = dir.filePath(QStringLiteral("laporan"));
    // The block closes the file before the export begins. Its content is compared at the end,
    // because a file cut short or overwritten would still have the right name.
    if (earlierFile) {
        QFile earlier(file);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier");
    }
    const QStringList temporaryBefore = filesIn(QDir::tempPath());
    const std::optional<WorkOutcome> outcome = finishedJob(shown->outputs().jobs(), [&] {
        // The cancel follows in the same call that starts the export, so the worker may not have
        // begun yet. The outcome has to be Cancelled either way.
        shown->exportShownDayTo(kind, file);
        shown->outputs().jobs()->cancelAllAndWait();
    });
    QCOMPARE(outcome, WorkOutcome::Cancelled);
    QCOMPARE(filesIn(dir.path()), earlierFile ? QStringList{QStringLiteral("laporan")} : QStringList());
    QCOMPARE(filesIn(QDir::tempPath()), temporaryBefore);
    QVERIFY(!shown->outputs().jobs()->isBusy());
    if (earlierFile) {
        QFile earlier(file);
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), QByteArray("earlier"));
    }
}

void TestReportWindow::twoExportsBackToBackBothComplete()
{
    const auto shown = shownWindow(3000);
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("pertama.pdf"));
    const QString second = dir.filePath(QStringLiteral("kedua.pdf"));
    // The spy is connected before the first export starts, so neither finish can be missed.
    QSignalSpy finished(shown->outputs().jobs(), &JobRunner::finished);
    shown->exportShownDayTo(ReportWindow::FileKind::Pdf, first);
    // The report is replaced without waiting for the first export, which has to keep Monday's
    // bills while the second takes Tuesday's.
    shown->setReport(dayOfBills(1000), Tuesday);
    shown->exportShownDayTo(ReportWindow::FileKind::Pdf, second);
    // The two minutes cover both exports together. The signal's first argument is the outcome.
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 2, 120000);
    QCOMPARE(finished[0][0].value<WorkOutcome>(), WorkOutcome::Done);
    QCOMPARE(finished[1][0].value<WorkOutcome>(), WorkOutcome::Done);
    const QList<QStringList> firstPages = pdfTextPages(first);
    const QList<QStringList> secondPages = pdfTextPages(second);
    // 3000 bills leave 2962 after the first page, which need 69 more pages: 70. 1000 bills leave
    // 962, which need 23 more: 24. The different counts and headings show that the two jobs did
    // not mix their days.
    QCOMPARE(firstPages.size(), 70);
    QCOMPARE(firstPages[0].value(1), Monday);
    QCOMPARE(secondPages.size(), 24);
    QCOMPARE(secondPages[0].value(1), Tuesday);
}

void TestReportWindow::closingDuringAJobAsks_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<WorkOutcome>("outcome");
    QTest::addColumn<bool>("closed");
    QTest::newRow("stop: cancelled, no file") << QStringLiteral("Stop") << WorkOutcome::Cancelled << true;
    QTest::newRow("wait: the file, then the window closes") << QStringLiteral("Wait") << WorkOutcome::Done << true;
    // Waiting and keeping the window open both let the job finish and write its file. Only the
    // last column, whether the window closes, tells them apart.
    QTest::newRow("keep the window open") << QStringLiteral("Keep Open") << WorkOutcome::Done << false;
}

void TestReportWindow::closingDuringAJobAsks()
{
    QFETCH(QString, answer);
    QFETCH(WorkOutcome, outcome);
    QFETCH(bool, closed);
    const auto shown = shownWindow(32766);
    QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("laporan.pdf"));
    // The answering object exists before close() is called, since the question comes up while the
    // job is still running.
    JobsQuestionAnswer clerk(answer);
    const std::optional<WorkOutcome> ended = finishedJob(shown->outputs().jobs(), [&] {
        shown->exportShownDayTo(ReportWindow::FileKind::Pdf, file);
        shown->close();
    });
    QVERIFY2(clerk.question().contains(QLatin1String("Laporan Pendapatan Harian")), qPrintable(clerk.question()));
    QCOMPARE(ended, outcome);
    // The file's presence follows the outcome alone: stopping leaves none, and the other two
    // answers leave a finished one.
    QCOMPARE(QFile::exists(file), outcome == WorkOutcome::Done);
    // Retried for a while, because after the answer to wait the window may close only some time
    // after the job has ended.
    QTRY_COMPARE(shown->isVisible(), !closed);
}

// The test class is declared in this source file, so the generated moc code has to be included
// here, after the class.
QTEST_MAIN(TestReportWindow)
#include "tst_reportwindow.moc"
