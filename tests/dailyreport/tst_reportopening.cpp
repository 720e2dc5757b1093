// "Laporan" on the real entry window and the test database: the report
// window shows the listed day's bills from the procedure, a second opening
// shows the new day in the same window, and a busy day's first pages show
// before its last rows are read, as they stand once all are.
#include "entrywindow.h"
#include "failurenumber.h"
#include "pdftext.h"
#include "projectscripts.h"
#include "reportrows.h"

#include "bandreport/reportpageview.h"
#include "bandreport/reportrenderer.h"
#include "dailyreport/laporandataenvironment.h"
#include "dailyreport/laporandatareport.h"
#include "dailyreport/laporanlayout.h"
#include "dailyreport/reportwindow.h"

#include <QAction>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

namespace {
const QDate Day(2031, 5, 20);

// Each report a page view painted, in the order first painted, with the
// page count and whether printing was offered at that paint.
class PaintedReports : public QObject
{
public:
    PaintedReports() { qApp->installEventFilter(this); }
    ~PaintedReports() override { qApp->removeEventFilter(this); }

    struct Painted
    {
        std::shared_ptr<const ReportRenderer> report;
        QString pageCount;
        bool printOffered = false;
    };
    std::vector<Painted> painted;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *view = event->type() == QEvent::Paint && watched->parent()
                         ? qobject_cast<ReportPageView *>(watched->parent())
                         : nullptr;
        if (view && view->report() && (painted.empty() || painted.back().report.get() != view->report())) {
            const QWidget *window = view->window();
            painted.push_back({view->sharedReport(), window->findChild<QLabel *>(QStringLiteral("PageCount"))->text(),
                               window->findChild<QAction *>(QStringLiteral("Print"))->isEnabled()});
        }
        return false;
    }
};

}  // namespace

class TestReportOpening : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void showsTheListedDayFromTheProcedure();
    void secondOpeningShowsTheNewDayInTheSameWindow();
    void firstPagesStandAsTheWholeDayWillShow_data();
    void firstPagesStandAsTheWholeDayWillShow();
    void busyDayThatCannotBeShownLeavesTheWindowAsItWas();

private:
    ReportWindow *openReport(QDate day);
    QList<QStringList> shownPages(ReportWindow *window);
    QStringList pageText(const ReportRenderer &report, int page);

    std::unique_ptr<EntryWindow> m_entry;
    QTemporaryDir m_files;
};

// Clearing the days here as well as in cleanup() keeps bills left by an interrupted run out of the
// expected lines.
void TestReportOpening::init()
{
    m_entry = std::make_unique<EntryWindow>(attachReport);
    m_entry->removeBills(Day);
    m_entry->removeBills(Day.addDays(1));
}

void TestReportOpening::cleanup()
{
    waitForDatabaseWorkers();
    QCOMPARE(m_entry->failures.take(), QStringList());
    m_entry->removeBills(Day);
    m_entry->removeBills(Day.addDays(1));
    m_entry.reset();
}

// The click hands back no pointer, so the window is looked up among the top-level widgets, once
// and without waiting. The visibility check skips a report window that exists but is closed; the
// result is null when none is showing.
ReportWindow *TestReportOpening::openReport(QDate day)
{
    m_entry->picker("ListViewDTPicker")->setDate(day);
    m_entry->click("LaporanCommand");
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *widget : windows) {
        if (auto *report = qobject_cast<ReportWindow *>(widget); report && report->isVisible())
            return report;
    }
    return nullptr;
}

// The pages as the window would print them, read back from a PDF.
QList<QStringList> TestReportOpening::shownPages(ReportWindow *window)
{
    const ReportRenderer *report = window->findChild<ReportPageView *>(QStringLiteral("ReportPageView"))->report();
    // Each call writes the same file again, so only the latest export remains.
    const QString file = m_files.filePath(QStringLiteral("shown.pdf"));
    exportReportToPdf(*report, file);
    return pdfTextPages(file);
}

