// Closing the day against the real test database: every change of a closed
// day's bills is refused by the server with 45010 and the day's name, from
// the program's connection, the MariaDB client, isql and the administrator's
// client alike, before and after the server restarts, with nothing changed
// and no trail row; a close racing saves counts exactly the saves that
// landed; a close the server dies in the middle of leaves the day open; only
// a manager reopens, with a reason, and a second close records the day as it
// is then.
#include "failurenumber.h"
#include "projectscripts.h"
#include "thrownfailure.h"

#include "bandreport/reportcolumns.h"
#include "bandreport/reportlayout.h"
#include "close/closestatements.h"
#include "dailyreport/laporandataenvironment.h"
#include "dailyreport/laporanlayout.h"
#include "db/connection.h"
#include "db/desk.h"
#include "entry/entrystatements.h"
#include "failure/failure.h"
#include "seal/reportseal.h"

#include <QTemporaryFile>
#include <QtTest>

#include <algorithm>
#include <array>
#include <atomic>
#include <functional>
#include <latch>
#include <optional>
#include <thread>

#include <signal.h>

namespace {
// The tests own the bills of these three dates: cleanup() deletes whatever is left on them. The
// date of Day is also spelled out in DayClosed, in the refusal of a close held up, and in the SQL
// of closesAndReopeningsCannotBeRewritten_data, so they all have to change together.
const QDate Day(2032, 4, 1);
const QDate OtherDay(2032, 4, 2);
const QDate RaceDay(2032, 5, 9);
const QString DayClosed = QStringLiteral("Hari 1 April 2032 sudah ditutup");
// Takes its five values in the order of the column list: guest key, checkout date, name, room and
// nights.
const QString InsertBill = QStringLiteral(
    "insert into bill (noktp, tanggalcekout, namatamu, idkamar, lamainap)values (?, ?, ?, ?, ?)");

// Gives 2032-04-01 for Day, in a form that serves both as a bound value and pasted between quotes
// into SQL text.
QString sqlDay(QDate day)
{
    return day.toString(Qt::ISODate);
}

// The desk given here is the one that the records of closing and reopening are later compared
// with.
Connection::Options deskOptions()
{
    Connection::Options options;
    options.desk = thisDesk();
    return options;
}

// Every bill of the two days, "noktp|tanggalcekout|namatamu|idkamar|lamainap", in key order.
QStringList billsOfTheDays(Connection &connection)
{
    // A snapshot to compare before and after a refused change. The fixed order makes two lists of
    // the same bills equal, and Null is written out so that the bill without a room differs from
    // one with an empty room.
    ResultSet rows = connection.query(
        QStringLiteral("select noktp, tanggalcekout, namatamu, idkamar, lamainap from bill "
                       "where tanggalcekout in (?, ?) order by noktp, tanggalcekout"),
        {sqlDay(Day), sqlDay(OtherDay)});
    QStringList result;
    while (rows.next()) {
        QStringList fields;
        for (int column = 0; column < 5; ++column)
            fields << rows.value(column).text.value_or(QStringLiteral("<null>"));
        result << fields.join(u'|');
    }
    return result;
}

// The trail's row count and last id.
QString trail(Connection &connection)
{
    // The count and the last id together also show a trail whose rows were replaced by as many
    // others. An empty trail gives 0/0, since coalesce stands in for the Null that max returns
    // there.
    ResultSet rows = connection.query(
        QStringLiteral("select count(*) as n, coalesce(max(idriwayat), 0) as last from riwayat"), {});
    rows.next();
    return *rows.value(u"n").text + u'/' + *rows.value(u"last").text;
}

qint64 billCount(Connection &connection, QDate day)
{
    // A count without grouping gives one row even when no bill matches, so next() is called to
    // reach it and its result is not needed.
    ResultSet rows = connection.query(QStringLiteral("select count(*) as n from bill where tanggalcekout = ?"),
                                      {sqlDay(day)});
    rows.next();
    return rows.value(u"n").text->toLongLong();
}

// The day's total as the printed report adds it up.
Amount reportTotalOf(Connection &connection, QDate day)
{
    // Adds up the bills as they stand now, through the report's own layout and query, to compare
    // with the total that the close recorded.
    return reportTotal(laporanDataReportLayout(), tagihanSelect(connection, day));
}

// Every field of the day's report rows, a line per bill.
QString reportRowsText(Connection &connection, QDate day)
{
    const RowSet rows = tagihanSelect(connection, day);
    QStringList lines;
    for (std::size_t row = 0; row < rows.rowCount(); ++row) {
        QStringList fields;
        for (int column = 0; column < int(rows.columns().size()); ++column)
            fields << rows.value(row, column).text.value_or(QStringLiteral("<null>"));
        lines << fields.join(u'|');
    }
    return lines.join(u'\n');
}

// Starts the MariaDB client running SQL as the program's account, its
// password in `options`, a file of the test's own (never on the command
// line), which must outlive the client.
void startProgramAccountClient(QProcess &client, QTemporaryFile &options, const QString &sql)
{
    // Opening creates the file on disk, and only then does it have the name passed to the client
    // below.
    if (!options.open())
        qFatal("no temporary file");
    options.write("[client]\npassword=" + runDatabaseScript({QStringLiteral("password")}).trimmed() + '\n');
    // The client is another process and reads the file from disk, so what is still in the buffer
    // has to be written out before it starts.
    options.flush();
    const QString socket = QString::fromLocal8Bit(runDatabaseScript({QStringLiteral("socket")}).trimmed());
    // Refusals are printed on the error output. Merged, they are found by the same readAll() as
    // ordinary output.
    client.setProcessChannelMode(QProcess::MergedChannels);
    // The client accepts --defaults-file only as its first option.
    client.start(QStringLiteral("mariadb"),
                 {QStringLiteral("--defaults-file=") + options.fileName(), QStringLiteral("--socket=") + socket,
                  QStringLiteral("--user=frontdesk"), QStringLiteral("hotel_test"), QStringLiteral("-e"), sql});
}

// Runs SQL through the MariaDB client as the program's account; its output
// and error output.
QString programAccountClient(const QString &sql)
{
    // Declared before the client so that it is destroyed after it; the file is removed when its
    // object goes.
    QTemporaryFile options;
    QProcess client;
    startProgramAccountClient(client, options, sql);
    client.waitForFinished(60000);
    return QString::fromUtf8(client.readAll());
}

// Runs SQL through isql on the data source "wisnara" (the test's ODBCINI);
// its output.
QString isqlClient(const QString &sql)
{
    QProcess client;
    client.setProcessChannelMode(QProcess::MergedChannels);
    client.start(QStringLiteral("isql"), {QStringLiteral("-v"), QStringLiteral("-b"), QStringLiteral("wisnara")});
    // The line end finishes the statement, and closing the channel tells isql that no more input
    // follows, so that it exits instead of waiting.
    client.write(sql.toUtf8() + '\n');
    client.closeWriteChannel();
    client.waitForFinished(60000);
    return QString::fromUtf8(client.readAll());
}

// The administrator's client (scripts/db sql) on the test database; its output.
QString administratorClient(const QString &sql)
{
    // A refused statement does not end the test here: its error text is part of the output, which
    // the callers search for the expected number.
    return runScript(QStringLiteral("db"),
                     {QStringLiteral("sql"), QStringLiteral("hotel_test"), QStringLiteral("-e"), sql})
        .output;
}

// What the administrator's client reads (the first column of a one-row
// answer, say), without column names; a failure ends the test.
QByteArray administratorReads(const QString &sql)
{
    return runDatabaseScript(
               {QStringLiteral("sql"), QStringLiteral("hotel_test"), QStringLiteral("-N"), QStringLiteral("-e"), sql})
        .trimmed();
}
}  // namespace

