// A database server that goes away and comes back while the program is open:
// reads are retried once on a new connection, a change is sent exactly once
// or reported as of unknown outcome, and the window and the report go on.
#include "entrywindow.h"
#include "thrownfailure.h"

#include "dailyreport/laporandatareport.h"
#include "dailyreport/reportwindow.h"
#include "failure/failure.h"

#include <QtConcurrent/QtConcurrentRun>
#include <QtTest>

#include <optional>

namespace {
// Takes the database server down, restarts it or cuts a connection with the project's script, and
// checks what a Connection that was already open does next. Tests first use their connection while
// the server answers, so that the later call meets a dead one. The tests write on one date, and
// cleanup brings the server up and empties that date after each of them, so they can rely on
// starting with no bills.
const QDate Day(2031, 7, 1);
const QString CountDay = QStringLiteral("select count(*) as n from bill where tanggalcekout = ?");

// A count gives one row even when no bill matches, so next() is not checked; a read that fails
// throws out of this function instead.
QString count(Connection &connection)
{
    ResultSet rows = connection.query(CountDay, {Day.toString(Qt::ISODate)});
    rows.next();
    return *rows.value(u"n").text;
}
}  // namespace

class TestReconnect : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void readsGoOnAfterARestart();
    void changeAfterARestartIsWrittenOnce();
    void serverDownIsShownUntilItIsBack();
    void changeCutOffMidwayIsReportedNotRepeated();
    void windowAndReportGoOnAfterARestart();
};

void TestReconnect::cleanup()
{
    // The server is started before anything else, because a test that failed between stop and
    // start leaves it down and the delete below needs it.
    runDatabaseScript({QStringLiteral("start")});
    Connection connection;
    connection.open(WisnaraConnectionString);
    connection.execute(QStringLiteral("delete from bill where tanggalcekout = ?"), {Day.toString(Qt::ISODate)});
}

void TestReconnect::readsGoOnAfterARestart()
{
    Connection connection;
    connection.open(WisnaraConnectionString);
    // Besides showing that the day is empty, this read makes sure the connection worked before the
    // restart.
    QCOMPARE(count(connection), QStringLiteral("0"));
    runDatabaseScript({QStringLiteral("restart")});
    QCOMPARE(count(connection), QStringLiteral("0"));
    runDatabaseScript({QStringLiteral("restart")});
    // The second restart is met by a procedure call instead of a plain query, so both ways of
    // reading have to recover. The four rows belong to the test database, not to this test.
    QCOMPARE(connection.callWithDate(QStringLiteral("{ CALL tagihan_select( ?) }"), QDate(2012, 10, 29)).rowCount(),
             std::size_t(4));
}

void TestReconnect::changeAfterARestartIsWrittenOnce()
{
    Connection connection;
    connection.open(WisnaraConnectionString);
    QCOMPARE(count(connection), QStringLiteral("0"));
    runDatabaseScript({QStringLiteral("restart")});
    // One affected row and a count of 1 afterwards belong together: the first shows that the
    // insert reached the server, the second that it was not sent twice.
    QCOMPARE(connection.execute(QStringLiteral("insert into bill values (?, ?, 'Tamu', '101', '1')"),
                                {QStringLiteral("R1"), Day.toString(Qt::ISODate)}),
             1);
    QCOMPARE(count(connection), QStringLiteral("1"));
}

void TestReconnect::serverDownIsShownUntilItIsBack()
{
    Connection connection;
    connection.open(WisnaraConnectionString);
    runDatabaseScript({QStringLiteral("stop")});
    for (int attempt = 0; attempt < 2; ++attempt) {  // each action tries again, and fails again
        const std::optional<Failure> failure = thrownFailure([&] { count(connection); });
        QVERIFY2(failure, "read from a server that is down");
        // SQLSTATE class 08 stands for connection exceptions, so an error of another kind, such as
        // bad SQL, does not pass for a server that is down.
        QVERIFY2(failure->number() == 2002 || failure->sqlState().startsWith(QLatin1String("08")),
                 qPrintable(failure->description()));
    }
    runDatabaseScript({QStringLiteral("start")});
    // The same Connection object that failed twice must work again without being reopened by its
    // user.
    QCOMPARE(count(connection), QStringLiteral("0"));
}