void TestReportOpening::showsTheListedDayFromTheProcedure()
{
    // B200 is added first but expected second, so the report's order can't be the order of entry.
    // Its room "gone" yields no name, rate or amount.
    m_entry->addBill(QStringLiteral("B200"), Day, QStringLiteral("Sari"), QStringLiteral("gone"), QStringLiteral("2"));
    m_entry->addBill(QStringLiteral("A100"), Day, QStringLiteral("Budi"), QStringLiteral("201"), QStringLiteral("3"));
    m_entry->addBill(QStringLiteral("C300"), Day.addDays(1), QStringLiteral("Other"), QStringLiteral("101"),
                     QStringLiteral("1"));

    ReportWindow *window = openReport(Day);
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Laporan Pendapatan Harian"));
    QVERIFY(!window->isModal());
    const QList<QStringList> pages = shownPages(window);
    QCOMPARE(pages.size(), 1);
    const QStringList lines = pages.first();
    QCOMPARE(lines.at(0), QStringLiteral("Laporan Pendapatan Hotel SERANTI"));
    QCOMPARE(lines.at(1), QStringLiteral("Tanggal : ") + QLocale::system().toString(Day, QLocale::LongFormat));
    QCOMPARE(lines.at(2), QStringLiteral("No No. KTP Nama Tamu Kamar Tarif Lama Inap Tagihan"));
    // Three heading lines come first. A100 gives 3 x 450.000 = 1.350.000, which is also the total,
    // as B200 adds nothing; the final 2 on its line is its nights.
    QCOMPARE(lines.mid(3),
             (QStringList{QStringLiteral("1 A100 Budi Superior Double Rp450.000 3 Rp1.350.000"),
                          QStringLiteral("2 B200 Sari 2"), QStringLiteral("Total Pendapatan Rp1.350.000")}));
    // The entry window stays usable beside it.
    m_entry->type("KodeKamarText", QStringLiteral("101"));
    QCOMPARE(m_entry->caption("KamarLabel"), QStringLiteral("Standard Single"));
}

void TestReportOpening::secondOpeningShowsTheNewDayInTheSameWindow()
{
    m_entry->addBill(QStringLiteral("A100"), Day, QStringLiteral("Budi"), QStringLiteral("201"), QStringLiteral("3"));
    ReportWindow *first = openReport(Day);
    QVERIFY(first);
    m_entry->addBill(QStringLiteral("C300"), Day.addDays(1), QStringLiteral("Citra"), QStringLiteral("S1"),
                     QStringLiteral("1"));
    first->close();  // closed in between or not, the next opening shows it again

    ReportWindow *second = openReport(Day.addDays(1));
    // Comparing pointers shows that closing merely hid the window and that no second one was made.
    QCOMPARE(second, first);
    const QStringList lines = shownPages(second).first();
    QCOMPARE(lines.at(1),
             QStringLiteral("Tanggal : ") + QLocale::system().toString(Day.addDays(1), QLocale::LongFormat));
    QCOMPARE(lines.mid(3), (QStringList{QStringLiteral("1 C300 Citra Suite Seranti Rp1.500.000 1 Rp1.500.000"),
                                        QStringLiteral("Total Pendapatan Rp1.500.000")}));

    // The same day again fetches afresh: a bill added since is shown.
    m_entry->addBill(QStringLiteral("D400"), Day.addDays(1), QStringLiteral("Dewi"), QStringLiteral("101"),
                     QStringLiteral("2"));
    QCOMPARE(openReport(Day.addDays(1)), first);
    // Three headings, the bills C300 and D400, and the total make six lines; before D400 there
    // were five.
    QCOMPARE(shownPages(first).first().size(), 6);
}

// One page of a report as it prints, read back from a PDF of that page alone.
QStringList TestReportOpening::pageText(const ReportRenderer &report, int page)
{
    const QPageLayout paper = defaultReportPageLayout();
    const auto pagination = std::make_shared<ReportPagination>(report.paginate(paperSizeTwips(paper).height()));
    const QString file = m_files.filePath(QStringLiteral("page.pdf"));
    exportPagesToPdf(PagedDocument{QStringLiteral("page"), QStringLiteral("test"), 1,
                                   [&](QPainter &painter, int) { report.drawPage(painter, *pagination, page); }},
                     file, paper);
    return pdfTextPages(file).value(0);
}

void TestReportOpening::firstPagesStandAsTheWholeDayWillShow_data()
{
    QTest::addColumn<int>("bills");
    // 38 lines fit under the report header, 43 on later pages; the first
    // 256 rows are answered before the rest.
    QTest::newRow("no bill") << 0;
    QTest::newRow("one bill") << 1;
    QTest::newRow("past the first page: two lines and the total on the second") << 40;
    QTest::newRow("one line more on the second page") << 41;
    QTest::newRow("a busy day, its first rows shown before the rest") << 32766;
}