class TestCloseDay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void changeOfAClosedDayIsRefused_data();
    void changeOfAClosedDayIsRefused();
    void otherClientsAreRefusedToo_data();
    void otherClientsAreRefusedToo();
    void closeRecordsTheReportsCountAndTotal();
    void lockHoldsAfterTheServerRestarts();
    void upgradeDerivesTheClosedDaysFromTheRecord_data();
    void upgradeDerivesTheClosedDaysFromTheRecord();
    void closesAndReopeningsCannotBeRewritten_data();
    void closesAndReopeningsCannotBeRewritten();
    void onlyAManagerReopensWithAReason();
    void reasonThatShowsNothingIsRefused_data();
    void reasonThatShowsNothingIsRefused();
    void reopenedDayTakesChangesAndClosesAgain();
    void sealOfAnotherStateOfTheDayIsRefused();
    void closeWritesItsOwnSealOrNone();
    void closeRacingSavesCountsExactlyTheSavesThatLanded_data();
    void closeRacingSavesCountsExactlyTheSavesThatLanded();
    void closeCutOffByAServerCrashLeavesTheDayOpen();
    void twoDesksClosingOrReopeningAtOnce();
    void closeHeldUpByAPreparedXaTransactionNamesIt_data();
    void closeHeldUpByAPreparedXaTransactionNamesIt();
    void closeHeldUpByALongTransactionNamesItsAccount_data();
    void closeHeldUpByALongTransactionNamesItsAccount();

private:
    void closeTheDayWithBills();

    // Opened once and kept for all the tests, including those that restart or kill the server; the
    // next statement after that connects again. Session settings changed on it would last into
    // later tests.
    Connection m_program;
    // True while the program's account has the manager role, so that cleanup() takes the role away
    // again when a test stopped halfway.
    bool m_managerAdded = false;
};

void TestCloseDay::initTestCase()
{
    m_program.open(WisnaraConnectionString, deskOptions());
}

void TestCloseDay::init()
{
    // Three bills on Day and one on OtherDay. Room 201 costs 450000 a night and room 101 costs
    // 250000, so Day comes to 3 x 450000 + 2 x 250000 = 1850000. K3 has no room: it counts as a
    // bill and adds nothing to the total.
    administer(QStringLiteral("insert into bill values ('K1', '%1', 'Budi', '201', 3), ('K2', '%1', 'Sari', '101', 2), "
                              "('K3', '%1', 'Tanpa Kamar', null, 1), ('K8', '%2', 'Bayu', '101', 1)")
                   .arg(sqlDay(Day), sqlDay(OtherDay)));
}

void TestCloseDay::cleanup()
{
    // Runs after failed tests too. With the role left in place, the tests that expect the
    // program's account to be refused a reopening would fail.
    if (m_managerAdded) {
        runDatabaseScript({QStringLiteral("remove-manager"), QStringLiteral("frontdesk")});
        m_managerAdded = false;
    }
    // The days have to be opened first, since the server refuses to delete the bills of a closed
    // day, to the administrator as well.
    openEveryDayAndAdminister(QStringLiteral("delete from bill where tanggalcekout in ('%1', '%2', '%3')")
                                  .arg(sqlDay(Day), sqlDay(OtherDay), sqlDay(RaceDay)));
}

void TestCloseDay::closeTheDayWithBills()
{
    // Closes without a seal. OtherDay stays open, so the tests can show that the lock holds for
    // the one day only.
    closeDay(m_program, Day, std::nullopt);
}

// Covers the ways a statement can touch a closed day: by inserting, changing, moving in either
// direction, deleting one bill or all, and replacing.
void TestCloseDay::changeOfAClosedDayIsRefused_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QStringList>("values");
    const QString day = sqlDay(Day);
    const QString other = sqlDay(OtherDay);
    QTest::newRow("a new bill slips into the closed day")
        << InsertBill
        << QStringList{QStringLiteral("K9"), day, QStringLiteral("Baru"), QStringLiteral("101"), QStringLiteral("1")};
    QTest::newRow("a name corrected within the closed day")
        << QStringLiteral("update bill set namatamu = ? where noktp = ? and tanggalcekout = ?")
        << QStringList{QStringLiteral("Budiman"), QStringLiteral("K1"), day};
    QTest::newRow("nights raised within the closed day")
        << QStringLiteral("update bill set idkamar = ?, lamainap = ? where noktp = ? and tanggalcekout = ?")
        << QStringList{QStringLiteral("S1"), QStringLiteral("9"), QStringLiteral("K2"), day};
    // The bill's old date is open and only its new one is closed, so a check of the old date alone
    // would let this through.
    QTest::newRow("a bill of another day moved into the closed day")
        << QStringLiteral("update bill set tanggalcekout = ? where noktp = ? and tanggalcekout = ?")
        << QStringList{day, QStringLiteral("K8"), other};
    // The reverse case: only the old date is closed, so a check of the new date alone would miss
    // it.
    QTest::newRow("a bill moved out of the closed day")
        << QStringLiteral("update bill set tanggalcekout = ? where noktp = ? and tanggalcekout = ?")
        << QStringList{other, QStringLiteral("K2"), day};
    QTest::newRow("a bill of the closed day deleted")
        << QStringLiteral("delete from bill where noktp = ? and tanggalcekout = ?")
        << QStringList{QStringLiteral("K2"), day};
    QTest::newRow("the whole closed day deleted")
        << QStringLiteral("delete from bill where tanggalcekout = ?") << QStringList{day};
    // K1 exists on this day already, so replace removes that bill before it inserts the new one.
    QTest::newRow("replace's hidden delete of a closed day's bill")
        << QStringLiteral("replace into bill values (?, ?, ?, ?, ?)")
        << QStringList{QStringLiteral("K1"), day, QStringLiteral("Ganti"), QStringLiteral("101"), QStringLiteral("1")};
    QTest::newRow("an update that only names the closed day's bill")
        << QStringLiteral("update bill set lamainap = lamainap + 0, namatamu = concat(namatamu, ?) "
                          "where tanggalcekout = ?")
        << QStringList{QStringLiteral("."), day};
}

void TestCloseDay::changeOfAClosedDayIsRefused()
{
    QFETCH(QString, sql);
    QFETCH(QStringList, values);
    closeTheDayWithBills();
    // Both snapshots are taken after the close and just before the attempt, so that a difference
    // can only come from the refused statement.
    const QStringList bills = billsOfTheDays(m_program);
    const QString trailBefore = trail(m_program);
    // The statement goes out as it is, without any check by the program, so the refusal comes from
    // the server.
    const std::optional<Failure> failure = thrownFailure([&] { m_program.execute(sql, values); });
    QVERIFY2(failure, "the change of the closed day went through");
    QCOMPARE(failure->number(), FailureNumber::DayClosed);
    // Only the end is compared, since the description may carry text in front of the server's
    // message.
    QVERIFY2(failure->description().endsWith(DayClosed), qPrintable(failure->description()));
    // The SQLSTATE is the general one for errors raised in SQL. The number tells this refusal from
    // the others.
    QCOMPARE(failure->sqlState(), QStringLiteral("45000"));
    QCOMPARE(billsOfTheDays(m_program), bills);
    QCOMPARE(trail(m_program), trailBefore);
    // The open day beside it still takes changes.
    m_program.execute(QStringLiteral("update bill set namatamu = ? where noktp = ? and tanggalcekout = ?"),
                      {QStringLiteral("Bayu Lain"), QStringLiteral("K8"), sqlDay(OtherDay)});
}

