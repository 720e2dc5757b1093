// What the set-up promises about secrets and reach: data source files that
// only their owner reads, written where unixODBC reads them, no password in
// the scripts' output, a server that listens on no TCP port and runs with
// the settings of server/frontdesk-server.cnf; and that its status names
// the transactions that hold the hotel's rows open.
#include "serversettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>

namespace {
QString run(const QString &script, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral(FRONTDESK_SOURCE_DIR "/scripts/") + script, arguments);
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
        qFatal("scripts/%s failed", qPrintable(script));
    return QString::fromLocal8Bit(process.readAll());
}
// Starts the MariaDB client running SQL on the test database as the
// program's account, its password in `options` (never on the command line).
void startProgramAccountClient(QProcess &client, QTemporaryFile &options, const QString &sql)
{
    if (!options.open())
        qFatal("no temporary file");
    options.write("[client]\npassword=" + run(QStringLiteral("db"), {QStringLiteral("password")}).trimmed().toUtf8()
                  + '\n');
    options.flush();
    client.setProcessChannelMode(QProcess::MergedChannels);
    client.start(QStringLiteral("mariadb"),
                 {QStringLiteral("--defaults-file=") + options.fileName(),
                  QStringLiteral("--socket=") + run(QStringLiteral("db"), {QStringLiteral("socket")}).trimmed(),
                  QStringLiteral("--user=frontdesk"), QStringLiteral("hotel_test"), QStringLiteral("-e"), sql});
}

// scripts/db status with the limit of a long transaction in seconds.
QString status(const QString &longTransaction)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("FRONTDESK_LONG_TRANSACTION"), longTransaction);
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral(FRONTDESK_SOURCE_DIR "/scripts/db"), {QStringLiteral("status")});
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
        qFatal("scripts/db status failed");
    return QString::fromLocal8Bit(process.readAll());
}
}  // namespace

class TestSafeSetup : public QObject
{
    Q_OBJECT

private slots:
    void dataSourceFilesReadableByOwnerOnly();
    void dataSourceWrittenWhereUnixOdbcReadsIt();
    void scriptsPrintNoPassword();
    void serverListensOnNoTcpPort();
    void serverRunsWithTheServerSettings_data();
    void serverRunsWithTheServerSettings();
    void noPasswordInTheProcessList();
    void statusListsTransactionsHeldOpen();
};

void TestSafeSetup::dataSourceFilesReadableByOwnerOnly()
{
    QStringList files{QString::fromLocal8Bit(qgetenv("ODBCINI"))};
    QFile userFile(QDir::homePath() + QStringLiteral("/.odbc.ini"));
    if (userFile.open(QIODevice::ReadOnly) && userFile.readAll().contains("Written by the front desk's set-up"))
        files << userFile.fileName();
    for (const QString &file : files) {
        QVERIFY2(QFileInfo::exists(file), qPrintable(file));
        QCOMPARE(QFileInfo(file).permissions()
                     & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
                 QFileDevice::Permissions());
    }
}

// With HOME set to another folder (as sudo or a desktop session may), and no
// ODBCINI: unixODBC reads the home of the system's list of users, and that is
// where scripts/dsn writes.
void TestSafeSetup::dataSourceWrittenWhereUnixOdbcReadsIt()
{
    QTemporaryDir otherHome;
    QVERIFY(otherHome.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("ODBCINI"));
    environment.insert(QStringLiteral("HOME"), otherHome.path());
    const auto runThere = [&](const QString &program, const QStringList &arguments) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, arguments);
        if (!process.waitForFinished(120000) || process.exitCode() != 0)
            qFatal("%s failed: %s", qPrintable(program), process.readAll().constData());
        return QString::fromLocal8Bit(process.readAll());
    };
    static const QRegularExpression userFile(QStringLiteral("USER DATA SOURCES\\.*: (.*)\n"));
    const QString read = userFile.match(runThere(QStringLiteral("odbcinst"), {QStringLiteral("-j")})).captured(1);
    QVERIFY(!read.isEmpty() && !read.startsWith(otherHome.path()));

    runThere(QStringLiteral(FRONTDESK_SOURCE_DIR "/scripts/dsn"), {});
    QVERIFY(QDir(otherHome.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    QFile written(read);
    QVERIFY2(written.open(QIODevice::ReadOnly), qPrintable(read));
    QVERIFY(written.readAll().toLower().contains("[wisnara]"));
    QVERIFY(runThere(QStringLiteral("odbcinst"), {QStringLiteral("-q"), QStringLiteral("-s")})
                .contains(QLatin1String("[wisnara]")));
}

void TestSafeSetup::scriptsPrintNoPassword()
{
    const QString password = run(QStringLiteral("db"), {QStringLiteral("password")}).trimmed();
    QVERIFY(password.size() >= 16);
    const QString printed = run(QStringLiteral("db"), {QStringLiteral("start")})
                            + run(QStringLiteral("db"), {QStringLiteral("status")})
                            + run(QStringLiteral("db"), {QStringLiteral("reset-test")});
    QVERIFY(!printed.contains(password));
}

void TestSafeSetup::serverListensOnNoTcpPort()
{
    const QString answer = run(QStringLiteral("db"), {QStringLiteral("sql"), QStringLiteral("-N"), QStringLiteral("-e"),
                                                      QStringLiteral("select @@skip_networking")});
    QCOMPARE(answer.trimmed(), QStringLiteral("1"));
    QFile tcp(QStringLiteral("/proc/net/tcp"));
    QVERIFY(tcp.open(QIODevice::ReadOnly));
    QVERIFY2(!tcp.readAll().contains(":0CEA "), "something listens on port 3306");
}

// Each row a setting of the file, named after it: a server started with
// another value (the option dropped from the command line, or given again
// after the file) fails its row.
void TestSafeSetup::serverRunsWithTheServerSettings_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("wanted");
    for (const auto &[name, value] : serverSettings())
        QTest::newRow(qPrintable(name)) << name << value;
}