void TestReportOpening::firstPagesStandAsTheWholeDayWillShow()
{
    QFETCH(int, bills);
    if (bills > 0) {
        administer(QStringLiteral("insert into bill select lpad(seq, 16, '0'), '%1', concat('Tamu ', seq), "
                                  "elt(1 + seq % 4, '101', '201', 'S1', 'gone'), 1 + seq % 9 from seq_1_to_%2")
                       .arg(Day.toString(Qt::ISODate))
                       .arg(bills));
    }
    // The day read at once, as the report read it before its first rows came early.
    ReportRenderer atOnce(laporanDataReportLayout(), reportRowsOf(Day));
    atOnce.setCaption(u"HeaderSection", u"TanggalLabel",
                      QStringLiteral("Tanggal : ") + QLocale::system().toString(Day, QLocale::LongFormat));
    const int pages = atOnce.paginate(paperSizeTwips(defaultReportPageLayout()).height()).pageCount();

    PaintedReports painted;
    ReportWindow *window = openReport(Day);
    QVERIFY(window);
    QVERIFY(window->hasWholeReport());
    QCOMPARE(window->pageCount(), pages);
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("PageCount"))->text(), QStringLiteral(" / %1 ").arg(pages));
    const ReportRenderer &whole = *window->findChild<ReportPageView *>(QStringLiteral("ReportPageView"))->report();
    QCOMPARE(pageText(whole, 0), pageText(atOnce, 0));
    QCOMPARE(pageText(whole, pages - 1), pageText(atOnce, pages - 1));  // the total

    QVERIFY(!painted.painted.empty());
    const PaintedReports::Painted &first = painted.painted.front();
    if (std::size_t(bills) <= LaporanDataEnvironment::FirstBlockRows) {
        QCOMPARE(painted.painted.size(), std::size_t(1));
        return;
    }
    // Its first pages painted before the whole day, printing not yet offered.
    QVERIFY(!first.report->hasAllRows());
    QCOMPARE(first.report->rowCount(), LaporanDataEnvironment::FirstBlockRows);
    QCOMPARE(first.pageCount, QStringLiteral(" / \u2026 "));
    QVERIFY(!first.printOffered);
    QVERIFY(painted.painted.back().printOffered);
    QCOMPARE(pageText(*first.report, 0), pageText(atOnce, 0));
    QCOMPARE(pageText(*first.report, 5), pageText(atOnce, 5));  // 38 + 5 x 43 lines: the last whole page
}

// A busy day whose last bill cannot be shown (its amount beyond what the
// report counts, failure 6): its first pages showed, and then the window
// shows what it showed before, or closes when it showed nothing.
void TestReportOpening::busyDayThatCannotBeShownLeavesTheWindowAsItWas()
{
    administer(QStringLiteral("insert into kamar values ('X7', 'Terlalu Mahal', 999999999999999.9999)"));
    administer(QStringLiteral("insert into bill select lpad(seq, 16, '0'), '%1', concat('Tamu ', seq), '101', 1 "
                              "from seq_1_to_300; insert into bill values ('ZZ-LAST', '%1', 'Akhir', 'X7', 9)")
                   .arg(Day.toString(Qt::ISODate)));
    m_entry->addBill(QStringLiteral("C300"), Day.addDays(1), QStringLiteral("Citra"), QStringLiteral("S1"),
                     QStringLiteral("1"));
    const auto failureShown = [this] {
        const QStringList messages = m_entry->failures.take();
        return messages.size() == 1 ? shownFailureNumber(messages.first()) : -messages.size();
    };

    m_entry->picker("ListViewDTPicker")->setDate(Day);
    m_entry->click("LaporanCommand");
    administer(QStringLiteral("delete from kamar where idkamar = 'X7'"));
    QCOMPARE(failureShown(), qint64(6));
    for (QWidget *widget : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<ReportWindow *>(widget) || !widget->isVisible());

    ReportWindow *window = openReport(Day.addDays(1));
    QVERIFY(window);
    QCOMPARE(window->day(), Day.addDays(1));
    // What the page view shows at each report set in it.
    auto *view = window->findChild<ReportPageView *>(QStringLiteral("ReportPageView"));
    QStringList shown;
    connect(view, &ReportPageView::currentPageChanged, this, [&] {
        shown << QStringLiteral("%1 rows%2")
                     .arg(view->report()->rowCount())
                     .arg(view->report()->hasAllRows() ? "" : " so far");
    });
    administer(QStringLiteral("insert into kamar values ('X7', 'Terlalu Mahal', 999999999999999.9999)"));
    openReport(Day);
    administer(QStringLiteral("delete from kamar where idkamar = 'X7'"));
    QCOMPARE(failureShown(), qint64(6));
    QCOMPARE(shown, (QStringList{QStringLiteral("256 rows so far"), QStringLiteral("1 rows")}));
    QVERIFY(window->isVisible());
    QCOMPARE(window->day(), Day.addDays(1));
    QVERIFY(window->hasWholeReport());
    QCOMPARE(window->pageCount(), 1);
    QVERIFY(window->findChild<QAction *>(QStringLiteral("Print"))->isEnabled());
    QVERIFY(window->findChild<QAction *>(QStringLiteral("CloseDay"))->isEnabled());
}

QTEST_MAIN(TestReportOpening)
#include "tst_reportopening.moc"