// Five changes through three clients make fifteen rows. Each client prints a refusal in its own
// way, so the row carries the pieces of text to look for.
void TestCloseDay::otherClientsAreRefusedToo_data()
{
    QTest::addColumn<QString>("client");  // "mariadb", "isql" or "administrator"
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QStringList>("refusal");  // what the client prints of the refusal
    const QString day = sqlDay(Day);
    const QString other = sqlDay(OtherDay);
    const QStringList numbered{QStringLiteral("ERROR 45010 (45000) at line 1: ") + DayClosed};
    // isql shows the SQLSTATE and the text, not the number.
    const QStringList odbc{QStringLiteral("[45000]"), DayClosed};
    // The %1 is the closed day in every statement and %2 the open one. The update into the day
    // sets %1 where %2 stands, and the update out of it does the reverse.
    const QList<std::pair<const char *, QString>> changes{
        {"insert", QStringLiteral("insert into bill values ('K9', '%1', 'Baru', '101', 1)").arg(day)},
        {"update within", QStringLiteral("update bill set lamainap = 7 where tanggalcekout = '%1'").arg(day)},
        {"update into",
         QStringLiteral("update bill set tanggalcekout = '%1' where tanggalcekout = '%2'").arg(day, other)},
        {"update out of",
         QStringLiteral("update bill set tanggalcekout = '%2' where noktp = 'K2' and tanggalcekout = '%1'")
             .arg(day, other)},
        {"delete", QStringLiteral("delete from bill where tanggalcekout = '%1'").arg(day)},
    };
    for (const auto &[name, sql] : changes) {
        QTest::addRow("MariaDB client as the program's account: %s", name)
            << QStringLiteral("mariadb") << sql << numbered;
        QTest::addRow("isql on wisnara: %s", name) << QStringLiteral("isql") << sql << odbc;
        QTest::addRow("administrator's client: %s", name) << QStringLiteral("administrator") << sql << numbered;
    }
}

void TestCloseDay::otherClientsAreRefusedToo()
{
    QFETCH(QString, client);
    QFETCH(QString, sql);
    QFETCH(QStringList, refusal);
    closeTheDayWithBills();
    const QStringList bills = billsOfTheDays(m_program);
    const QString trailBefore = trail(m_program);
    QString output;
    if (client == QLatin1String("mariadb"))
        output = programAccountClient(sql);
    else if (client == QLatin1String("isql"))
        output = isqlClient(sql);
    else
        output = administratorClient(sql);
    // Each piece is looked for by itself, because isql prints other text between the SQLSTATE and
    // the message.
    for (const QString &piece : refusal)
        QVERIFY2(output.contains(piece), qPrintable(output));
    // Read through the program's own connection, so the result does not rest on what the other
    // client claims to have done.
    QCOMPARE(billsOfTheDays(m_program), bills);
    QCOMPARE(trail(m_program), trailBefore);
}

void TestCloseDay::closeRecordsTheReportsCountAndTotal()
{
    // A rate with ten-thousandths, so that the total is checked to the last digit.
    administer(QStringLiteral("insert into kamar values ('T9', 'Uji Tutup', 123456.7891) "
                              "on duplicate key update tarif = 123456.7891; "
                              "insert into bill values ('K4', '%1', 'Pecahan', 'T9', 3)")
                   .arg(sqlDay(Day)));
    // Taken from the server's clock, the same that stamps the close, and written to the
    // microsecond with fixed widths, so that comparing the two texts below compares the times. The
    // lambda ends the result set before the close is sent.
    const QString start = [this] {
        ResultSet rows = m_program.query(QStringLiteral("select date_format(now(6), '%Y-%m-%d %H:%i:%s.%f') as t"), {});
        rows.next();
        return *rows.value(u"t").text;
    }();
    closeDay(m_program, Day, std::nullopt);
    const std::vector<DayClosing> closings = readDayClosings(m_program, Day);
    // Checked before front(), which needs at least one element.
    QCOMPARE(closings.size(), std::size_t(1));
    const DayClosing &close = closings.front();
    QVERIFY(close.closed);
    QCOMPARE(close.day, Day);
    // K1 to K3 and K4. The bill without a room is counted although it adds nothing to the total:
    // 1350000 + 500000 + 3 x 123456.7891 = 2220370.3673.
    QCOMPARE(close.bills, qint64(4));
    QCOMPARE(close.bills, billCount(m_program, Day));
    QCOMPARE(close.total.toDecimalText(), reportTotalOf(m_program, Day).toDecimalText());
    QCOMPARE(close.total.toDecimalText(), QStringLiteral("2220370.3673"));  // 1350000 + 500000 + 370370.3673
    QCOMPARE(close.account, QStringLiteral("frontdesk@localhost"));
    QCOMPARE(close.desk, std::optional(thisDesk()));
    QVERIFY2(start <= close.time, qPrintable(start + u' ' + close.time));
    // No seal was handed to closeDay, so the record names none.
    QVERIFY(!close.seal);
    QCOMPARE(latestDayClosing(m_program, Day)->id, close.id);
    QVERIFY(!latestDayClosing(m_program, OtherDay));
    // Both calls get the same two days and must divide them: the closed one in the first list, the
    // open one with a bill in the second. The last day belongs to the range.
    QCOMPARE(closedDays(m_program, Day, OtherDay), std::vector<QDate>{Day});
    QCOMPARE(openDaysWithBills(m_program, Day, OtherDay), std::vector<QDate>{OtherDay});
    // A second close of the closed day is refused and records nothing.
    QCOMPARE(failureOf(m_program, QStringLiteral("{ CALL tutuphari_tutup(?, NULL) }"), {sqlDay(Day)}),
             FailureNumber::DayClosedAlready);
    // Still the first record alone.
    QCOMPARE(readDayClosings(m_program, Day).size(), std::size_t(1));
    // The common cleanup does not know room T9, so it is removed here, after the bill that uses
    // it. Should an earlier check fail, the room stays, and the insert at the top copes with that
    // by updating the rate.
    openEveryDayAndAdminister(QStringLiteral("delete from bill where noktp = 'K4'; "
                                             "delete from kamar where idkamar = 'T9'"));
}

void TestCloseDay::lockHoldsAfterTheServerRestarts()
{
    closeTheDayWithBills();
    // Taken before the restart, so that the comparison at the end also shows that the restart
    // itself lost no bill.
    const QStringList bills = billsOfTheDays(m_program);
    runDatabaseScript({QStringLiteral("restart")});
    // The program's connection finds itself cut off and connects again.
    QCOMPARE(failureOf(m_program, QStringLiteral("delete from bill where tanggalcekout = ?"), {sqlDay(Day)}),
             FailureNumber::DayClosed);
    // A second client that connects only after the restart meets the same lock, so it does not
    // hang on any session from before.
    QVERIFY(
        programAccountClient(QStringLiteral("update bill set lamainap = 5 where tanggalcekout = '%1'").arg(sqlDay(Day)))
            .contains(QStringLiteral("ERROR 45010 (45000)")));
    QCOMPARE(billsOfTheDays(m_program), bills);
}

