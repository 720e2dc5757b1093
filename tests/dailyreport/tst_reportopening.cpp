// "Laporan" on the real entry window and the test database: the report
// window shows the listed day's bills from the procedure, and a second
// opening shows the new day in the same window.
#include "entrywindow.h"
#include "pdftext.h"

#include "bandreport/reportpageview.h"
#include "bandreport/reportrenderer.h"
#include "dailyreport/laporandatareport.h"
#include "dailyreport/reportwindow.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {
// Both tests keep to this day and the one after it, the only dates init() and cleanup() clear; a
// bill added on another date would stay in the database.
const QDate Day(2031, 5, 20);
}  // namespace

// Qt Test runs init() before and cleanup() after each test slot, so every test starts with a new
// entry window and two empty days. A test adds bills, opens the report through openReport() and
// compares the text lines that shownPages() returns.
class TestReportOpening : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void showsTheListedDayFromTheProcedure();
    void secondOpeningShowsTheNewDayInTheSameWindow();

private:
    ReportWindow *openReport(QDate day);
    QList<QStringList> shownPages(ReportWindow *window);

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
    // A failure text still held by the entry window fails the test here, even if all its own
    // checks passed.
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

QTEST_MAIN(TestReportOpening)
#include "tst_reportopening.moc"
