// "Bulanan" and "Rekap Pajak Bulanan" while the database server answers
// nothing (stopped by SIGSTOP, as a hung server PC or a dropped link looks):
// paging to a month goes on painting, shows that it waits and says in the
// title that the server is silent, the window can be closed, and the month
// shows when the server answers again; months paged through while frozen
// end on the last one.
#include "entrywindow.h"
#include "eventloopgaps.h"
#include "frozenserver.h"
#include "shownwindow.h"

#include "dailyreport/laporandatareport.h"
#include "dailyreport/reportwindow.h"
#include "month/monthtaxwindow.h"
#include "month/monthwindow.h"

#include <QAction>
#include <QDateEdit>
#include <QtTest>

#include <memory>

namespace {
const QDate Day(2034, 3, 9);
const QDate Month(2034, 3, 1);
}  // namespace

class TestFrozenMonth : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pagingWhileFrozen_data();
    void pagingWhileFrozen();
    void monthsPagedWhileFrozenEndOnTheLast();

private:
    // The window under test: "Bulanan", or its "Rekap Pajak Bulanan" when tax.
    void choose(bool tax);
    QDate shownMonth() const { return m_tax ? m_tax->month() : m_month->month(); }
    void page(const char *action) const { m_window->findChild<QAction *>(QLatin1String(action))->trigger(); }
    bool busy() const { return m_window->cursor().shape() == Qt::BusyCursor; }
    // Print and export, which would put out the month shown while another is read.
    bool putsOut() const
    {
        return m_window->findChild<QAction *>(m_tax ? QStringLiteral("PrintMonthTax") : QStringLiteral("PrintMonth"))
                   ->isEnabled()
               && m_window
                      ->findChild<QAction *>(m_tax ? QStringLiteral("ExportMonthTaxToPdf")
                                                   : QStringLiteral("ExportMonthToPdf"))
                      ->isEnabled();
    }
    bool saysServerSilent() const { return m_window->windowTitle().contains(QLatin1String("not answering")); }

    std::unique_ptr<EntryWindow> m_entry;
    std::unique_ptr<FrozenServer> m_server;
    MonthWindow *m_month = nullptr;
    MonthTaxWindow *m_tax = nullptr;  // when the tax summary is under test
    QMainWindow *m_window = nullptr;
};

// "Bulanan" opened from the report of the day, on the month before it: its
// connection is opened while the server answers, as it is once the window
// has been open (the login has a shorter limit of its own).
void TestFrozenMonth::init()
{
    m_server = std::make_unique<FrozenServer>();
    m_entry = std::make_unique<EntryWindow>(attachReport);
    m_entry->removeBills(Day);
    m_entry->addBill(QStringLiteral("F1"), Day, QStringLiteral("Fajar"), QStringLiteral("101"), QStringLiteral("2"));
    m_entry->picker("ListViewDTPicker")->setDate(Day);
    m_entry->click("LaporanCommand");
    ReportWindow *report = shownWindow<ReportWindow>();
    QVERIFY(report);
    report->findChild<QAction *>(QStringLiteral("Bulanan"))->trigger();
    m_entry->waitForAnswers();
    m_month = shownWindow<MonthWindow>();
    QVERIFY(m_month && QTest::qWaitForWindowExposed(m_month));
    m_window = m_month;
    m_tax = nullptr;
    page("PreviousMonth");
    m_entry->waitForAnswers();
    QCOMPARE(m_month->month(), Month.addMonths(-1));
}

void TestFrozenMonth::choose(bool tax)
{
    if (tax) {
        m_month->findChild<QAction *>(QStringLiteral("RekapPajakBulanan"))->trigger();
        m_entry->waitForAnswers();
        m_tax = m_month->monthTax();
        QVERIFY(m_tax && QTest::qWaitForWindowExposed(m_tax));
        m_window = m_tax;
    }
    QCOMPARE(shownMonth(), Month.addMonths(-1));
}

void TestFrozenMonth::cleanup()
{
    m_server.reset();  // thawed, whatever the test's outcome
    m_entry->waitForAnswers();
    QCOMPARE(m_entry->failures.take(), QStringList());
    m_entry->removeBills(Day);
    m_entry.reset();
}

void TestFrozenMonth::pagingWhileFrozen_data()
{
    QTest::addColumn<bool>("tax");       // "Rekap Pajak Bulanan", or "Bulanan"
    QTest::addColumn<bool>("leftOpen");  // or closed while the server is frozen
    QTest::newRow("left open") << false << true;
    QTest::newRow("closed while frozen") << false << false;
    QTest::newRow("tax summary left open") << true << true;
    QTest::newRow("tax summary closed while frozen") << true << false;
}

void TestFrozenMonth::pagingWhileFrozen()
{
    QFETCH(bool, tax);
    QFETCH(bool, leftOpen);
    choose(tax);
    m_server->freeze();
    EventLoopGaps gaps;
    QVERIFY(putsOut());
    page("NextMonth");
    QVERIFY(busy());
    QVERIFY(!putsOut());
    QTRY_VERIFY_WITH_TIMEOUT(saysServerSilent(), 6000);
    QVERIFY2(gaps.largestMilliseconds() < 200, qPrintable(QString::number(gaps.largestMilliseconds())));
    QCOMPARE(shownMonth(), Month.addMonths(-1));  // nothing of the month asked for before its answer
    if (!leftOpen) {
        QVERIFY(m_window->close());
        QVERIFY(!m_window->isVisible());
    }

    m_server->thaw();
    m_entry->waitForAnswers();
    QCOMPARE(m_window->isVisible(), leftOpen);
    QCOMPARE(shownMonth(), Month);
    const std::size_t day = std::size_t(Day.day() - 1);
    QCOMPARE(m_tax ? m_tax->days()[day].bills : m_month->days()[day].bills, qint64(1));
    QVERIFY(!saysServerSilent());
    QCOMPARE(m_window->windowTitle(), m_tax ? QStringLiteral("Rekap Pajak Bulanan") : QStringLiteral("Bulanan"));
    QVERIFY(!busy());
    QVERIFY(putsOut());
}

void TestFrozenMonth::monthsPagedWhileFrozenEndOnTheLast()
{
    m_server->freeze();
    page("NextMonth");
    page("NextMonth");
    m_server->thaw();
    m_entry->waitForAnswers();
    QCOMPARE(m_month->month(), Month.addMonths(1));
    QCOMPARE(m_month->findChild<QDateEdit *>(QStringLiteral("Month"))->date(), Month.addMonths(1));
}

QTEST_MAIN(TestFrozenMonth)
#include "tst_frozenmonth.moc"