// The days closed now are derived again from the record of closes whenever
// the database is brought up to date: from a version that had no such table,
// and where the administrator changed it by hand.
void TestCloseDay::upgradeDerivesTheClosedDaysFromTheRecord_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("earlier version") << QStringLiteral(
        "drop trigger tutuphari_hariditutup; drop function tutuphari_ditutup; drop table hariditutup");
    QTest::newRow("emptied by hand") << QStringLiteral("delete from hariditutup");
    QTest::newRow("reopened day put back by hand")
        << QStringLiteral("insert into hariditutup (tanggalcekout, penolakan) values ('%1', 'Hari ditutup tangan')")
               .arg(sqlDay(OtherDay));
}

void TestCloseDay::upgradeDerivesTheClosedDaysFromTheRecord()
{
    QFETCH(QString, change);
    closeTheDayWithBills();
    closeDay(m_program, OtherDay, std::nullopt);
    administer(QStringLiteral("call tutuphari_buka('%1', 'Salah kamar')").arg(sqlDay(OtherDay)));
    administer(change);

    // Then the program's rights, as the set-up grants them (sql/account.sql):
    // a function made anew has none.
    administer(QStringLiteral("source " FRONTDESK_SOURCE_DIR "/sql/tutuphari.sql; "
                              "grant execute on function tutuphari_ditutup to frontdesk@localhost"));
    QCOMPARE(failureOf(m_program, QStringLiteral("delete from bill where tanggalcekout = ?"), {sqlDay(Day)}),
             FailureNumber::DayClosed);
    QCOMPARE(failureOf(m_program, QStringLiteral("update bill set lamainap = 2 where tanggalcekout = ?"),
                       {sqlDay(OtherDay)}),
             qint64(0));
}

void TestCloseDay::closesAndReopeningsCannotBeRewritten_data()
{
    QTest::addColumn<bool>("byAdministrator");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<qint64>("refusal");
    QTest::newRow("program rewrites a close's total")
        << false << QStringLiteral("update tutuphari set total = 0") << qint64(1142);
    QTest::newRow("program erases a close") << false << QStringLiteral("delete from tutuphari") << qint64(1142);
    QTest::newRow("program forges a reopening")
        << false
        << QStringLiteral(
               "insert into tutuphari (tanggalcekout, tindakan, alasan) values ('2032-04-01', 'reopen', 'x')")
        << qint64(1142);
    QTest::newRow("program opens the day in the days closed now")
        << false << QStringLiteral("delete from hariditutup") << qint64(1142);
    QTest::newRow("program closes a day in the days closed now")
        << false << QStringLiteral("insert into hariditutup values ('2032-04-01', 'x')") << qint64(1142);
    QTest::newRow("program rewrites a kept amount")
        << false << QStringLiteral("update tagihanditutup set tagihan = 1") << qint64(1142);
    QTest::newRow("program erases the kept amounts")
        << false << QStringLiteral("delete from tagihanditutup") << qint64(1142);
    QTest::newRow("program adds a kept amount")
        << false
        << QStringLiteral(
               "insert into tagihanditutup (idtutuphari, noktp, tanggalcekout) values (1, 'K9', '2032-04-01')")
        << qint64(1142);
    QTest::newRow("administrator rewrites a kept rate")
        << true << QStringLiteral("update tagihanditutup set tarif = 1, tagihan = 1")
        << FailureNumber::ClosingRecordsFixed;
    QTest::newRow("administrator erases the kept amounts")
        << true << QStringLiteral("delete from tagihanditutup") << FailureNumber::ClosingRecordsFixed;
    QTest::newRow("administrator adds a kept amount")
        << true
        << QStringLiteral(
               "insert into tagihanditutup select idtutuphari, 'K9', tanggalcekout, null, null, null, null, null, 5 "
               "from tutuphari")
        << FailureNumber::ClosingRecordsFixed;
    QTest::newRow("program reopens through the clerk's procedure")
        << false << QStringLiteral("call tutuphari_buka('2032-04-01', 'x')") << qint64(1370);
    QTest::newRow("administrator rewrites a close's total")
        << true << QStringLiteral("update tutuphari set total = 0") << FailureNumber::ClosingRecordsFixed;
    QTest::newRow("administrator erases a close")
        << true << QStringLiteral("delete from tutuphari") << FailureNumber::ClosingRecordsFixed;
    QTest::newRow("administrator reopens without a reason")
        << true
        << QStringLiteral(
               "insert into tutuphari (tanggalcekout, tindakan, alasan) values ('2032-04-01', 'reopen', ' ')")
        << FailureNumber::ReopenWithoutReason;
}

void TestCloseDay::closesAndReopeningsCannotBeRewritten()
{
    QFETCH(bool, byAdministrator);
    QFETCH(QString, sql);
    QFETCH(qint64, refusal);
    closeTheDayWithBills();
    const std::vector<DayClosing> before = readDayClosings(m_program, Day);
    const QString keptRows = reportRowsText(m_program, Day);
    if (byAdministrator) {
        const QString output = administratorClient(sql);
        QVERIFY2(output.contains(QStringLiteral("ERROR %1 (").arg(refusal)), qPrintable(output));
    } else {
        QCOMPARE(failureOf(m_program, sql), refusal);
    }
    const std::vector<DayClosing> after = readDayClosings(m_program, Day);
    QCOMPARE(after.size(), before.size());
    QCOMPARE(after.front().total.toDecimalText(), before.front().total.toDecimalText());
    QCOMPARE(reportRowsText(m_program, Day), keptRows);
    QCOMPARE(failureOf(m_program, QStringLiteral("delete from bill where tanggalcekout = ?"), {sqlDay(Day)}),
             FailureNumber::DayClosed);
}

void TestCloseDay::onlyAManagerReopensWithAReason()
{
    closeTheDayWithBills();
    // What the program is told about its rights and what the server does are checked side by side
    // here: the answer is no, and the attempt below is refused as well.
    QVERIFY(!mayReopenDays(m_program));
    const std::optional<Failure> failure = thrownFailure(
        [&] { reopenDay(m_program, Day, QStringLiteral("Salah hitung")); });
    QVERIFY2(failure, "a clerk reopened the day");
    QCOMPARE(failure->number(), qint64(1370));
    runDatabaseScript({QStringLiteral("add-manager"), QStringLiteral("frontdesk")});
    // Set right after the role is given, so that any failing check from here on still has it
    // removed by cleanup().
    m_managerAdded = true;
    // A connection opened from now on has the role; one opened before keeps what it had.
    Connection manager;
    manager.open(WisnaraConnectionString, deskOptions());
    QVERIFY(mayReopenDays(manager));
    QVERIFY(!mayReopenDays(m_program));
    // A null string, blanks, and a tab with a line end each count as no reason, even for a
    // manager.
    for (const QString &blank : {QString(), QStringLiteral("   "), QStringLiteral("\t\n")}) {
        const std::optional<Failure> failure = thrownFailure([&] { reopenDay(manager, Day, blank); });
        QVERIFY2(failure, "a day reopened without a reason");
        QCOMPARE(failure->number(), FailureNumber::ReopenWithoutReason);
    }
    // The procedure is called directly, so this refusal comes from the server. OtherDay was never
    // closed.
    QCOMPARE(failureOf(manager, QStringLiteral("{ CALL tutuphari_buka(?, ?) }"),
                       {sqlDay(OtherDay), QStringLiteral("Hari yang tidak ditutup")}),
             FailureNumber::DayNotClosed);
    reopenDay(manager, Day, QStringLiteral("  Tamu K2 menginap semalam lagi  "));
    const std::vector<DayClosing> closings = readDayClosings(m_program, Day);
    // The records come oldest first: the close, then the reopening. A reopening is added as a row
    // of its own and the close stays.
    QCOMPARE(closings.size(), std::size_t(2));
    QVERIFY(!closings.back().closed);
    // The blanks around the reason are gone from the stored text.
    QCOMPARE(closings.back().reason, QStringLiteral("Tamu K2 menginap semalam lagi"));
    QCOMPARE(closings.back().account, QStringLiteral("frontdesk@localhost"));
    QCOMPARE(closings.back().desk, std::optional(thisDesk()));

    runDatabaseScript({QStringLiteral("remove-manager"), QStringLiteral("frontdesk")});
    m_managerAdded = false;
    Connection clerkAgain;
    // A new connection is needed to see that the role is gone, since one that is already open
    // keeps the rights it started with.
    clerkAgain.open(WisnaraConnectionString, deskOptions());
    QVERIFY(!mayReopenDays(clerkAgain));
}

