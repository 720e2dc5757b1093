// The rules the database itself holds, for every client: what the window
// refuses is refused by the server too (nights from 1, a real check-out
// date, whatever the session's sql_mode), no file of the client's machine
// is loaded as bills, no account creates databases or tables beyond the
// hotel's, a seal's time, account and desk are the server's, and so are the
// numbers of seals, closes and trail rows and the seal of a close. Tried as
// the program's account through its own connection (exact numbers) and
// through unixODBC's isql, a client that is not the program.
#include "failurenumber.h"
#include "projectscripts.h"

#include "db/connection.h"
#include "failure/failure.h"

#include <QProcess>
#include <QtTest>

namespace {

// What the test's bills hold now, as the administrator reads it: the
// columns asked for, tab-separated.
QString testBills(const QString &columns)
{
    return QString::fromUtf8(
               runDatabaseScript({QStringLiteral("sql"), QStringLiteral("hotel_test"), QStringLiteral("-N"),
                                  QStringLiteral("-e"),
                                  QStringLiteral("select %1 from bill where noktp like 'RULE%'").arg(columns)}))
        .trimmed();
}

}  // namespace

class TestDatabaseRules : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void refusedWhateverTheClientSends_data();
    void refusedWhateverTheClientSends();
    void isqlIsRefusedAlike();
    void sealTakesTheServersTimeAccountAndDesk();
    void numbersAndTheClosesSealAreTheServers_data();
    void numbersAndTheClosesSealAreTheServers();

private:
    bool m_managerAdded = false;
};

void TestDatabaseRules::cleanup()
{
    if (m_managerAdded) {
        runDatabaseScript({QStringLiteral("remove-manager"), QStringLiteral("frontdesk")});
        m_managerAdded = false;
    }
    administer(QStringLiteral("delete from bill where noktp like 'RULE%'; delete from segel where cara = 'RULE'"));
}

void TestDatabaseRules::refusedWhateverTheClientSends_data()
{
    QTest::addColumn<QString>("sqlMode");
    QTest::addColumn<QString>("statement");
    QTest::addColumn<qint64>("number");
    const QString strict;  // the server's own mode
    const QString lax = QStringLiteral("''");
    QTest::newRow("negative nights") << strict << "insert into bill values ('RULE1', '2031-01-01', 'A', '101', -5)"
                                     << 4025LL;
    QTest::newRow("no nights") << lax << "insert into bill values ('RULE2', '2031-01-01', 'A', '101', 0)" << 4025LL;
    QTest::newRow("nights corrected to zero") << lax << "update bill set lamainap = 0 where noktp = 'RULE0'" << 4025LL;
    QTest::newRow("zero date, strict mode")
        << strict << "insert into bill values ('RULE3', '0000-00-00', 'A', '101', 1)" << 1292LL;
    QTest::newRow("zero date, lax mode") << lax << "insert into bill values ('RULE4', '0000-00-00', 'A', '101', 1)"
                                         << 4025LL;
    QTest::newRow("zero month, lax mode")
        << lax << "insert into bill values ('RULE5', '2031-00-10', 'A', '101', 1)" << 4025LL;
    QTest::newRow("a file of the client's machine as bills")
        << strict << "load data local infile '/etc/passwd' into table bill" << 4166LL;
    QTest::newRow("a table in test") << strict << "create table test.x (a int)" << 1142LL;
    QTest::newRow("a table in test_x") << strict << "create table test_x.x (a int)" << 1142LL;
    QTest::newRow("a database test_x") << strict << "create database test_x" << 1044LL;
}

void TestDatabaseRules::refusedWhateverTheClientSends()
{
    QFETCH(QString, sqlMode);
    QFETCH(QString, statement);
    QFETCH(qint64, number);
    administer(QStringLiteral("insert into bill values ('RULE0', '2031-01-01', 'A', '101', 2)"));
    Connection connection;
    connection.open(WisnaraConnectionString);
    if (!sqlMode.isEmpty())
        connection.execute(QStringLiteral("set session sql_mode = ") + sqlMode, {});
    QCOMPARE(failureOf(connection, statement), number);
    // Nothing of it was kept.
    QCOMPARE(testBills(QStringLiteral("count(*), sum(lamainap)")), QStringLiteral("1\t2"));
}

void TestDatabaseRules::isqlIsRefusedAlike()
{
    QProcess isql;
    isql.start(QStringLiteral("isql"), {QStringLiteral("wisnara"), QStringLiteral("-b"), QStringLiteral("-v")});
    QVERIFY(isql.waitForStarted());
    isql.write("set sql_mode=''\n"
               "insert into bill values ('RULE6', '2031-01-01', 'A', '101', -5)\n"
               "insert into bill values ('RULE7', '0000-00-00', 'A', '101', 1)\n"
               "load data local infile '/etc/passwd' into table bill\n"
               "create table test.x (a int)\n");
    isql.closeWriteChannel();
    QVERIFY(isql.waitForFinished(60000));
    const QString said = QString::fromLocal8Bit(isql.readAllStandardOutput() + isql.readAllStandardError());
    for (const char *refusal :
         {"CONSTRAINT `bill_lamainap_from_1` failed", "CONSTRAINT `bill_tanggalcekout_real_date` failed",
          "disabled the local infile capability", "CREATE command denied"})
        QVERIFY2(said.contains(QLatin1String(refusal)), qPrintable(said));
    QCOMPARE(testBills(QStringLiteral("count(*)")), QStringLiteral("0"));
}