void TestReconnect::changeCutOffMidwayIsReportedNotRepeated()
{
    Connection connection;
    connection.open(WisnaraConnectionString);
    connection.execute(QStringLiteral("insert into bill values (?, ?, 'Tamu', '101', '1')"),
                       {QStringLiteral("R1"), Day.toString(Qt::ISODate)});
    // The change runs in a worker; once the server is executing it, its
    // connection is cut: the cut falls inside the change every time.
    QFuture<std::optional<Failure>> change = QtConcurrent::run([&connection] {
        // The failure is caught inside the worker and handed over as the result. Until
        // waitForFinished returns, the connection belongs to the worker and this thread must not
        // use it.
        return thrownFailure([&] {
            // The sleep keeps the statement running long enough to be found and killed. An update
            // that went through would leave more than the one night stored above.
            connection.execute(QStringLiteral("update bill set lamainap = lamainap + 1 + sleep(10) where noktp = ? "
                                              "and tanggalcekout = ?"),
                               {QStringLiteral("R1"), Day.toString(Qt::ISODate)});
        });
    });
    const auto runningChange = [] {
        // The pattern is anchored at the start of the statement, so this query, which holds the
        // same text but begins with select, does not find itself.
        return runDatabaseScript({QStringLiteral("sql"), QStringLiteral("-N"), QStringLiteral("-e"),
                                  QStringLiteral("select id from information_schema.processlist "
                                                 "where info like 'update bill set lamainap = lamainap + 1 + sleep%'")})
            .trimmed();
    };
    QByteArray id;
    // Polls until the server lists the update, as the worker may not have sent it yet; id keeps
    // what the last poll read.
    QTRY_VERIFY_WITH_TIMEOUT(!(id = runningChange()).isEmpty(), 30000);
    administer(QStringLiteral("kill connection ") + QString::fromLatin1(id));
    change.waitForFinished();
    const std::optional<Failure> failure = change.result();
    QVERIFY2(failure, "a change cut off midway passed as done");
    QVERIFY2(failure->description().contains(QLatin1String("not known")), qPrintable(failure->description()));

    // The read goes through the Connection whose server side was just killed, so it also shows
    // that an unknown outcome does not leave the object unusable.
    ResultSet rows = connection.query(QStringLiteral("select lamainap from bill where noktp = ? and tanggalcekout = ?"),
                                      {QStringLiteral("R1"), Day.toString(Qt::ISODate)});
    QVERIFY(rows.next());
    QCOMPARE(*rows.value(u"lamainap").text, QStringLiteral("1"));  // rolled back, and not sent again
}

void TestReconnect::windowAndReportGoOnAfterARestart()
{
    EntryWindow entry(attachReport);
    entry.picker("ListViewDTPicker")->setDate(Day);
    entry.click("LaporanCommand");  // the report's own connection opens now
    runDatabaseScript({QStringLiteral("restart")});

    entry.type("KtpText", QStringLiteral("R2"));
    entry.type("NamaTamuText", QStringLiteral("Setelah restart"));
    entry.type("KodeKamarText", QStringLiteral("201"));
    // The room's name is looked up in the database, so this is the entry window's first read after
    // the restart.
    QCOMPARE(entry.caption("KamarLabel"), QStringLiteral("Superior Double"));
    entry.type("LamaInapText", QStringLiteral("2"));
    entry.picker("CheckOutDTPicker")->setDate(Day);
    entry.click("SimpanCommand");
    QCOMPARE(entry.storedBills(Day), QStringList{QStringLiteral("R2|Setelah restart|201|2")});
    QCOMPARE(entry.rows().size(), 2);

    runDatabaseScript({QStringLiteral("restart")});
    entry.click("LaporanCommand");
    QCOMPARE(entry.failures.take(), QStringList());
    ReportWindow *report = nullptr;
    // topLevelWidgets also lists hidden windows, hence the check for visibility after the search.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<ReportWindow *>(widget))
            report = window;
    }
    QVERIFY(report && report->isVisible());
    QCOMPARE(report->pageCount(), 1);
}

QTEST_MAIN(TestReconnect)
#include "tst_reconnect.moc"