void TestCloseDay::reasonThatShowsNothingIsRefused_data()
{
    QTest::addColumn<QString>("reason");
    // Builds the text from code points, because these characters cannot be seen in source text and
    // one of them, 0xE0020, does not fit into a single QChar.
    const auto of = [](std::initializer_list<char32_t> points) {
        return QString::fromUcs4(std::data(points), qsizetype(points.size()));
    };
    QTest::newRow("Hangul filler") << of({0x3164, 0x3164});
    QTest::newRow("Hangul choseong and jungseong fillers") << of({0x115F, 0x1160});
    QTest::newRow("halfwidth Hangul filler") << of({0xFFA0});
    QTest::newRow("braille blank") << of({0x2800, 0x2800, 0x2800});
    QTest::newRow("zero-width space, joiner and non-joiner") << of({0x200B, 0x200D, 0x200C});
    QTest::newRow("byte order mark and word joiner") << of({0xFEFF, 0x2060});
    QTest::newRow("soft hyphen") << of({0x00AD});
    QTest::newRow("Mongolian vowel separator") << of({0x180E});
    QTest::newRow("ideographic and no-break spaces") << of({0x3000, 0x00A0, 0x202F});
    QTest::newRow("line and paragraph separators, next line") << of({0x2028, 0x2029, 0x0085});
    QTest::newRow("Ogham space and em space") << of({0x1680, 0x2003});
    QTest::newRow("direction marks and isolates") << of({0x200E, 0x200F, 0x2066, 0x2069, 0x202E});
    QTest::newRow("variation selector and tag space") << of({0xFE0F, 0xE0020});
    // Mixes control characters with a filler, so removing only one sort, from the ends or
    // throughout, would leave something over.
    QTest::newRow("tabs and line ends among fillers") << of({0x0009, 0x3164, 0x000A, 0x000D, 0x000B, 0x000C});
}

// A reason made of characters that show nothing is no reason: the program
// refuses it before sending, and the server refuses it from any client.
void TestCloseDay::reasonThatShowsNothingIsRefused()
{
    QFETCH(QString, reason);
    QVERIFY(reasonIsBlank(reason));
    // The same text with one visible letter is a reason, so the check must not refuse a text
    // merely for containing such characters.
    QVERIFY(!reasonIsBlank(reason + u'x'));
    closeTheDayWithBills();
    runDatabaseScript({QStringLiteral("add-manager"), QStringLiteral("frontdesk")});
    m_managerAdded = true;
    Connection manager;
    manager.open(WisnaraConnectionString, deskOptions());
    // The first of three ways to the same refusal: through the program's own function.
    const std::optional<Failure> failure = thrownFailure([&] { reopenDay(manager, Day, reason); });
    QVERIFY2(failure, "a day reopened with a reason that shows nothing");
    QCOMPARE(failure->number(), FailureNumber::ReopenWithoutReason);
    // The second way calls the procedure directly and so goes past the check made in the program.
    QCOMPARE(failureOf(manager, QStringLiteral("{ CALL tutuphari_buka(?, ?) }"), {sqlDay(Day), reason}),
             FailureNumber::ReopenWithoutReason);
    // The third way inserts the row as the administrator, without the procedure. The character set
    // is named first, so that the server reads the bytes of the reason as UTF-8 and not as other
    // characters that would show.
    const QString output = administratorClient(
        QStringLiteral("set names utf8mb4; "
                       "insert into tutuphari (tanggalcekout, tindakan, alasan) values ('%1', 'reopen', '%2')")
            .arg(sqlDay(Day), reason));
    QVERIFY2(output.contains(QStringLiteral("ERROR 45013 (")), qPrintable(output));
    // Only the close is there, so none of the three attempts left a record.
    QCOMPARE(readDayClosings(m_program, Day).size(), std::size_t(1));
    // A reason with words among such characters is kept without those around it.
    reopenDay(manager, Day, reason + QStringLiteral("Salah kamar") + reason);
    // The characters are stripped from both ends, and the ordinary blank between the two words
    // stays.
    QCOMPARE(readDayClosings(m_program, Day).back().reason, QStringLiteral("Salah kamar"));
}

void TestCloseDay::reopenedDayTakesChangesAndClosesAgain()
{
    closeTheDayWithBills();
    // The total of the untouched day, 1850000, kept to measure the second close against.
    const Amount first = latestDayClosing(m_program, Day)->total;
    administer(QStringLiteral("call tutuphari_buka('%1', 'Dibuka oleh administrator')").arg(sqlDay(Day)));
    const QString trailBefore = trail(m_program);
    m_program.execute(QStringLiteral("update bill set lamainap = ? where noktp = ? and tanggalcekout = ?"),
                      {QStringLiteral("3"), QStringLiteral("K2"), sqlDay(Day)});
    m_program.execute(InsertBill, {QStringLiteral("K5"), sqlDay(Day), QStringLiteral("Tambahan"), QStringLiteral("101"),
                                   QStringLiteral("1")});
    // The counterpart of the refused changes, which must leave the trail alone: changes that go
    // through are recorded.
    QVERIFY(trail(m_program) != trailBefore);
    closeDay(m_program, Day, std::nullopt);
    const std::vector<DayClosing> closings = readDayClosings(m_program, Day);
    // Close, reopening, close: the second close gets its own record and does not overwrite the
    // first.
    QCOMPARE(closings.size(), std::size_t(3));
    QCOMPARE(closings.back().bills, qint64(4));
    QCOMPARE(closings.back().total.toDecimalText(), reportTotalOf(m_program, Day).toDecimalText());
    // K2 stays a third night and K5 one night, both in room 101: 2 x 250000 = 500000.
    QCOMPARE((closings.back().total - first).toDecimalText(), QStringLiteral("500000.0000"));
    // The middle record is the reopening, which was done through the administrator's account and
    // not the program's.
    QCOMPARE(closings[1].account, QStringLiteral("root@localhost"));
    QCOMPARE(
        failureOf(m_program, InsertBill,
                  {QStringLiteral("K6"), sqlDay(Day), QStringLiteral("A"), QStringLiteral("101"), QStringLiteral("1")}),
        FailureNumber::DayClosed);
}

