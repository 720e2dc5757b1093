// "Bulanan" against the test database: one statement gives every day of the
// month, each day's total equal to that day's report total (bills without a
// room, rates with four decimals, days without bills, neighbouring months
// left out), and the month window's bars, table, summary and PDF show them.
#include "entrywindow.h"
#include "exportedmonth.h"
#include "shownwindow.h"

#include "bandreport/reportcolumns.h"
#include "bandreport/reportformat.h"
#include "bandreport/reportlayout.h"
#include "dailyreport/laporandataenvironment.h"
#include "dailyreport/laporandatareport.h"
#include "dailyreport/laporanlayout.h"
#include "dailyreport/reportwindow.h"
#include "db/desk.h"
#include "month/monthincome.h"
#include "month/monthwindow.h"

#include <QAction>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QTableWidget>
#include <QtTest>

namespace {

// The first day of the month under test, and the base from which dayOf and the day-by-day checks
// count.
const QDate First(2033, 6, 1);
const QDate Busiest(2033, 6, 15);

// One bill to be entered. The bill's number and guest name are not listed here, because
// initTestCase makes them from the row's position: the first row becomes M001 of "Tamu 1".
struct TestBill
{
    int day;  // of June 2033; 0 is 31 May, 31 is 1 July
    const char *room;
    int nights;
};
const TestBill Bills[] = {
    {1, "201", 3},   {1, "gone", 2},  {1, "X7", 7},  {15, "101", 1}, {15, "102", 2}, {15, "S1", 1},
    {15, "X7", 3},   {15, "gone", 1}, {16, "S1", 4}, {16, "S1", 2},  // fewer bills than the 15th, more income
    {30, "gone", 5},                                                 // bills, but no income
    {0, "S1", 9},    {31, "S1", 9},                                  // the neighbouring months
};

// Counts from 1 June, so the numbers outside the month need no special case: 0 gives First minus
// one day, 31 May, and 31 gives First plus 30 days, 1 July.
QDate dayOf(const TestBill &bill)
{
    return First.addDays(bill.day - 1);
}

}  // namespace

// The bills are entered once through a real entry window and shared by both tests, which only read
// them. The first test compares the month's figures with the daily report's rows, and the second
// compares the month window with the figures it holds, so an error in the sums shows in the first
// and an error in display in the second.
class TestMonthIncome : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void eachDayEqualsItsReportTotal();
    void monthWindowShowsTheDays();

private:
    std::unique_ptr<EntryWindow> m_entry;
};

// X7 has a rate with four decimals, so a sum rounded too early no longer matches. Its row is added
// before the bills that name it.
void TestMonthIncome::initTestCase()
{
    administer(QStringLiteral("insert into kamar values ('X7', 'Kamar Pecahan', 123456.7891)"));
    m_entry = std::make_unique<EntryWindow>(attachReport);
    int number = 0;
    for (const TestBill &bill : Bills) {
        ++number;
        m_entry->addBill(QStringLiteral("M%1").arg(number, 3, 10, QLatin1Char('0')), dayOf(bill),
                         QStringLiteral("Tamu %1").arg(number), QString::fromLatin1(bill.room),
                         QString::number(bill.nights));
    }
}

// The window removes the bills, so it is reset after the loop, and X7 goes last, once no bill
// names it. The loop asks once per bill, so a day such as 15 June is asked five times.
void TestMonthIncome::cleanupTestCase()
{
    QCOMPARE(m_entry->failures.take(), QStringList());
    for (const TestBill &bill : Bills)
        m_entry->removeBills(dayOf(bill));
    m_entry.reset();
    administer(QStringLiteral("delete from kamar where idkamar = 'X7'"));
}

// Takes the report's own rows as the reference: each day of the month is read a second time
// through tagihanSelect, and both its count and its total must agree exactly.
void TestMonthIncome::eachDayEqualsItsReportTotal()
{
    Connection connection;
    openWindowConnection(connection);
    const std::vector<DayIncome> days = monthIncome(connection, 2033, 6);
    QCOMPARE(days.size(), std::size_t(30));
    Amount total;
    for (std::size_t i = 0; i < days.size(); ++i) {
        // Entry i must be day i + 1, which also proves that days without bills have an entry of
        // their own.
        QCOMPARE(days[i].day, First.addDays(qint64(i)));
        const RowSet rows = tagihanSelect(connection, days[i].day);
        QCOMPARE(days[i].bills, qint64(rows.rowCount()));
        QCOMPARE(days[i].total, reportTotal(laporanDataReportLayout(), rows));
        total += days[i].total;
    }
    // 1 June: 1,350,000 + nothing + 7 x 123,456.7891 exactly.
    QCOMPARE(days[0].total.toDecimalText(), QStringLiteral("2214197.5237"));
    // The 30th has a bill without a room: it counts as a bill but adds nothing to the income.
    QCOMPARE(days[29].bills, qint64(1));
    QCOMPARE(days[29].total, Amount());
    QCOMPARE(monthTotal(days), total);
    // Busiest goes by the number of bills, five on the 15th against two on the 16th, although the
    // 16th earns more.
    QCOMPARE(busiestDay(days)->day, Busiest);
    // August has no bills, so there is no busiest day to return.
    QVERIFY(!busiestDay(monthIncome(connection, 2033, 8)));
}