void TestSafeSetup::serverRunsWithTheServerSettings()
{
    QFETCH(QString, name);
    QFETCH(QString, wanted);
    const QString running = run(QStringLiteral("db"),
                                {QStringLiteral("sql"), QStringLiteral("-N"), QStringLiteral("-B"),
                                 QStringLiteral("-e"), QStringLiteral("select @@GLOBAL.") + name})
                                .trimmed();
    QCOMPARE(comparableSetting(running), comparableSetting(wanted));
}

// Every command line of the machine, read again and again while the set-up
// (re)makes the databases and grants the program's account: none holds the
// password.
void TestSafeSetup::noPasswordInTheProcessList()
{
    const QByteArray password = run(QStringLiteral("db"), {QStringLiteral("password")}).trimmed().toUtf8();
    int looks = 0;
    QStringList holders;
    for (const QString &command : {QStringLiteral("reset-test"), QStringLiteral("start")}) {
        QProcess script;
        script.start(QStringLiteral(FRONTDESK_SOURCE_DIR "/scripts/db"), {command});
        QVERIFY(script.waitForStarted());
        while (!script.waitForFinished(1)) {
            ++looks;
            for (const QString &process : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
                QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(process));
                if (commandLine.open(QIODevice::ReadOnly)) {
                    QByteArray line = commandLine.readAll();
                    if (line.contains(password))
                        holders << QString::fromLocal8Bit(line.replace('\0', ' ').replace(password, "<password>"));
                }
            }
        }
        QCOMPARE(script.exitCode(), 0);
    }
    QVERIFY(looks > 10);
    QVERIFY2(holders.isEmpty(), qPrintable(holders.join(u'\n')));
}

// The program's own account leaves a prepared XA transaction (which
// outlives its session) and a transaction open: the status lists the first
// with its xid and the statement that ends it, the second, once it is open
// longer than the limit (lowered to none here), with its account and
// connection; ended, neither is listed.
void TestSafeSetup::statusListsTransactionsHeldOpen()
{
    const QString xid = QStringLiteral("'tst_safesetup_xa'");
    QTemporaryFile xaOptions;
    QProcess xa;
    startProgramAccountClient(
        xa, xaOptions,
        QStringLiteral("XA START %1; insert into bill values ('S1', '2033-03-03', 'XA', null, 1); "
                       "XA END %1; XA PREPARE %1")
            .arg(xid));
    QVERIFY(xa.waitForFinished(60000));
    QVERIFY2(xa.exitCode() == 0, xa.readAll().constData());
    auto rollBack = qScopeGuard([&] {
        run(QStringLiteral("db"), {QStringLiteral("sql"), QStringLiteral("-e"), QStringLiteral("XA ROLLBACK ") + xid});
    });
    QTemporaryFile holderOptions;
    QProcess holder;
    startProgramAccountClient(holder, holderOptions,
                              QStringLiteral("begin; insert into bill values ('S2', '2033-03-04', 'Lama', null, 1); "
                                             "select sleep(600)"));
    const auto killHolder = [&] {
        const QString connection = run(QStringLiteral("db"),
                                       {QStringLiteral("sql"), QStringLiteral("-N"), QStringLiteral("-e"),
                                        QStringLiteral("select id from information_schema.processlist "
                                                       "where user = 'frontdesk' and info = 'select sleep(600)'")})
                                       .trimmed();
        if (!connection.isEmpty())
            run(QStringLiteral("db"),
                {QStringLiteral("sql"), QStringLiteral("-e"), QStringLiteral("KILL ") + connection});
        holder.waitForFinished();
    };
    auto endHolder = qScopeGuard(killHolder);

    static const QRegularExpression longOne(
        QStringLiteral("^transaction open \\d+ s by frontdesk@localhost, connection (\\d+): KILL \\1 undoes it$"),
        QRegularExpression::MultilineOption);
    QTRY_VERIFY_WITH_TIMEOUT(longOne.match(status(QStringLiteral("0"))).hasMatch(), 60000);
    const QString listed = status(QStringLiteral("0"));
    QVERIFY2(listed.startsWith(QLatin1String("running")), qPrintable(listed));
    QVERIFY2(listed.contains(QStringLiteral("\nprepared XA transaction %1: XA ROLLBACK %1 undoes it\n").arg(xid)),
             qPrintable(listed));
    // Open for less than the default minute: not yet a long one.
    QVERIFY2(!longOne.match(status(QStringLiteral("3600"))).hasMatch(), qPrintable(listed));

    run(QStringLiteral("db"), {QStringLiteral("sql"), QStringLiteral("-e"), QStringLiteral("XA ROLLBACK ") + xid});
    rollBack.dismiss();
    killHolder();
    endHolder.dismiss();
    const QString after = status(QStringLiteral("0"));
    QVERIFY2(!after.contains(xid), qPrintable(after));
    QVERIFY2(!longOne.match(after).hasMatch(), qPrintable(after));
}

QTEST_GUILESS_MAIN(TestSafeSetup)
#include "tst_safesetup.moc"