void TestCloseDay::sealOfAnotherStateOfTheDayIsRefused()
{
    // A seal of the day as it stood, then a bill added before the close.
    administer(QStringLiteral("insert into segel (tanggalcekout, jumlahtagihan, total, digest, baris, cara) "
                              "values ('%1', 3, 1850000, repeat('0', 64), '', 'Cetak')")
                   .arg(sqlDay(Day)));
    ResultSet rows = m_program.query(QStringLiteral("select max(idsegel) as id from segel where tanggalcekout = ?"),
                                     {sqlDay(Day)});
    rows.next();
    // The id is given by the server, so it is read back. It has to be the seal of this very day
    // for the close to accept it.
    const qint64 seal = rows.value(u"id").text->toLongLong();
    m_program.execute(InsertBill, {QStringLiteral("K7"), sqlDay(Day), QStringLiteral("Terlambat"),
                                   QStringLiteral("101"), QStringLiteral("1")});
    // The seal speaks of three bills and 1850000, but with K7 the day now has four, so the close
    // is refused.
    QCOMPARE(
        failureOf(m_program, QStringLiteral("{ CALL tutuphari_tutup(?, ?) }"), {sqlDay(Day), QString::number(seal)}),
        FailureNumber::SealChanged);
    QVERIFY(!latestDayClosing(m_program, Day));
    m_program.execute(QStringLiteral("delete from bill where noktp = ? and tanggalcekout = ?"),
                      {QStringLiteral("K7"), sqlDay(Day)});
    // With K7 gone the day matches the seal again, and the same seal that was refused is now
    // accepted.
    closeDay(m_program, Day, seal);
    QCOMPARE(latestDayClosing(m_program, Day)->seal, std::optional(seal));
    // The common cleanup does not delete seals, so the test removes its own.
    administer(QStringLiteral("delete from segel where tanggalcekout = '%1'").arg(sqlDay(Day)));
}

// "Tutup Hari" writes the day's seal as the desk printed it together with
// the close: a day that changed after it was read gets neither, and the
// seal written is the desk's, marked as the close's.
void TestCloseDay::closeWritesItsOwnSealOrNone()
{
    // Read before K7 is added, as a desk would have printed it. The same object is used for both
    // closes, so only the state of the day decides between refusal and success.
    const PrintedDay printed = printedDay(laporanDataReportLayout(), tagihanSelect(m_program, Day));
    const QString sealsOfTheDay
        = QStringLiteral("select count(*) from segel where tanggalcekout = '%1'").arg(sqlDay(Day));
    m_program.execute(InsertBill, {QStringLiteral("K7"), sqlDay(Day), QStringLiteral("Terlambat"),
                                   QStringLiteral("101"), QStringLiteral("1")});
    const std::optional<Failure> failure = thrownFailure([&] { closeDayWritingSeal(m_program, Day, printed); });
    QVERIFY2(failure, "a day that changed after it was read closed");
    QCOMPARE(failure->number(), FailureNumber::SealChanged);
    QVERIFY(!latestDayClosing(m_program, Day));
    // The refused close must not leave its seal behind either: seal and close are written together
    // or not at all.
    QCOMPARE(administratorReads(sealsOfTheDay), QByteArray("0"));
    m_program.execute(QStringLiteral("delete from bill where noktp = ? and tanggalcekout = ?"),
                      {QStringLiteral("K7"), sqlDay(Day)});
    closeDayWritingSeal(m_program, Day, printed);
    const std::optional<DayClosing> close = latestDayClosing(m_program, Day);
    QVERIFY(close && close->closed && close->seal);
    QCOMPARE(administratorReads(sealsOfTheDay), QByteArray("1"));
    // Compares the stored seal with the printed one field by field: how it was made, three bills,
    // digest, lines and account. The lines are bytes, so they are compared as hex, in capitals
    // because that is how the server's hex() writes them.
    QCOMPARE(administratorReads(QStringLiteral("select concat_ws('|', cara, jumlahtagihan, digest, hex(baris), akun) "
                                               "from segel where idsegel = %1")
                                    .arg(*close->seal)),
             (QStringLiteral("Close|3|") + printed.digest + u'|' + QString::fromLatin1(printed.lines.toHex().toUpper())
              + QStringLiteral("|frontdesk@localhost"))
                 .toUtf8());
    administer(QStringLiteral("delete from segel where tanggalcekout = '%1'").arg(sqlDay(Day)));
}

void TestCloseDay::closeRacingSavesCountsExactlyTheSavesThatLanded_data()
{
    QTest::addColumn<bool>("corrections");
    QTest::newRow("new bills") << false;
    // Each desk corrects bills of its own that are there before the round:
    // a change locks a bill's row before its index entry, the close the
    // other way round, and the server undoes one of them whole (1213),
    // which is sent again.
    QTest::newRow("corrections of the day's bills") << true;
}

// Three desks save bills on one day as fast as they can, each on its own
// connection, while a fourth closes the day; twenty times over. Every save
// the server answered is in the close's count and total; every later one
// is refused as the closed day's (45010), never as a deadlock (1213): one
// the server undid is sent again.
void TestCloseDay::closeRacingSavesCountsExactlyTheSavesThatLanded()
{
    QFETCH(bool, corrections);
    constexpr int Rounds = 20;
    constexpr int Savers = 3;
    constexpr int BillsEach = 4;  // a desk's bills to correct
    const QStringList rooms{QStringLiteral("101"), QStringLiteral("201"), QStringLiteral("S1")};
    std::array<Connection, Savers> desks;
    for (Connection &desk : desks)
        desk.open(WisnaraConnectionString, deskOptions());
    qint64 allLanded = 0;
    qint64 allRefused = 0;
    for (int round = 0; round < Rounds; ++round) {
        if (corrections) {
            for (int bill = 0; bill < Savers * BillsEach; ++bill)
                m_program.execute(InsertBill, {QStringLiteral("C%1").arg(bill), sqlDay(RaceDay), QStringLiteral("Tamu"),
                                               QStringLiteral("101"), QStringLiteral("1")});
        }
        std::atomic<qint64> landed{0};
        std::atomic<int> finished{0};
        std::array<qint64, Savers> refused{};
        std::array<QList<qint64>, Savers> otherFailures;
        std::vector<std::thread> savers;
        for (int saver = 0; saver < Savers; ++saver) {
            savers.emplace_back([&, saver] {
                for (int bill = 0; refused[saver] < 3 && otherFailures[saver].isEmpty(); ++bill) {
                    try {
                        const QString guest = QStringLiteral("Tamu %1").arg(bill);
                        const QString room = rooms[bill % rooms.size()];
                        const QString nights = QString::number(bill % 4 + 1);
                        // As the entry window sends them.
                        if (corrections)
                            updateBill(desks[saver], {QStringLiteral("C%1").arg(saver * BillsEach + bill % BillsEach),
                                                      RaceDay, guest, room, nights});
                        else
                            insertBill(desks[saver],
                                       BillFields{QStringLiteral("R%1-%2-%3").arg(round).arg(saver).arg(bill), RaceDay,
                                                  guest, room, nights});
                        ++landed;
                    } catch (const Failure &failure) {
                        if (failure.number() == FailureNumber::DayClosed) {
                            // Once one save is refused, every later one is.
                            ++refused[saver];
                            if (refused[saver] == 3)
                                break;
                        } else {
                            otherFailures[saver] << failure.number();
                            break;
                        }
                    }
                }
                ++finished;
            });
        }
        // The close comes after a number of saves that differs per round.
        while (landed < 5 + 7 * round && finished < Savers)
            std::this_thread::yield();
        std::optional<Failure> closeFailure;
        try {
            closeDay(m_program, RaceDay, std::nullopt);
        } catch (const Failure &failure) {
            closeFailure = failure;
            // The savers end once the day is closed; without a close, close it as the administrator.
            administer(QStringLiteral("call tutuphari_tutup('%1', null)").arg(sqlDay(RaceDay)));
        }
        for (std::thread &saver : savers)
            saver.join();
        QVERIFY2(!closeFailure, closeFailure ? qPrintable(closeFailure->description()) : "");
        for (int saver = 0; saver < Savers; ++saver) {
            QCOMPARE(otherFailures[saver], QList<qint64>());
            QCOMPARE(refused[saver], qint64(3));
        }
        const std::optional<DayClosing> close = latestDayClosing(m_program, RaceDay);
        QVERIFY(close && close->closed);
        const qint64 bills = corrections ? Savers * BillsEach : landed.load();
        QCOMPARE(close->bills, bills);
        QCOMPARE(billCount(m_program, RaceDay), bills);
        QCOMPARE(close->total.toDecimalText(), reportTotalOf(m_program, RaceDay).toDecimalText());
        qInfo("round %2d: %3lld saves landed before the close and were counted, %lld refused after it", round + 1,
              static_cast<long long>(landed.load()), static_cast<long long>(refused[0] + refused[1] + refused[2]));
        allLanded += landed;
        allRefused += refused[0] + refused[1] + refused[2];
        openEveryDayAndAdminister(QStringLiteral("delete from bill where tanggalcekout = '%1'").arg(sqlDay(RaceDay)));
    }
    qInfo("%d rounds: %lld saves landed and counted, %lld refused with %lld, no other outcome", Rounds,
          static_cast<long long>(allLanded), static_cast<long long>(allRefused),
          static_cast<long long>(FailureNumber::DayClosed));
}