// Goes the way a clerk does: pick a day, open its report, then trigger "Bulanan" there. The day
// picked is the 15th, yet the window must stand on the 1st of that month.
void TestMonthIncome::monthWindowShowsTheDays()
{
    m_entry->picker("ListViewDTPicker")->setDate(Busiest);
    m_entry->click("LaporanCommand");
    ReportWindow *report = shownWindow<ReportWindow>();
    QVERIFY(report);
    report->findChild<QAction *>(QStringLiteral("Bulanan"))->trigger();
    // The month is read in the background, so its window can be checked once the answers are in.
    m_entry->waitForAnswers();
    MonthWindow *month = shownWindow<MonthWindow>();
    QVERIFY(month && month->isVisible());
    QCOMPARE(month->windowTitle(), QStringLiteral("Bulanan"));
    QCOMPARE(month->month(), First);

    const std::vector<DayIncome> &days = month->days();
    auto *chart = month->findChild<QChartView *>(QStringLiteral("MonthChart"))->chart();
    const auto *series = qobject_cast<QBarSeries *>(chart->series().value(0));
    QVERIFY(series);
    const QBarSet *bars = series->barSets().value(0);
    QCOMPARE(bars->count(), 30);
    auto *table = month->findChild<QTableWidget *>(QStringLiteral("MonthTable"));
    QCOMPARE(table->rowCount(), 30);
    for (int i = 0; i < 30; ++i) {
        const DayIncome &day = days[std::size_t(i)];
        // A bar stands as high as the day's exact total.
        QCOMPARE(bars->at(i), day.total.toDecimalText().toDouble());
        QCOMPARE(table->item(i, 1)->text(), QString::number(day.bills));
        QCOMPARE(table->item(i, 2)->text(), formatReportAmount(day.total));
    }
    const QString summary = month->findChild<QLabel *>(QStringLiteral("MonthSummary"))->text();
    QVERIFY2(summary.contains(QStringLiteral("Total Pendapatan Juni 2033: ") + formatReportAmount(monthTotal(days))),
             qPrintable(summary));
    // X7 for three nights is 370,370.3673, so the day's exact total ends in decimals that the
    // summary rounds away.
    QVERIFY2(summary.contains(QLatin1String("Hari tersibuk: Rabu, 15 Juni 2033, 5 tagihan, Rp2.720.370")),
             qPrintable(summary));

    // Exported the report's way: the page carries the same figures.
    const QList<QStringList> pages = exportedMonthPages(*month);
    QCOMPARE(pages.size(), 1);
    const QString text = pages[0].join(u'\n');
    QVERIFY2(text.contains(QStringLiteral("Total Pendapatan Juni 2033: ") + formatReportAmount(monthTotal(days))),
             qPrintable(text));
    QVERIFY2(text.contains(QLatin1String("Rabu, 15 Juni 2033 5 Rp2.720.370")), qPrintable(text));
    // A day with a bill but no income prints its count and Rp0, not a blank.
    QVERIFY2(text.contains(QLatin1String("Kamis, 30 Juni 2033 1 Rp0")), qPrintable(text));

    // The next month through its action: nothing there.
    month->findChild<QAction *>(QStringLiteral("NextMonth"))->trigger();
    m_entry->waitForAnswers();
    QCOMPARE(month->month(), QDate(2033, 7, 1));
    // July holds the bill listed as day 31, which June's figures left out. The days are asked of
    // the window again, since it now shows another month.
    QCOMPARE(month->days()[0].bills, qint64(1));
    QVERIFY(month->findChild<QLabel *>(QStringLiteral("MonthSummary"))
                ->text()
                .contains(QLatin1String("Hari tersibuk: Jumat, 1 Juli 2033")));
}

// Creates the application object that the widgets need before the tests run.
QTEST_MAIN(TestMonthIncome)
#include "tst_monthincome.moc"
