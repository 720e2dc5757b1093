// A desk PC connected by its desk file against the private test server:
// `frontdesk --connect FILE` as a shell command (no display), and the
// dialog that asks for the file at start-up where "wisnara" is not defined.
// The desk files are the test data source's own section (its socket and
// account) with certificates made by openssl.
#include "deskfiles.h"
#include "failurenumber.h"

#include "db/datasources.h"

#include <QRegularExpression>

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The desk PC's home: its path has what a shell or an odbc.ini could take
// for their own.
const QString DeskHome = QStringLiteral("desk pc & #1; a=b");
const QString WrongPassword = QStringLiteral("Wr0ng-Pa55word-xyzzy");

// A process as on a desk PC whose home is `home`: unixODBC's file and the
// configuration there, $HOME elsewhere (neither reads it), no display.
QProcessEnvironment deskEnvironment(const QString &home, const QString &notRead)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), notRead);
    environment.insert(QStringLiteral("ODBCINI"), home + QStringLiteral("/.odbc.ini"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    return environment;
}

}  // namespace

class TestDeskConnect : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void dataSourceDefinedAsUnixOdbcListsThem();
    void connectCommand_data();
    void connectCommand();
    void fileThatIsNotPlainOrTurnsTlsOffIsRefusedAtOnce_data();
    void fileThatIsNotPlainOrTurnsTlsOffIsRefusedAtOnce();
    void startUpAsksForTheDeskFile_data();
    void startUpAsksForTheDeskFile();

private:
    QString deskFile(const QString &name, const QByteArray &wisnara);

    QTemporaryDir m_files;
    Certificates m_certificates;
    QByteArray m_testSection;  // the test data source's [wisnara] lines
    QString m_socket;
    QString m_password;
    QString m_system;  // a system folder of unixODBC's with the drivers and no data source
};

void TestDeskConnect::initTestCase()
{
    QVERIFY(m_files.isValid());
    m_certificates = Certificates::make(m_files.path());
    m_testSection = wisnaraLines(qEnvironmentVariable("ODBCINI"));
    m_socket = iniValue(m_testSection, QStringLiteral("SOCKET"));
    m_password = iniValue(m_testSection, QStringLiteral("PASSWORD"));
    QVERIFY(!m_socket.isEmpty() && m_password.size() >= 8);

    // The machine's own /etc/odbc.ini may define "wisnara" (a server PC):
    // the dialog's tests run on a system folder of their own, with the
    // machine's drivers and no data source (ODBCSYSINI).
    QProcess odbcinst;
    odbcinst.start(QStringLiteral("odbcinst"), {QStringLiteral("-j")});
    QVERIFY(odbcinst.waitForFinished(30000));
    const QRegularExpression drivers(QStringLiteral("^DRIVERS\\.*: (.*)$"), QRegularExpression::MultilineOption);
    const QString driversFile = drivers.match(QString::fromLocal8Bit(odbcinst.readAllStandardOutput())).captured(1);
    QVERIFY(fileBytes(driversFile).contains("[MariaDB Unicode]"));
    m_system = m_files.filePath(QStringLiteral("system"));
    QVERIFY(QDir().mkpath(m_system));
    writeBytes(m_system + QStringLiteral("/odbcinst.ini"), fileBytes(driversFile));
    writeBytes(m_system + QStringLiteral("/odbc.ini"), {});
}

// As unixODBC itself lists the user's and the system's data sources; the
// test's own ODBCINI and ODBCSYSINI, in this process from here on.
void TestDeskConnect::dataSourceDefinedAsUnixOdbcListsThem()
{
    const QString user = m_files.filePath(QStringLiteral("user.ini"));
    qputenv("ODBCSYSINI", m_system.toLocal8Bit());
    qputenv("ODBCINI", user.toLocal8Bit());
    writeBytes(user, {});
    QVERIFY(!dataSourceDefined(QStringLiteral("wisnara")));
    writeBytes(user, "[wisnarax]\nDriver = MariaDB Unicode\n\n[other]\nSERVER = wisnara\n");
    QVERIFY(!dataSourceDefined(QStringLiteral("wisnara")));
    writeBytes(user, "[other]\nA = 1\n\n[Wisnara]\nDriver = MariaDB Unicode\n");
    QVERIFY(dataSourceDefined(QStringLiteral("wisnara")));
    writeBytes(user, {});
    writeBytes(m_system + QStringLiteral("/odbc.ini"), "[wisnara]\nDriver = MariaDB Unicode\n");
    QVERIFY(dataSourceDefined(QStringLiteral("wisnara")));
    writeBytes(m_system + QStringLiteral("/odbc.ini"), {});
    QVERIFY(!dataSourceDefined(QStringLiteral("wisnara")));
}