// The server is killed while a close runs (it waits for a change of one of
// the day's bills that another client has not committed yet): the program is
// not told the day closed, and once the server is back nothing of the close
// remains. The day takes changes and closes as usual.
void TestCloseDay::closeCutOffByAServerCrashLeavesTheDayOpen()
{
    const auto rowsOfTheDayIn = [](const QString &table) {
        return administratorReads(
            QStringLiteral("select count(*) from %1 where tanggalcekout = '%2'").arg(table, sqlDay(Day)));
    };
    // The text has to match exactly, so the query that asks, which merely contains the statement,
    // does not count itself.
    const auto running = [](const QString &statement) {
        return administratorReads(
                   QStringLiteral("select count(*) from information_schema.processlist where info = '%1'")
                       .arg(statement))
            .toInt();
    };
    const auto waitingForALock = [] {
        return administratorReads(QStringLiteral("select count(*) from information_schema.innodb_trx "
                                                 "where trx_state = 'LOCK WAIT'"))
            .toInt();
    };
    QProcess uncommittedChange;
    // Changes K1 and then sleeps inside the open transaction, which keeps the lock on that bill
    // without ever committing.
    startDatabaseScript(uncommittedChange,
                        {QStringLiteral("sql"), QStringLiteral("hotel_test"), QStringLiteral("-e"),
                         QStringLiteral("start transaction; update bill set lamainap = 9 where noktp = 'K1' "
                                        "and tanggalcekout = '%1'; select sleep(60)")
                             .arg(sqlDay(Day))});
    // Once the sleep is running, the update before it is done and the lock is held. Starting the
    // close earlier could let it get through.
    QTRY_COMPARE_WITH_TIMEOUT(running(QStringLiteral("select sleep(60)")), 1, 30000);

    // Written by the closing thread and read only after the join. It and the flag below are
    // declared before the thread, so they outlive it when a failing check returns early.
    std::optional<Failure> cutOff;
    std::atomic<bool> returned{false};
    // Should a check below fail, the change ends within a minute and the close with it.
    std::jthread closing([&] {
        try {
            closeDay(m_program, Day, std::nullopt);
        } catch (const Failure &failure) {
            cutOff = failure;
        }
        returned = true;
    });
    // Waits until the close is truly held up, so that the kill hits it halfway. Until the join,
    // this thread must keep off m_program, which the close is using; the questions go through the
    // administrator's client.
    QTRY_COMPARE_WITH_TIMEOUT(waitingForALock(), 1, 30000);
    QVERIFY(!returned);
    const pid_t server = pid_t(runDatabaseScript({QStringLiteral("pid")}).trimmed().toLongLong());
    // An unreadable answer converts to 0, and kill() with 0 would signal the test's own process
    // group. Process 1 is kept out too.
    QVERIFY(server > 1);
    QCOMPARE(::kill(server, SIGKILL), 0);
    // The lost connection ends the waiting close, so the thread returns.
    closing.join();
    uncommittedChange.waitForFinished();
    // Signal 0 sends nothing and only asks whether the process exists. The new server is started
    // after the old one is gone.
    QTRY_VERIFY_WITH_TIMEOUT(::kill(server, 0) != 0, 30000);
    runDatabaseScript({QStringLiteral("start")});

    QVERIFY2(cutOff, "a close cut off by the server's death passed as done");
    // With the connection lost halfway, the program cannot tell whether the close was committed,
    // and the message has to say so instead of claiming either outcome.
    QVERIFY2(cutOff->description().contains(QLatin1String("not known")), qPrintable(cutOff->description()));
    QVERIFY(!latestDayClosing(m_program, Day));  // the read connects again
    // Neither the record of the close nor the row that locks the day may have survived.
    QCOMPARE(rowsOfTheDayIn(QStringLiteral("tutuphari")), QByteArray("0"));
    QCOMPARE(rowsOfTheDayIn(QStringLiteral("hariditutup")), QByteArray("0"));
    // The change goes through at once, so the dead transaction's lock on K1 did not outlive the
    // server either.
    m_program.execute(QStringLiteral("update bill set lamainap = 4 where noktp = 'K1' and tanggalcekout = ?"),
                      {sqlDay(Day)});
    closeDay(m_program, Day, std::nullopt);
    const std::optional<DayClosing> close = latestDayClosing(m_program, Day);
    QVERIFY(close && close->closed);
    QCOMPARE(close->bills, qint64(3));
}

// Two managers' desks press "Tutup Hari" on the same day at the same moment,
// then "Buka Kembali": each time one does it and the other is told the day
// is closed already (open already), never a deadlock or a second row.
void TestCloseDay::twoDesksClosingOrReopeningAtOnce()
{
    runDatabaseScript({QStringLiteral("add-manager"), QStringLiteral("frontdesk")});
    m_managerAdded = true;
    // Both desks connect after the role is given, since it only counts for connections opened
    // later.
    std::array<Connection, 2> desks;
    for (Connection &desk : desks)
        desk.open(WisnaraConnectionString, deskOptions());
    // Runs the action on both desks at once, one on a second thread and one on this one, and
    // returns the two failure numbers, 0 for a desk that succeeded.
    const auto bothAtOnce = [&](const std::function<void(Connection &)> &press) {
        QList<qint64> outcomes{0, 0};
        // Holds each thread until the other has arrived too, so that starting the second thread
        // does not give the first a head start.
        std::latch ready(2);
        const auto run = [&](int desk) {
            ready.arrive_and_wait();
            try {
                press(desks[desk]);
            } catch (const Failure &failure) {
                outcomes[desk] = failure.number();
            }
        };
        std::thread other(run, 1);
        run(0);
        other.join();
        // Which desk wins is up to chance. Sorted, the winner's 0 always comes first and the
        // loser's number second.
        std::sort(outcomes.begin(), outcomes.end());
        return outcomes;
    };
    const auto deadlocks = [] {
        return administratorReads(QStringLiteral("select variable_value from information_schema.global_status "
                                                 "where variable_name = 'INNODB_DEADLOCKS'"))
            .toLongLong();
    };
    // The counter belongs to the whole server and keeps running, so only the difference over the
    // rounds is of use. It is reported at the end and not compared.
    const qint64 deadlocksBefore = deadlocks();
    const int Rounds = 150;
    for (int round = 0; round < Rounds; ++round) {
        QCOMPARE(bothAtOnce([](Connection &desk) { closeDay(desk, Day, std::nullopt); }),
                 (QList<qint64>{0, FailureNumber::DayClosedAlready}));
        QCOMPARE(bothAtOnce([](Connection &desk) { reopenDay(desk, Day, QStringLiteral("Dicoba")); }),
                 (QList<qint64>{0, FailureNumber::DayNotClosed}));
    }
    // One close and one reopening per round, 300 records for 150 rounds, so no desk that was
    // refused left a row.
    QCOMPARE(readDayClosings(m_program, Day).size(), std::size_t(2 * Rounds));
    qInfo("%d rounds of two closes, then two reopenings, at once: each time one done and the other refused "
          "(%lld, %lld); the server broke %lld deadlocks between two closes, and each close it undid was sent again",
          Rounds, FailureNumber::DayClosedAlready, FailureNumber::DayNotClosed, deadlocks() - deadlocksBefore);
}

