// "Laporan" and "Tutup Hari" while the database server answers nothing
// (stopped by SIGSTOP, as a hung server PC or a dropped link looks): the
// report window shows at once, paints, shows that it waits and says in its
// title that the server is silent, can be closed, and shows the day when the
// server answers again; a day asked for and overtaken by another never
// shows; a close is sent once and asks the clerk only once the day is read.
#include "entrywindow.h"
#include "eventloopgaps.h"
#include "frozenserver.h"
#include "projectscripts.h"
#include "shownwindow.h"

#include "close/closestatements.h"
#include "dailyreport/laporandatareport.h"
#include "dailyreport/reportoutputs.h"
#include "dailyreport/reportwindow.h"

#include <QAction>
#include <QtTest>

#include <memory>

namespace {
const QDate Day(2034, 5, 12), OtherDay(2034, 5, 13);
}  // namespace

class TestFrozenReport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void openingWhileFrozen_data();
    void openingWhileFrozen();
    void dayOvertakenWhileFrozenNeverShows();
    void closingTheDayWhileFrozenIsSentOnce();

private:
    // Presses "Laporan" on the day as the clerk does, without waiting for its answer.
    ReportWindow *pressReport(QDate day) const
    {
        m_entry->picker("ListViewDTPicker")->setDate(day);
        m_entry->press("LaporanCommand");
        return shownWindow<ReportWindow>();
    }
    static bool busy(const ReportWindow *report) { return report->cursor().shape() == Qt::BusyCursor; }
    static bool saysServerSilent(const ReportWindow *report)
    {
        return report->windowTitle().contains(QLatin1String("not answering"));
    }
    static QAction *closeDayAction(const ReportWindow *report)
    {
        return report->findChild<QAction *>(QStringLiteral("CloseDay"));
    }

    std::unique_ptr<EntryWindow> m_entry;
    std::unique_ptr<FrozenServer> m_server;
};

void TestFrozenReport::init()
{
    m_server = std::make_unique<FrozenServer>();
    m_entry = std::make_unique<EntryWindow>(attachReport);
    for (const QDate day : {Day, OtherDay})
        m_entry->removeBills(day);
    m_entry->addBill(QStringLiteral("R1"), Day, QStringLiteral("Rina"), QStringLiteral("101"), QStringLiteral("2"));
    m_entry->addBill(QStringLiteral("R2"), OtherDay, QStringLiteral("Rudi"), QStringLiteral("101"),
                     QStringLiteral("1"));
}

void TestFrozenReport::cleanup()
{
    m_server.reset();  // thawed, whatever the test's outcome
    m_entry->waitForAnswers();
    QCOMPARE(m_entry->failures.take(), QStringList());
    m_entry.reset();
    openEveryDayAndAdminister(QStringLiteral("delete from bill where tanggalcekout in ('%1', '%2'); "
                                             "delete from segel where tanggalcekout in ('%1', '%2')")
                                  .arg(Day.toString(Qt::ISODate), OtherDay.toString(Qt::ISODate)));
}

void TestFrozenReport::openingWhileFrozen_data()
{
    QTest::addColumn<bool>("closedBefore");  // the clerk closed the report window after its last day
    QTest::addColumn<bool>("leftOpen");      // or closed while the server is frozen
    QTest::newRow("window open on another day, left open") << false << true;
    QTest::newRow("window open on another day, closed while frozen") << false << false;
    QTest::newRow("window closed before, left open") << true << true;
    QTest::newRow("window closed before, closed while frozen") << true << false;
}

void TestFrozenReport::openingWhileFrozen()
{
    QFETCH(bool, closedBefore);
    QFETCH(bool, leftOpen);
    // The report's connection is opened while the server answers, as it is
    // once the report has been open: the login has a shorter limit of its own.
    pressReport(OtherDay);
    m_entry->waitForAnswers();
    if (closedBefore)
        shownWindow<ReportWindow>()->close();
    m_server->freeze();

    EventLoopGaps gaps;
    ReportWindow *report = pressReport(Day);
    QVERIFY(report && QTest::qWaitForWindowExposed(report));
    QVERIFY(busy(report));
    QTRY_VERIFY_WITH_TIMEOUT(saysServerSilent(report), 6000);
    QVERIFY2(gaps.largestMilliseconds() < 200, qPrintable(QString::number(gaps.largestMilliseconds())));
    QCOMPARE(report->day(), OtherDay);  // what it showed, until the day asked for is read
    if (!leftOpen) {
        QVERIFY(report->close());
        QVERIFY(!report->isVisible());
    }

    m_server->thaw();
    m_entry->waitForAnswers();
    QCOMPARE(report->isVisible(), leftOpen);
    QCOMPARE(report->day(), Day);
    QCOMPARE(report->pageCount(), 1);
    QVERIFY(!saysServerSilent(report));
    QCOMPARE(report->windowTitle(), QStringLiteral("Laporan Pendapatan Harian"));
    QVERIFY(!busy(report));
    QCOMPARE(m_entry->failures.take(), QStringList());
}

void TestFrozenReport::dayOvertakenWhileFrozenNeverShows()
{
    ReportWindow *report = pressReport(Day);
    m_entry->waitForAnswers();
    QVector<QDate> shown;  // every day the window shows on the way
    connect(&report->outputs(), &ReportOutputs::noticeChanged, this, [&] { shown << report->day(); });

    m_server->freeze();
    pressReport(OtherDay);
    pressReport(Day);
    pressReport(OtherDay);
    m_server->thaw();
    m_entry->waitForAnswers();
    QCOMPARE(report->day(), OtherDay);
    QCOMPARE(shown.count(Day), 0);
    QCOMPARE(m_entry->failures.take(), QStringList());
}

void TestFrozenReport::closingTheDayWhileFrozenIsSentOnce()
{
    ReportWindow *report = pressReport(Day);
    m_entry->waitForAnswers();
    QVERIFY(closeDayAction(report)->isEnabled());

    m_server->freeze();
    m_entry->failures.answerQuestions(QMessageBox::Yes);
    closeDayAction(report)->trigger();
    QVERIFY(!closeDayAction(report)->isEnabled());
    QVERIFY(busy(report));
    closeDayAction(report)->trigger();  // disabled: nothing happens
    QTRY_VERIFY_WITH_TIMEOUT(saysServerSilent(report), 6000);
    QCOMPARE(m_entry->failures.takeQuestions(), QStringList());  // not asked before the day is read

    m_server->thaw();
    m_entry->waitForAnswers();
    QCOMPARE(m_entry->failures.takeQuestions().size(), 1);
    const std::optional<DayClosing> close = latestDayClosing(m_entry->database, Day);
    QVERIFY(close && close->closed);
    QCOMPARE(close->bills, qint64(1));
    ResultSet closes = m_entry->database.query(
        QStringLiteral("select count(*) as n from tutuphari where tanggalcekout = ? and tindakan = 'close'"),
        {Day.toString(Qt::ISODate)});
    QVERIFY(closes.next());
    QCOMPARE(*closes.value(u"n").text, QStringLiteral("1"));
    while (closes.next()) {}
    QVERIFY2(report->closedNotice().startsWith(QLatin1String("This day is closed")),
             qPrintable(report->closedNotice()));
    QVERIFY(!closeDayAction(report)->isEnabled());
    QVERIFY(!saysServerSilent(report));
    QVERIFY(!busy(report));
    QCOMPARE(m_entry->failures.take(), QStringList());
}

QTEST_MAIN(TestFrozenReport)
#include "tst_frozenreport.moc"