QString TestDeskConnect::deskFile(const QString &name, const QByteArray &wisnara)
{
    const QString path = m_files.filePath(name + QStringLiteral(".frontdesk-desk"));
    writeBytes(path, m_certificates.deskFile(wisnara));
    return path;
}

void TestDeskConnect::connectCommand_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("printed");  // standard output
    QTest::addColumn<qint64>("number");    // the failure on standard error, 0 for none
    QTest::addColumn<bool>("installed");

    const QString good = deskFile(QStringLiteral("good"), m_testSection);
    QTest::newRow("the test account over the socket")
        << good << QStringLiteral("en_US.UTF-8") << 0
        << QStringLiteral("This desk is connected to %1 (database hotel_test).\n").arg(m_socket) << qint64(0) << true;
    QTest::newRow("the test account, Indonesian")
        << good << QStringLiteral("id_ID.UTF-8") << 0
        << QStringLiteral("Meja ini terhubung ke %1 (basis data hotel_test).\n").arg(m_socket) << qint64(0) << true;
    QTest::newRow("a wrong password") << deskFile(QStringLiteral("wrong"),
                                                  withValue(m_testSection, QStringLiteral("PASSWORD"), WrongPassword))
                                      << QStringLiteral("en_US.UTF-8") << 2 << QString() << qint64(1045) << true;
    QTest::newRow("a file with INITSTMT")
        << deskFile(QStringLiteral("hostile"), m_testSection + "INITSTMT = DROP DATABASE hotel_test\n")
        << QStringLiteral("en_US.UTF-8") << 1 << QString() << qint64(5103) << false;
    QTest::newRow("no such file") << m_files.filePath(QStringLiteral("none.frontdesk-desk"))
                                  << QStringLiteral("en_US.UTF-8") << 1 << QString() << qint64(5100) << false;
}

void TestDeskConnect::connectCommand()
{
    QFETCH(QString, file);
    QFETCH(QString, language);
    QFETCH(int, status);
    QFETCH(QString, printed);
    QFETCH(qint64, number);
    QFETCH(bool, installed);

    QTemporaryDir pc;
    const QString home = pc.filePath(DeskHome);
    QVERIFY(QDir().mkpath(home));
    QProcessEnvironment environment = deskEnvironment(home, pc.filePath(QStringLiteral("not-read")));
    environment.insert(QStringLiteral("LANG"), language);
    // A shell command: no display of any kind.
    for (const char *variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QLatin1String(variable));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(FRONTDESK_PROGRAM), {QStringLiteral("--connect"), file});
    QVERIFY(program.waitForFinished(60000));
    const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString error = QString::fromLocal8Bit(program.readAllStandardError());

    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() == status, qPrintable(out + error));
    QCOMPARE(out, printed);
    QCOMPARE(shownFailureCount(error), number == 0 ? 0 : 1);
    QVERIFY2(shownFailureNumber(error) == number, qPrintable(error));
    if (status == 2)
        QVERIFY2(error.contains(QLatin1String("The desk file is installed")), qPrintable(error));
    for (const QString &secret : {m_password, WrongPassword}) {
        QVERIFY(!out.contains(secret));
        QVERIFY(!error.contains(secret));
    }
    const QByteArray odbcIni = fileBytes(home + QStringLiteral("/.odbc.ini"));
    QCOMPARE(odbcIni.contains("[wisnara]"), installed);
    QCOMPARE(QFileInfo::exists(home + QStringLiteral("/.config/frontdesk/desk/desk-key.pem")), installed);
    QVERIFY(!QFileInfo::exists(pc.filePath(QStringLiteral("not-read"))));
}

// What is at the unixODBC file's place or the desk file's on the desk PC,
// each made by fileThatIsNotPlainOrTurnsTlsOffIsRefusedAtOnce.
enum class Place { Missing, Plain, LinkToFile, Fifo, LinkToFifo, Folder };
Q_DECLARE_METATYPE(Place)