// A client that writes its own time, account and desk into a seal: the
// server's stand instead.
void TestDatabaseRules::sealTakesTheServersTimeAccountAndDesk()
{
    Connection connection;
    connection.open(WisnaraConnectionString);
    connection.execute(QStringLiteral("set @frontdesk_desk = 'meja@sini'"), {});
    connection.execute(QStringLiteral("insert into segel (tanggalcekout, jumlahtagihan, total, digest, baris, cara, "
                                      "dicetak, akun, meja) values ('2031-01-02', 1, 5, repeat('0', 64), '', 'RULE', "
                                      "'2001-01-01', 'root@localhost', 'palsu')"),
                       {});
    ResultSet seal = connection.query(
        QStringLiteral("select timestampdiff(second, dicetak, now()) < 60, akun, meja from segel where cara = 'RULE'"),
        {});
    QVERIFY(seal.next());
    QCOMPARE(*seal.value(0).text, QStringLiteral("1"));
    QVERIFY2(seal.value(1).text->startsWith(QLatin1String("frontdesk@")), qPrintable(*seal.value(1).text));
    QCOMPARE(*seal.value(2).text, QStringLiteral("meja@sini"));
}

// A client that writes a seal's number near the end of its range would
// leave every later seal, and "Tutup Hari" with it, without a number; one
// that writes a seal marked as a close's would pass its own digest for the
// day as closed. Refused whoever the account is, the program's own or a
// manager's, and a seal without a number still gets one after.
void TestDatabaseRules::numbersAndTheClosesSealAreTheServers_data()
{
    QTest::addColumn<bool>("asManager");
    QTest::addColumn<QString>("statement");
    QTest::addColumn<qint64>("number");
    const QString seal = QStringLiteral(
        "insert into segel (%1tanggalcekout, jumlahtagihan, total, digest, baris, cara) "
        "values (%2'2031-01-03', 0, 0, repeat('0', 64), '', '%3')");
    const QList<std::pair<const char *, QString>> statements{
        {"the largest signed seal number", seal.arg(QStringLiteral("idsegel, "), "9223372036854775807, ", "RULE")},
        {"the largest seal number", seal.arg(QStringLiteral("idsegel, "), "18446744073709551615, ", "RULE")},
        {"a small seal number", seal.arg(QStringLiteral("idsegel, "), "7, ", "RULE")},
        {"a close's seal with a digest of its own", seal.arg(QString(), QString(), "Close")},
        {"a close's seal spelt otherwise", seal.arg(QString(), QString(), "CLOSE")},
        {"a close's number", QStringLiteral("insert into tutuphari (idtutuphari, tanggalcekout, tindakan) "
                                            "values (18446744073709551615, '2031-01-03', 'close')")},
        {"a trail row's number", QStringLiteral("insert into riwayat (idriwayat, waktu, akun, tindakan) "
                                                "values (18446744073709551615, now(), 'x', 'insert')")},
    };
    const QList<qint64> numbers{45017, 45017, 45017, 45018, 45018, 1142, 1142};
    for (const bool asManager : {false, true}) {
        for (qsizetype i = 0; i < statements.size(); ++i) {
            QTest::addRow("%s, %s", asManager ? "manager" : "program's account", statements[i].first)
                << asManager << statements[i].second << numbers[i];
        }
    }
}

void TestDatabaseRules::numbersAndTheClosesSealAreTheServers()
{
    QFETCH(bool, asManager);
    QFETCH(QString, statement);
    QFETCH(qint64, number);
    if (asManager) {
        runDatabaseScript({QStringLiteral("add-manager"), QStringLiteral("frontdesk")});
        m_managerAdded = true;
    }
    Connection connection;
    connection.open(WisnaraConnectionString);
    QCOMPARE(failureOf(connection, statement), number);
    const auto seals = [] {
        return QString::fromUtf8(runDatabaseScript({QStringLiteral("sql"), QStringLiteral("hotel_test"),
                                                    QStringLiteral("-N"), QStringLiteral("-e"),
                                                    QStringLiteral("select count(*) from segel where tanggalcekout "
                                                                   "= '2031-01-03' or idsegel >= 1 << 62")}))
            .trimmed();
    };
    QCOMPARE(seals(), QStringLiteral("0"));
    connection.execute(QStringLiteral("insert into segel (tanggalcekout, jumlahtagihan, total, digest, baris, cara) "
                                      "values ('2031-01-04', 0, 0, repeat('0', 64), '', 'RULE')"),
                       {});
    QCOMPARE(seals(), QStringLiteral("0"));
}

QTEST_MAIN(TestDatabaseRules)
#include "tst_databaserules.moc"