// The program's own account may use XA (the server has no right to refuse
// it): a prepared XA transaction holding a bill of the day outlives its
// session and a restart of the server. The close is refused at once with
// 45020 naming it, its account and where its xid is listed (no view shows
// an xid, and the connector cannot read XA RECOVER; tst_safesetup checks
// the listing), writes nothing and leaves the day open; once the
// administrator rolls it back, the close goes through.
void TestCloseDay::closeHeldUpByAPreparedXaTransactionNamesIt_data()
{
    QTest::addColumn<bool>("restart");
    QTest::newRow("its session ended") << false;
    QTest::newRow("the server restarted since") << true;
}

void TestCloseDay::closeHeldUpByAPreparedXaTransactionNamesIt()
{
    QFETCH(bool, restart);
    // The quotes are part of the value, so it can be pasted into each XA statement as it is.
    const QString xid = QStringLiteral("'tst_closeday_xa'");
    const QString prepared = programAccountClient(
        QStringLiteral("XA START %1; insert into bill values ('K7', '%2', 'Lewat XA', '101', 1); XA END %1; "
                       "XA PREPARE %1")
            .arg(xid, sqlDay(Day)));
    // The client prints nothing when all four statements succeed, so any output is an error.
    QVERIFY2(prepared.trimmed().isEmpty(), qPrintable(prepared));
    // A prepared transaction stays on the server after its client has gone and would hold up later
    // tests, so it is rolled back even when a check below returns early.
    auto rollBack = qScopeGuard([&] { administratorClient(QStringLiteral("XA ROLLBACK ") + xid); });
    if (restart)
        runDatabaseScript({QStringLiteral("restart")});
    // The prepared bill K7 is not committed, so it does not show in this list.
    const QStringList bills = billsOfTheDays(m_program);
    const QString trailBefore = trail(m_program);

    const std::optional<Failure> refusal = thrownFailure([&] { closeDay(m_program, Day, std::nullopt); });
    QVERIFY(refusal);
    // Compared inside QVERIFY2, so that a wrong number is reported together with its description.
    QVERIFY2(refusal->number() == FailureNumber::CloseHeldUp, qPrintable(refusal->description()));
    for (const QString &named : {QStringLiteral("Hari 1 April 2032 tertahan oleh transaksi XA yang disiapkan"),
                                 QStringLiteral("akun frontdesk@localhost"),
                                 QStringLiteral("(xid-nya dalam frontdesk-admin status atau XA RECOVER)")})
        QVERIFY2(refusal->description().contains(named), qPrintable(refusal->description()));
    QVERIFY(!latestDayClosing(m_program, Day));
    QCOMPARE(billsOfTheDays(m_program), bills);
    QCOMPARE(trail(m_program), trailBefore);
    QCOMPARE(
        administratorReads(QStringLiteral("select count(*) from segel where tanggalcekout = '%1'").arg(sqlDay(Day))),
        QByteArray("0"));

    // An empty output means the rollback was accepted. The guard is dismissed afterwards, since a
    // second rollback would no longer find the transaction.
    QCOMPARE(administratorClient(QStringLiteral("XA ROLLBACK ") + xid).trimmed(), QString());
    rollBack.dismiss();
    closeDay(m_program, Day, std::nullopt);
    const std::optional<DayClosing> closed = latestDayClosing(m_program, Day);
    QVERIFY(closed && closed->closed);
    QCOMPARE(closed->bills, qint64(3));  // the XA transaction's bill undone
}

void TestCloseDay::closeHeldUpByALongTransactionNamesItsAccount_data()
{
    QTest::addColumn<bool>("sessionWaitLowered");
    QTest::newRow("the session's lock wait lowered to 2 s") << true;
    // The server's lock wait (50 s) is past the desk's 30 s: without the
    // close's own shorter wait the desk lost its connection (2013, outcome
    // unknown) before the server named the holder.
    QTest::newRow("a desk's connection, the server's lock wait") << false;
}

// A transaction of another session that holds the day's bills past the
// close's lock wait: the close is refused with 45020 naming its account and
// session, not a bare 1205, and writes nothing.
void TestCloseDay::closeHeldUpByALongTransactionNamesItsAccount()
{
    QFETCH(bool, sessionWaitLowered);
    QTemporaryFile options;
    QProcess holder;
    startProgramAccountClient(
        holder, options,
        QStringLiteral("begin; update bill set lamainap = lamainap + 1 where tanggalcekout = '%1'; "
                       "select sleep(600)")
            .arg(sqlDay(Day)));
    // The server would hold the transaction through the sleep after the
    // client is gone: its connection is ended.
    const auto endHolder = qScopeGuard([&] {
        const QByteArray connection = administratorReads(QStringLiteral(
            "select id from information_schema.processlist where user = 'frontdesk' and info = 'select sleep(600)'"));
        if (!connection.isEmpty())
            administer(QStringLiteral("KILL ") + QString::fromLatin1(connection));
        holder.waitForFinished();
    });
    // Asleep: its update is done and holds the day's bills. (Its transaction
    // is not looked up by session: after a restart of the server the
    // transaction list showed it for a while under session 0.)
    const QString held = QStringLiteral("select count(*) from information_schema.processlist "
                                        "where user = 'frontdesk' and info = 'select sleep(600)'");
    QTRY_COMPARE_WITH_TIMEOUT(administratorReads(held), QByteArray("1"), 60000);
    Connection desk;
    openWindowConnection(desk);
    if (sessionWaitLowered)
        desk.execute(QStringLiteral("set session innodb_lock_wait_timeout = 2"), {});
    const std::optional<Failure> refusal = thrownFailure([&] { closeDay(desk, Day, std::nullopt); });
    QVERIFY(refusal);
    QVERIFY2(refusal->number() == FailureNumber::CloseHeldUp, qPrintable(refusal->description()));
    QVERIFY2(refusal->description().contains(QLatin1String("tertahan oleh transaksi akun frontdesk@localhost (sesi ")),
             qPrintable(refusal->description()));
    QVERIFY2(!refusal->description().contains(QLatin1String("XA")), qPrintable(refusal->description()));
    QVERIFY(!latestDayClosing(m_program, Day));
    // The session's own lock wait is as it was before the close.
    const QByteArray serverWait = administratorReads(QStringLiteral("select @@global.innodb_lock_wait_timeout"));
    ResultSet wait = desk.query(QStringLiteral("select @@session.innodb_lock_wait_timeout"), {});
    QVERIFY(wait.next());
    QCOMPARE(wait.value(0).text->toUtf8(), sessionWaitLowered ? QByteArray("2") : serverWait);
}

QTEST_MAIN(TestCloseDay)
#include "tst_closeday.moc"