void TestDeskConnect::fileThatIsNotPlainOrTurnsTlsOffIsRefusedAtOnce_data()
{
    QTest::addColumn<Place>("odbcIni");
    QTest::addColumn<Place>("desk");
    QTest::addColumn<QByteArray>("wisnara");
    QTest::addColumn<qint64>("number");

    const QByteArray good = m_testSection;
    // A link would have the desk's password written into the file it points
    // at (a system file, made mode 600); a FIFO would hang the program.
    QTest::newRow("unixODBC file a link to another file") << Place::LinkToFile << Place::Plain << good << qint64(5111);
    QTest::newRow("unixODBC file a FIFO") << Place::Fifo << Place::Plain << good << qint64(5111);
    QTest::newRow("unixODBC file a folder") << Place::Folder << Place::Plain << good << qint64(5111);
    QTest::newRow("desk file a FIFO") << Place::Missing << Place::Fifo << good << qint64(5112);
    QTest::newRow("desk file a link to a FIFO") << Place::Missing << Place::LinkToFifo << good << qint64(5112);
    QTest::newRow("desk file a folder") << Place::Missing << Place::Folder << good << qint64(5112);
    QTest::newRow("SSLVERIFY = 0") << Place::Missing << Place::Plain
                                   << withValue(good, QStringLiteral("SSLVERIFY"), QStringLiteral("0")) << qint64(5113);
    QTest::newRow("FORCETLS = 0") << Place::Missing << Place::Plain
                                  << withValue(good, QStringLiteral("FORCETLS"), QStringLiteral("0")) << qint64(5113);
    QTest::newRow("a missing unixODBC file is still made") << Place::Missing << Place::Plain << good << qint64(0);
}

void TestDeskConnect::fileThatIsNotPlainOrTurnsTlsOffIsRefusedAtOnce()
{
    QFETCH(Place, odbcIni);
    QFETCH(Place, desk);
    QFETCH(QByteArray, wisnara);
    QFETCH(qint64, number);

    QTemporaryDir pc;
    const QString home = pc.filePath(DeskHome);
    QVERIFY(QDir().mkpath(home));
    const QString ini = home + QStringLiteral("/.odbc.ini");
    // The file a link points at: a system file of another owner's mode.
    const QString system = pc.filePath(QStringLiteral("etc-odbc.ini"));
    const QByteArray systemBytes = "[ODBC Data Sources]\nother = MariaDB Unicode\n";
    writeBytes(system, systemBytes);
    QVERIFY(::chmod(QFile::encodeName(system).constData(), 0644) == 0);
    const QString fifo = pc.filePath(QStringLiteral("pipe"));
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    const auto place = [&](Place kind, const QString &path, const QByteArray &plain) {
        const QByteArray name = QFile::encodeName(path);
        switch (kind) {
        case Place::Missing: return true;
        case Place::Plain: writeBytes(path, plain); return true;
        case Place::LinkToFile: return ::symlink(QFile::encodeName(system).constData(), name.constData()) == 0;
        case Place::Fifo: return ::mkfifo(name.constData(), 0600) == 0;
        case Place::LinkToFifo: return ::symlink(QFile::encodeName(fifo).constData(), name.constData()) == 0;
        case Place::Folder: return QDir().mkpath(path);
        }
        return false;
    };
    QVERIFY(place(odbcIni, ini, {}));
    const QString file = pc.filePath(QStringLiteral("d1.frontdesk-desk"));
    QVERIFY(place(desk, file, m_certificates.deskFile(wisnara)));

    QProcess program;
    program.setProcessEnvironment(deskEnvironment(home, pc.filePath(QStringLiteral("not-read"))));
    program.start(QStringLiteral(FRONTDESK_PROGRAM), {QStringLiteral("--connect"), file});
    // A program that waits on a FIFO fails this test, not the whole suite.
    if (!program.waitForFinished(60000)) {
        program.kill();
        program.waitForFinished();
        QFAIL("frontdesk --connect did not return");
    }
    const QString error = QString::fromLocal8Bit(program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() == (number == 0 ? 0 : 1), qPrintable(error));
    QVERIFY2(shownFailureNumber(error) == number, qPrintable(error));
    if (number != 0) {
        // The file named as it is, as plain text.
        QVERIFY2(error.contains(number == 5111 ? ini : file), qPrintable(error));
        QVERIFY(!QFileInfo::exists(home + QStringLiteral("/.config/frontdesk/desk/desk-key.pem")));
    } else {
        QVERIFY(fileBytes(ini).contains("[wisnara]"));
        QVERIFY(ownerOnly(ini, false));
    }
    QVERIFY(!error.contains(m_password));
    // The file a link points at: unchanged, byte for byte and mode.
    QCOMPARE(fileBytes(system), systemBytes);
    QCOMPARE(QFileInfo(system).permissions(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser
                                                  | QFile::ReadGroup | QFile::ReadOther);
    if (odbcIni == Place::LinkToFile)
        QVERIFY(QFileInfo(ini).isSymLink());
    // No scratch file left beside the unixODBC file.
    QCOMPARE(QDir(home).entryList({QStringLiteral(".odbc.ini*")},
                                  QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
             odbcIni == Place::Missing && number != 0 ? QStringList() : QStringList{QStringLiteral(".odbc.ini")});
}

void TestDeskConnect::startUpAsksForTheDeskFile_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("answers");  // files picked in turn, or "cancel"
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("shown");  // what the probe saw, the dialog's title first
    QTest::addColumn<bool>("installed");

    const QString good = deskFile(QStringLiteral("good"), m_testSection);
    const QString hostile = deskFile(QStringLiteral("hostile"), m_testSection + "PLUGIN_DIR = /tmp\n");
    const QString wrong = deskFile(QStringLiteral("wrong"),
                                   withValue(m_testSection, QStringLiteral("PASSWORD"), WrongPassword));
    const QString cancel = QStringLiteral("cancel");
    const QString english = QStringLiteral("en_US.UTF-8");
    const QString dialog = QStringLiteral("dialog: Connect this desk");
    const QString window = QStringLiteral("window");
    QTest::newRow("a good file") << english << QStringList{good} << 0 << QStringList{dialog, window} << true;
    QTest::newRow("a good file, Indonesian")
        << QStringLiteral("id_ID.UTF-8") << QStringList{good} << 0
        << QStringList{QStringLiteral("dialog: Hubungkan meja ini"), window} << true;
    QTest::newRow("a refused file, then a good one")
        << english << QStringList{hostile, good} << 0 << QStringList{dialog, QStringLiteral("failure: 5103"), window}
        << true;
    QTest::newRow("a wrong password, then a good one")
        << english << QStringList{wrong, good} << 0 << QStringList{dialog, QStringLiteral("failure: 1045"), window}
        << true;
    const QString fifo = m_files.filePath(QStringLiteral("pipe.frontdesk-desk"));
    QVERIFY(QFileInfo::exists(fifo) || ::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    QTest::newRow("a FIFO, then a good one") << english << QStringList{fifo, good} << 0
                                             << QStringList{dialog, QStringLiteral("failure: 5112"), window} << true;
    QTest::newRow("cancel") << english << QStringList{cancel} << 1 << QStringList{dialog} << false;
    QTest::newRow("a refused file, then cancel") << english << QStringList{hostile, cancel} << 1
                                                 << QStringList{dialog, QStringLiteral("failure: 5103")} << false;
}

void TestDeskConnect::startUpAsksForTheDeskFile()
{
    QFETCH(QString, language);
    QFETCH(QStringList, answers);
    QFETCH(int, status);
    QFETCH(QStringList, shown);
    QFETCH(bool, installed);

    QTemporaryDir pc;
    const QString home = pc.filePath(DeskHome);
    QVERIFY(QDir().mkpath(home));
    const QString odbcIni = home + QStringLiteral("/.odbc.ini");
    // No "wisnara" at all: neither in the empty file nor the system's.
    writeBytes(odbcIni, {});

    QProcess program;
    QProcessEnvironment environment = deskEnvironment(home, pc.filePath(QStringLiteral("not-read")));
    environment.insert(QStringLiteral("LANG"), language);
    environment.insert(QStringLiteral("ODBCSYSINI"), m_system);
    environment.insert(QStringLiteral("CONNECT_PROBE_ANSWERS"), answers.join(u'\n'));
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(CONNECT_PROBE), {});
    QVERIFY(program.waitForFinished(60000));
    const QStringList said = QString::fromLocal8Bit(program.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() == status, qPrintable(said.join(u'\n')));
    QCOMPARE(said, shown);
    QCOMPARE(fileBytes(odbcIni).contains("[wisnara]"), installed);
    if (!installed)
        QCOMPARE(fileBytes(odbcIni), QByteArray());
}

QTEST_MAIN(TestDeskConnect)
#include "tst_deskconnect.moc"
