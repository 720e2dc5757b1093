// Two desks on one database: one on the server's socket with the program's
// account, one over TCP and TLS with an account of its own, made by
// `scripts/db add-desk` and installed by `scripts/dsn --from` as on a desk
// PC (which runs `frontdesk --connect` with its desk file), each named in
// the trail by its own account; and the connections the server must refuse.
#include "desk.h"
#include "entrywindow.h"
#include "failurenumber.h"
#include "historyview.h"
#include "pdftext.h"

#include "dailyreport/laporandatareport.h"
#include "shownreport.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// The bills these tests save check out on this one day, and cleanup() deletes by it. A test that
// used another day would leave its rows in the database.
const QDate Day(2031, 11, 11);
// The address the server is told to serve for the whole run. Tests compare an odbc.ini's SERVER
// and PORT with it, joined by a colon, and refusedConnectionIsShownAndEndsStartUp_data() cuts the
// port 33306 out of it.
const QString Served = QStringLiteral("127.0.0.1:33306");
const QStringList OnTestDatabase{QStringLiteral("FRONTDESK_DATABASE=hotel_test")};
// The desk PC's home: its path has what a shell, sed or an odbc.ini could
// take for their own (blanks, '&', '#', ';', '=').
const QString DeskHome = QStringLiteral("desk pc & #1; a=b");

// Gives "2031-11-11" for Day, the form in which dates go into the SQL and the desk process's
// commands.
QString iso(QDate day)
{
    return day.toString(Qt::ISODate);
}

QString readFile(const QString &name)
{
    QFile file(name);
    // qFatal ends the whole run. The function returns a string, so QVERIFY, which returns without
    // a value, cannot be used here.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(name));
    return QString::fromUtf8(file.readAll());
}

void writeFile(const QString &name, const QString &text)
{
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(name));
    // The permissions are narrowed before the text is written, because some of these files hold a
    // desk's or the program's password. The file handle is already open, so the write that follows
    // still works.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    file.write(text.toUtf8());
}

// The value of KEY in an odbc.ini text ("KEY = value").
QString iniValue(const QString &ini, const QString &key)
{
    // MultilineOption lets ^ and $ match at each line, and the first line with the key wins:
    // "SSLVERIFY   = 1" gives "1". A key that is not there gives empty text, so callers that need
    // a value check for it. The key goes into the pattern unescaped and must be plain letters or
    // underscores.
    const QRegularExpression line(QStringLiteral("^%1\\s*=\\s*(.*)$").arg(key), QRegularExpression::MultilineOption);
    return line.match(ini).captured(1).trimmed();
}

// An odbc.ini text without the lines of the given keys, with extra lines.
QString iniWithout(const QString &ini, const QStringList &keys, const QStringList &extra = {})
{
    QStringList kept;
    for (const QString &line : ini.split(u'\n')) {
        // The key is what stands before the first '=', compared whole, so dropping SSLCA leaves
        // SSLCERT in place. A line without '=', such as the section's header, is compared as it
        // stands and kept.
        if (!keys.contains(line.section(u'=', 0, 0).trimmed()))
            kept << line;
    }
    // The extra lines go to the end of the text and so belong to its last section.
    return (kept + extra).join(u'\n') + u'\n';
}

// Types a bill for one night in room 101 checking out on Day and presses "Simpan".
void saveAt(EntryWindow &desk, const QString &ktp, const QString &name)
{
    // Only the ID number and the guest's name differ between calls. Two calls with the same ktp
    // therefore give the same pair of ID number and check-out day, which
    // samePairSavedAtBothIsStoredOnceAndTheSecondIsTold() relies on.
    desk.fill(ktp, name, QStringLiteral("101"), QStringLiteral("1"), Day);
    desk.click("SimpanCommand");
}

// The trail keeps what the tests delete: the administrator clears the day's.
void forgetTrailOfTheDay()
{
    // Looks at both the old and the new check-out date, so a row that has just one of them is
    // cleared too. The one arg() fills both places of %1.
    administer(QStringLiteral("delete from riwayat where tanggalcekout_lama = '%1' or tanggalcekout_baru = '%1'")
                   .arg(iso(Day)));
}

bool ownerOnly(const QString &path, bool directory)
{
    // Qt reports the owner's rights twice on Unix, as Owner and as User (the user running the
    // test), so both sets must be named. The comparison is for equality: a file must be exactly
    // 0600 and a directory exactly 0700. A path that does not exist has no permissions and gives
    // false.
    const QFile::Permissions owner = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser
                                     | (directory ? QFile::ExeOwner | QFile::ExeUser : QFile::Permissions());
    return QFileInfo(path).permissions() == owner;
}
}  // namespace

// Qt Test runs the private slots in the order they are declared, with cleanup() after each test
// and each data row; a slot ending in _data fills the table of the slot of the same name. The
// tests share the desk "tstdesk" and its running process, so each must take the failures it
// expects out of that process's list and leave the desk usable for the next.
class TestDesks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void deskFilesReadableByOwnerOnlyAndNoPasswordPrinted();
    void tlsDeskWorksEncryptedUnderItsOwnAccount();
    void dayClosedByADeskRefusesItsChanges();
    void deskConnectedByItsDeskFileSavesOverTls();
    void eachSeesTheOthersBills();
    void samePairSavedAtBothIsStoredOnceAndTheSecondIsTold();
    void lookupAndReportAlikeAtBoth();
    void historyAlikeAtBothNamesEachDesksAccount();
    void refusedConnectionIsShownAndEndsStartUp_data();
    void refusedConnectionIsShownAndEndsStartUp();
    void installLeavesTheHotelsOwnDataSourceAlone();
    void installReplacesTheLocalDataSourceOfTheSetUp();
    void installFromAFolderRefusesWhatTheDeskFileRefuses_data();
    void installFromAFolderRefusesWhatTheDeskFileRefuses();
    void badServeLeavesTheServerServing();
    void renewedCertificatesKeepTheDeskWorking();
    void managersAreOnlyAccountsTheToolMade();

private:
    QString installDesk(const QString &folder, const QString &home);
    QStringList reportText(EntryWindow &desk, const QString &file);

    // What `scripts/db serve` answered before the run, either "off" or an address;
    // cleanupTestCase() puts it back.
    QString m_wasServing;
    // Holds the homes, changed odbc.ini files and PDFs of the run, and is deleted with them when
    // the test object goes.
    QTemporaryDir m_files;
    // unixODBC's system folder for the desk PCs: the machine's drivers, no
    // data source (this machine's /etc/odbc.ini may define "wisnara").
    QString m_system;
    // The folder add-desk printed for "tstdesk". Installs are made from it, and renew-certs writes
    // the desk's new certificate into it, while the copy installed on a desk PC stays as it was.
    QString m_deskFolder;
    QString m_deskIni;     // as installed on the desk PC
    QString m_removedIni;  // a desk's installed file, after its desk was removed
    // One process connected through m_deskIni for the whole run. Its failures pile up in a list
    // from one command to the next, which is why tests check the count and then take the entry.
    std::unique_ptr<DeskProcess> m_tlsDesk;
};

// Installs a desk's folder with `scripts/dsn --from` on a desk PC whose
// home is `home` (ODBCINI and XDG_CONFIG_HOME name it; HOME names another,
// which neither unixODBC nor the script reads); the path of the user's
// odbc.ini it wrote.
QString TestDesks::installDesk(const QString &folder, const QString &home)
{
    // Made beforehand, because ODBCINI names a file directly in this folder.
    QDir().mkpath(home);
    const QString ini = home + QStringLiteral("/.odbc.ini");
    // HOME points at a path that is never created here. Anything that used HOME after all would
    // leave "not-read" behind, and two of the tests check that it does not exist.
    mustRun(QStringLiteral("dsn"), {QStringLiteral("--from"), folder},
            {QStringLiteral("HOME=") + m_files.filePath(QStringLiteral("not-read")), QStringLiteral("ODBCINI=") + ini,
             QStringLiteral("XDG_CONFIG_HOME=") + home + QStringLiteral("/.config"),
             QStringLiteral("ODBCSYSINI=") + m_system});
    return ini;
}

void TestDesks::initTestCase()
{
    // A failure anywhere in initTestCase() makes Qt Test skip the tests, so they do not run
    // against a half-made desk.
    QVERIFY(m_files.isValid());
    QProcess odbcinst;
    // `odbcinst -j` prints where unixODBC keeps its files, with a line such as
    // "DRIVERS............: /etc/odbcinst.ini". The path is read from there, as it differs between
    // machines.
    odbcinst.start(QStringLiteral("odbcinst"), {QStringLiteral("-j")});
    QVERIFY(odbcinst.waitForFinished(30000));
    const QRegularExpression drivers(QStringLiteral("^DRIVERS\\.*: (.*)$"), QRegularExpression::MultilineOption);
    // If the line is not found the path is empty, and readFile() below then ends the run.
    const QString driversFile = drivers.match(QString::fromLocal8Bit(odbcinst.readAllStandardOutput())).captured(1);
    m_system = m_files.filePath(QStringLiteral("system"));
    QVERIFY(QDir().mkpath(m_system));
    // The desks need the real driver definitions to connect, while the empty odbc.ini beside them
    // ensures that a "wisnara" data source can come only from the user's file.
    writeFile(m_system + QStringLiteral("/odbcinst.ini"), readFile(driversFile));
    writeFile(m_system + QStringLiteral("/odbc.ini"), {});
    // Without an address, `serve` only tells what is being served. It must be asked before the
    // next line changes the answer.
    m_wasServing = mustRun(QStringLiteral("db"), {QStringLiteral("serve")}).trimmed();
    mustRun(QStringLiteral("db"), {QStringLiteral("serve"), Served});
    // Left by a run that was stopped; none is there after a whole run.
    for (const QString &name : {QStringLiteral("tstdesk"), QStringLiteral("tstgone")})
        runScript(QStringLiteral("db"), {QStringLiteral("remove-desk"), name});

    // add-desk prints the path of the folder it made; trimmed() takes off the newline so that the
    // text can be used as a path.
    m_deskFolder = mustRun(QStringLiteral("db"), {QStringLiteral("add-desk"), QStringLiteral("tstdesk")},
                           OnTestDatabase)
                       .trimmed();
    // Installing into DeskHome puts the awkward path through the script and the odbc.ini for every
    // test that uses m_deskIni.
    m_deskIni = installDesk(m_deskFolder, m_files.filePath(DeskHome));

    // The second desk is installed before it is removed, because its installed certificate and key
    // must outlive its account. refusedConnectionIsShownAndEndsStartUp_data() uses them both as a
    // removed desk's and as another desk's.
    const QString goneFolder = mustRun(QStringLiteral("db"), {QStringLiteral("add-desk"), QStringLiteral("tstgone")},
                                       OnTestDatabase)
                                   .trimmed();
    m_removedIni = installDesk(goneFolder, m_files.filePath(QStringLiteral("gonepc")));
    mustRun(QStringLiteral("db"), {QStringLiteral("remove-desk"), QStringLiteral("tstgone")});
    // remove-desk deletes the desk's folder as well as the account; only the copy installed under
    // "gonepc" is left.
    QVERIFY(!QFileInfo::exists(goneFolder));
    // Removed twice: the second says there is no such desk and fails.
    const ScriptRun again = runScript(QStringLiteral("db"), {QStringLiteral("remove-desk"), QStringLiteral("tstgone")});
    QVERIFY2(again.status != 0 && again.output.contains(QLatin1String("there is no desk tstgone")),
             qPrintable(again.output));

    // Comes last, since the process needs the server to be serving, the account to exist and the
    // odbc.ini to be installed.
    m_tlsDesk = std::make_unique<DeskProcess>(m_deskIni);
}

void TestDesks::cleanupTestCase()
{
    // The desk's process ends first, so that it is not still connected when its account is removed
    // and the server's address changes.
    m_tlsDesk.reset();
    mustRun(QStringLiteral("db"), {QStringLiteral("remove-desk"), QStringLiteral("tstdesk")});
    // The answer "off" is not an address, so it goes back as the option --off; an address goes
    // back as it was read.
    mustRun(QStringLiteral("db"),
            {QStringLiteral("serve"), m_wasServing == QLatin1String("off") ? QStringLiteral("--off") : m_wasServing});
}

void TestDesks::cleanup()
{
    // Uses the program's own data source and not the desk's, so clearing up does not depend on the
    // connection under test.
    Connection database;
    database.open(WisnaraConnectionString);
    database.execute(QStringLiteral("delete from bill where tanggalcekout = ?"), {iso(Day)});
    // After the bills, so that whatever their deletion leaves in the trail is cleared with the
    // rest.
    forgetTrailOfTheDay();
    // Catches failures that a test did not expect from the shared desk. A test that expects a
    // refusal must remove it with takeFirst(), or it fails here.
    QCOMPARE(m_tlsDesk->failures, QStringList());
}

void TestDesks::deskFilesReadableByOwnerOnlyAndNoPasswordPrinted()
{
    const QString ini = readFile(m_deskIni);
    const QString password = iniValue(ini, QStringLiteral("PASSWORD"));
    // Also fails when no PASSWORD line was found, as iniValue() then returns empty text and the
    // search for it in the output below would mean nothing.
    QVERIFY(password.size() >= 16);
    QCOMPARE(iniValue(ini, QStringLiteral("SSLVERIFY")), QStringLiteral("1"));
    QCOMPARE(iniValue(ini, QStringLiteral("FORCETLS")), QStringLiteral("1"));
    QCOMPARE(iniValue(ini, QStringLiteral("SERVER")) + u':' + iniValue(ini, QStringLiteral("PORT")), Served);
    const QString installed = m_files.filePath(DeskHome + QStringLiteral("/.config/frontdesk/desk"));
    QVERIFY(!QFileInfo::exists(m_files.filePath(QStringLiteral("not-read"))));
    // Each path must lead to the copy in the desk PC's home. A path into the administrator's
    // folder would work on this machine but not on a separate PC.
    for (const char *key : {"SSLCA", "SSLCERT", "SSLKEY"})
        QCOMPARE(QFileInfo(iniValue(ini, QLatin1String(key))).absolutePath(), installed);

    QVERIFY(ownerOnly(m_deskIni, false));
    QVERIFY(ownerOnly(installed, true));
    QVERIFY(ownerOnly(m_deskFolder, true));
    for (const QString &folder : {installed, m_deskFolder}) {
        const QStringList files = QDir(folder).entryList(QDir::Files);
        // The desk's folder: its odbc.ini, the three certificates' files and
        // the same in one file, NAME.frontdesk-desk.
        QCOMPARE(files.size(), folder == installed ? 3 : 5);
        // Each file is checked by itself: a closed directory does not show that the files in it
        // are closed too.
        for (const QString &file : files)
            QVERIFY2(ownerOnly(folder + u'/' + file, false), qPrintable(folder + u'/' + file));
    }
    // The CA's private key, with which desk certificates can be signed, is held to the same rule
    // as the desks' files. FRONTDESK_SOURCE_DIR is a string literal that joins with the text after
    // it.
    QVERIFY(ownerOnly(QString::fromLocal8Bit(FRONTDESK_SOURCE_DIR "/.local/tls/ca-key.pem"), false));

    const QString printed = mustRun(QStringLiteral("db"), {QStringLiteral("desks")})
                            + mustRun(QStringLiteral("db"), {QStringLiteral("serve")});
    QVERIFY(!printed.contains(password));
    // Exactly one line over both outputs may name the desk: it is listed, and listed once. The
    // removed desk must not appear at all.
    QCOMPARE(printed.split(u'\n').filter(QStringLiteral("tstdesk")).size(), 1);
    QVERIFY(!printed.contains(QLatin1String("tstgone")));
}

void TestDesks::tlsDeskWorksEncryptedUnderItsOwnAccount()
{
    // The server reports the cipher of the session that asks, so this must be sent through the
    // desk's own connection.
    const QStringList cipher = m_tlsDesk->send(
        {QStringLiteral("sql"), QStringLiteral("SHOW STATUS LIKE 'Ssl_cipher'"), QStringLiteral("Value")});
    QCOMPARE(cipher.size(), 1);
    // TLS 1.3 suites are named like "TLS_AES_256_GCM_SHA384", and older ones like
    // "ECDHE-RSA-AES256-GCM-SHA384", with hyphens. An unencrypted session reports an empty value,
    // which passes neither check.
    QVERIFY2(cipher.first().startsWith(QLatin1String("TLS_")) || cipher.first().contains(u'-'),
             qPrintable(cipher.first()));
    // current_user() names the account the server matched, here with the host pattern '%', and not
    // the host the desk came from.
    QCOMPARE(m_tlsDesk->send({QStringLiteral("sql"), QStringLiteral("select current_user() as account"),
                              QStringLiteral("account")}),
             QStringList{QStringLiteral("desk_tstdesk@%")});

    // The program's rights and nothing more.
    m_tlsDesk->send({QStringLiteral("sql"), QStringLiteral("update kamar set tarif = 0")});
    QCOMPARE(m_tlsDesk->failures.size(), 1);
    // 1142 is the server's error for a command denied on a table. takeFirst() also empties the
    // list again for cleanup().
    QVERIFY2(m_tlsDesk->failures.takeFirst().startsWith(QLatin1String("1142 ")), "a desk changed a room's rate");
}

// A desk closes a day under its own account over TLS; from then on its
// window's "Simpan" into that day and its own statements changing or
// deleting that day's bills are each refused with the closed day's error,
// and the day keeps the bill it had.
void TestDesks::dayClosedByADeskRefusesItsChanges()
{
    // Runs whenever the function is left, also when a check fails half-way, and so before
    // cleanup(). A day left closed would stand in the way of deleting its bills and of the later
    // tests that save into it.
    const auto openEveryDay = qScopeGuard([] { openEveryDayAndAdminister({}); });
    const QString day = iso(Day);
    const QString closed = QStringLiteral("Hari 11 November 2031 sudah ditutup");
    // This bill, with two nights, is the one the day must still have at the end.
    m_tlsDesk->send({QStringLiteral("save"), QStringLiteral("C1"), QStringLiteral("Sebelum tutup"),
                     QStringLiteral("101"), QStringLiteral("2"), day});
    // Checked before going on: a failure left from this step would be counted as one of the
    // refusals below.
    QVERIFY2(m_tlsDesk->failures.isEmpty(), qPrintable(m_tlsDesk->failures.join(u'\n')));
    m_tlsDesk->send({QStringLiteral("execute"), QStringLiteral("call tutuphari_tutup('%1', NULL)").arg(day)});
    QVERIFY2(m_tlsDesk->failures.isEmpty(), qPrintable(m_tlsDesk->failures.join(u'\n')));
    const QStringList closer = m_tlsDesk->send(
        {QStringLiteral("sql"), QStringLiteral("select akun from tutuphari where tanggalcekout = '%1'").arg(day),
         QStringLiteral("akun")});
    // Only the part up to '@' is compared, since what follows is the host as the server saw it.
    QVERIFY2(closer.size() == 1 && closer.first().startsWith(QLatin1String("desk_tstdesk@")),
             qPrintable(closer.join(u',')));

    // A new ID number, so that a refusal cannot come from a duplicate of C1.
    m_tlsDesk->send({QStringLiteral("save"), QStringLiteral("C2"), QStringLiteral("Sesudah tutup"),
                     QStringLiteral("101"), QStringLiteral("1"), day});
    QCOMPARE(m_tlsDesk->failures.size(), 1);
    const QString shown = m_tlsDesk->failures.takeFirst();
    // A save goes through the window, so its failure is the text shown to the user and the number
    // has to be read out of it. The statements in the loop below fail with the number at the
    // start.
    QCOMPARE(shownFailureNumber(shown), qint64(45010));
    QVERIFY2(shown.contains(closed), qPrintable(shown));
    // Neither statement goes through the window, so a refusal shows that the rule is held by the
    // database too and not just by the program.
    for (const QString &change : {QStringLiteral("update bill set lamainap = 5 where tanggalcekout = '%1'"),
                                  QStringLiteral("delete from bill where tanggalcekout = '%1'")}) {
        m_tlsDesk->send({QStringLiteral("execute"), change.arg(day)});
        QCOMPARE(m_tlsDesk->failures.size(), 1);
        const QString refused = m_tlsDesk->failures.takeFirst();
        QVERIFY2(refused.startsWith(QLatin1String("45010 ")) && refused.contains(closed), qPrintable(refused));
    }
    // A single row "C1 2" shows three things at once: C2 was not stored, C1 was not deleted, and
    // its nights were not changed to 5.
    QCOMPARE(m_tlsDesk->send({QStringLiteral("sql"),
                              QStringLiteral("select concat(noktp, ' ', lamainap) as bill from bill where "
                                             "tanggalcekout = '%1'")
                                  .arg(day),
                              QStringLiteral("bill")}),
             QStringList{QStringLiteral("C1 2")});
}

// The desk PC connected as the administrator tells it to: the program
// itself (`frontdesk --connect`, no display) installs the desk's file into a
// home whose path has blanks, '&', '#', ';' and '='; that desk, verifying
// the server and showing its own certificate, saves a bill over TLS.
void TestDesks::deskConnectedByItsDeskFileSavesOverTls()
{
    // Another home than DeskHome, so that nothing installed by the script can be mistaken for the
    // program's work.
    const QString home = m_files.filePath(QStringLiteral("file pc & #2; a=b"));
    QVERIFY(QDir().mkpath(home));
    // The single file that holds the desk's settings and certificates together; --connect takes
    // this and not the folder.
    const QString deskFile = m_deskFolder + QStringLiteral("/tstdesk.frontdesk-desk");
    const QString password = iniValue(readFile(deskFile), QStringLiteral("PASSWORD"));
    QVERIFY(password.size() >= 16);
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), m_files.filePath(QStringLiteral("not-read")));
    environment.insert(QStringLiteral("ODBCINI"), home + QStringLiteral("/.odbc.ini"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    // The program's message is compared word for word in English below, so its language must not
    // depend on who runs the test.
    environment.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
    // With these gone the program can neither find a display nor be told to do without one; it
    // must manage --connect by itself.
    for (const char *variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QLatin1String(variable));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(FRONTDESK_PROGRAM), {QStringLiteral("--connect"), deskFile});
    QVERIFY(program.waitForFinished(60000));
    const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString error = QString::fromLocal8Bit(program.readAllStandardError());
    // exitCode() means something only after a normal exit, so a crash is checked for as well. The
    // output is shown if either check fails.
    QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0, qPrintable(out + error));
    QCOMPARE(out, QStringLiteral("This desk is connected to %1 (database hotel_test).\n").arg(Served));
    // Both streams are searched, because the password could turn up in an error message as easily
    // as in the answer.
    QVERIFY(!out.contains(password) && !error.contains(password));
    const QString ini = home + QStringLiteral("/.odbc.ini");
    QVERIFY(ownerOnly(ini, false));
    QVERIFY(ownerOnly(home + QStringLiteral("/.config/frontdesk/desk"), true));
    QVERIFY(!QFileInfo::exists(m_files.filePath(QStringLiteral("not-read"))));

    // A process of its own on the file just written; the shared m_tlsDesk would prove nothing
    // about this install.
    DeskProcess desk(ini);
    QCOMPARE(desk.send({QStringLiteral("sql"), QStringLiteral("select current_user() as account"),
                        QStringLiteral("account")}),
             QStringList{QStringLiteral("desk_tstdesk@%")});
    const QStringList cipher = desk.send(
        {QStringLiteral("sql"), QStringLiteral("SHOW STATUS LIKE 'Ssl_cipher'"), QStringLiteral("Value")});
    // An empty value would mean that the session is not encrypted.
    QVERIFY2(cipher.size() == 1 && !cipher.first().isEmpty(), qPrintable(cipher.join(u',')));
    desk.send({QStringLiteral("save"), QStringLiteral("D1"), QStringLiteral("By the desk file"), QStringLiteral("101"),
               QStringLiteral("2"), iso(Day)});
    QCOMPARE(desk.failures, QStringList());

    // Read back over the other connection, which shows that the bill reached the shared database
    // and not merely that the desk reported no failure.
    Connection database;
    database.open(WisnaraConnectionString);
    ResultSet rows = database.query(
        QStringLiteral("select namatamu, lamainap from bill where noktp = 'D1' and tanggalcekout = ?"), {iso(Day)});
    QVERIFY(rows.next());
    // The text is optional, so a NULL column would differ from an empty one here.
    QCOMPARE(rows.value(u"namatamu").text, std::optional<QString>(QStringLiteral("By the desk file")));
    QCOMPARE(rows.value(u"lamainap").text, std::optional<QString>(QStringLiteral("2")));
}

void TestDesks::eachSeesTheOthersBills()
{
    // The front desk is a window inside the test's own process; the back desk is the separate
    // process of m_tlsDesk.
    EntryWindow front(attachReport);
    front.picker("ListViewDTPicker")->setDate(Day);
    saveAt(front, QStringLiteral("F1"), QStringLiteral("At the front"));
    m_tlsDesk->send({QStringLiteral("save"), QStringLiteral("B1"), QStringLiteral("At the back"), QStringLiteral("102"),
                     QStringLiteral("2"), iso(Day)});

    // Pressed after both saves, so that the front's list also takes in the bill the back desk has
    // just stored.
    front.click("TampilCommand");
    const QStringList listed = m_tlsDesk->send({QStringLiteral("list"), iso(Day)});
    QCOMPARE(listed, front.rows());
    // The two bills and one more row after them. B1 stands before F1 although it was saved later,
    // so the list does not follow the order of saving.
    QCOMPARE(listed.size(), 3);
    QVERIFY(listed[0].contains(QLatin1String("|B1|At the back|")));
    QVERIFY(listed[1].contains(QLatin1String("|F1|At the front|")));
    QCOMPARE(front.failures.take(), QStringList());
}

void TestDesks::samePairSavedAtBothIsStoredOnceAndTheSecondIsTold()
{
    EntryWindow front(attachReport);
    saveAt(front, QStringLiteral("S1"), QStringLiteral("Front's guest"));
    // The same ID number and check-out day as the front's bill but another name, so that the
    // stored row tells whose save won.
    m_tlsDesk->send({QStringLiteral("save"), QStringLiteral("S1"), QStringLiteral("Back's guest"),
                     QStringLiteral("101"), QStringLiteral("1"), iso(Day)});

    QCOMPARE(front.failures.take(), QStringList());
    QCOMPARE(m_tlsDesk->failures.size(), 1);
    const QString told = m_tlsDesk->failures.takeFirst();
    // 1062 is the server's duplicate entry error; the window has to show it with the number and
    // the server's word.
    QVERIFY2(shownFailureNumber(told) == 1062 && told.contains(QLatin1String("Duplicate")), qPrintable(told));
    // One row with the front's name: the second save neither added a bill nor wrote over the
    // first.
    QCOMPARE(front.storedBills(Day), QStringList{QStringLiteral("S1|Front's guest|101|1")});
}

// Makes the report for Day in the given window, exports it to `file` and returns the text lines of
// all its pages as one list, so that reports can be compared without regard to page breaks. If the
// export fails the list is empty, and the caller has to check for that.
QStringList TestDesks::reportText(EntryWindow &desk, const QString &file)
{
    desk.picker("ListViewDTPicker")->setDate(Day);
    desk.click("LaporanCommand");
    QStringList lines;
    if (exportShownReport(file)) {
        for (const QStringList &page : pdfTextPages(file))
            lines << page;
    }
    return lines;
}

void TestDesks::lookupAndReportAlikeAtBoth()
{
    EntryWindow front(attachReport);
    front.addBill(QStringLiteral("R1"), Day, QStringLiteral("Rini"), QStringLiteral("201"), QStringLiteral("3"));
    front.addBill(QStringLiteral("R2"), Day, QStringLiteral("Raka"), QStringLiteral("101"), QStringLiteral("1"));

    // Typing the room's code is what fills the two labels read below.
    front.type("KodeKamarText", QStringLiteral("201"));
    const QStringList looked = m_tlsDesk->send({QStringLiteral("lookup"), QStringLiteral("201")});
    // The desk answers a lookup with the two captions joined by '|', so the front's are joined the
    // same way.
    QCOMPARE(looked, QStringList{front.caption("KamarLabel") + u'|' + front.caption("TarifLabel")});
    // Had neither desk found the room, both sides could have been equally empty and the comparison
    // above would still pass.
    QVERIFY(!front.caption("KamarLabel").isEmpty());

    const QStringList atFront = reportText(front, m_files.filePath(QStringLiteral("front.pdf")));
    const QString backPdf = m_files.filePath(QStringLiteral("back.pdf"));
    // The answer is the path of the PDF the desk wrote; the file can be read here because both run
    // on one machine.
    QCOMPARE(m_tlsDesk->send({QStringLiteral("report"), iso(Day), backPdf}), QStringList{backPdf});
    QStringList atBack;
    for (const QStringList &page : pdfTextPages(backPdf))
        atBack << page;
    QCOMPARE(atBack, atFront);
    // Expects two lines that start with a number and then R1 or R2, such as "1 R1 ...". Without
    // this, two empty reports would count as alike.
    QCOMPARE(atFront.filter(QRegularExpression(QStringLiteral("^\\d+ R[12] "))).size(), 2);
    QCOMPARE(front.failures.take(), QStringList());
}

void TestDesks::historyAlikeAtBothNamesEachDesksAccount()
{
    // The counts below are exact, so rows that a stopped run left in the trail must go before the
    // first save.
    forgetTrailOfTheDay();
    EntryWindow front(attachReport);
    attachHistory(*front.window);
    saveAt(front, QStringLiteral("H1"), QStringLiteral("Saved at the front"));
    m_tlsDesk->send({QStringLiteral("save"), QStringLiteral("H2"), QStringLiteral("Saved at the back"),
                     QStringLiteral("102"), QStringLiteral("2"), iso(Day)});

    const QStringList atBack = m_tlsDesk->send({QStringLiteral("history"), iso(Day)});
    const QStringList atFront = listedDayHistory(front, Day);
    QVERIFY(shownHistory());
    QCOMPARE(atBack, atFront);
    // One entry for each save. A line is fields joined by '|': the account, one more field, then
    // "Added". The seven bars in the pattern below stand for six empty fields between "Added" and
    // the bill's H2.
    QCOMPARE(atFront.size(), 2);
    // Newest first; the account is the session's user@host as the server saw it.
    QVERIFY2(QRegularExpression(QStringLiteral("^desk_tstdesk@[^|]+\\|[^|]*\\|Added\\|{7}H2\\|"))
                 .match(atFront[0])
                 .hasMatch(),
             qPrintable(atFront[0]));
    // The front desk comes in over the server's socket, which the server sees as localhost.
    QVERIFY2(atFront[1].startsWith(QLatin1String("frontdesk@localhost|")) && atFront[1].contains(QLatin1String("|H1|")),
             qPrintable(atFront[1]));
    QCOMPARE(front.failures.take(), QStringList());
}

// Writes an odbc.ini for each kind of connection the server or the driver must turn down, with the
// error number expected for it. Most are the working desk's file with a few lines taken out or
// replaced, so that only the named difference can cause the refusal.
void TestDesks::refusedConnectionIsShownAndEndsStartUp_data()
{
    QTest::addColumn<QString>("odbcIni");
    QTest::addColumn<int>("number");

    const QString desk = readFile(m_deskIni);
    const QString noTls = m_files.filePath(QStringLiteral("no-tls.ini"));
    // All five TLS keys go together: with FORCETLS left in, the driver would still ask for TLS.
    writeFile(noTls, iniWithout(desk, {QStringLiteral("SSLCA"), QStringLiteral("SSLCERT"), QStringLiteral("SSLKEY"),
                                       QStringLiteral("SSLVERIFY"), QStringLiteral("FORCETLS")}));
    QTest::newRow("desk over TCP without TLS") << noTls << 1045;

    const QString noCertificate = m_files.filePath(QStringLiteral("no-certificate.ini"));
    // SSLCA, SSLVERIFY and FORCETLS stay, so the connection is still encrypted and the server
    // still verified. Only the desk's own proof is lacking.
    writeFile(noCertificate, iniWithout(desk, {QStringLiteral("SSLCERT"), QStringLiteral("SSLKEY")}));
    QTest::newRow("desk without its client certificate") << noCertificate << 1045;

    // Signed by the hotel's CA, but made for another desk.
    const QString othersCertificate = m_files.filePath(QStringLiteral("others-certificate.ini"));
    // The certificate and key that initTestCase() installed for "tstgone" are still in that PC's
    // home, beside its odbc.ini.
    const QString otherDesk = QFileInfo(m_removedIni).absolutePath() + QStringLiteral("/.config/frontdesk/desk/");
    writeFile(othersCertificate,
              iniWithout(desk, {QStringLiteral("SSLCERT"), QStringLiteral("SSLKEY")},
                         {QStringLiteral("SSLCERT = ") + otherDesk + QStringLiteral("desk-cert.pem"),
                          QStringLiteral("SSLKEY = ") + otherDesk + QStringLiteral("desk-key.pem")}));
    QTest::newRow("desk with another desk's certificate") << othersCertificate << 1045;

    const QString otherCa = m_files.filePath(QStringLiteral("other-ca.pem"));
    QProcess openssl;
    // Makes a self-signed CA that had no part in the server's certificate. -nodes leaves the key
    // without a passphrase, so openssl does not stop to ask for one.
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                   QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("1"),
                   QStringLiteral("-subj"), QStringLiteral("/CN=Someone else's CA"), QStringLiteral("-keyout"),
                   m_files.filePath(QStringLiteral("other-ca-key.pem")), QStringLiteral("-out"), otherCa});
    QVERIFY(openssl.waitForFinished(60000) && openssl.exitCode() == 0);
    const QString wrongCa = m_files.filePath(QStringLiteral("wrong-ca.ini"));
    writeFile(wrongCa, iniWithout(desk, {QStringLiteral("SSLCA")}, {QStringLiteral("SSLCA = ") + otherCa}));
    // 2026 is the client library's TLS error: here it is the desk that refuses the server, while
    // the 1045 rows are refused by the server.
    QTest::newRow("server's certificate from another CA") << wrongCa << 2026;

    // No account of that name at all: "Access denied" of another number.
    QTest::newRow("desk removed") << m_removedIni << 1698;

    // The program's own account from this machine over TCP: refused without
    // TLS, so the refusals above are the transport's, not the host's.
    const QString local = QStringLiteral("[wisnara]\nDriver = MariaDB Unicode\nSERVER = 127.0.0.1\nPORT = %1\n"
                                         "DATABASE = hotel_test\nUSER = frontdesk\nPASSWORD = %2\nCHARSET = utf8mb4\n")
                              .arg(Served.section(u':', 1),
                                   mustRun(QStringLiteral("db"), {QStringLiteral("password")}).trimmed());
    const QString programsAccount = m_files.filePath(QStringLiteral("program-tcp.ini"));
    // writeFile() keeps this readable by the owner alone, which matters as it holds the program's
    // real password.
    writeFile(programsAccount, local);
    QTest::newRow("program's account over TCP without TLS") << programsAccount << 1045;
}

// Starts a fresh process for each row, because the refusal to be tested happens at start-up. It
// must show one failure with the row's number and then end by itself with exit code 1.
void TestDesks::refusedConnectionIsShownAndEndsStartUp()
{
    QFETCH(QString, odbcIni);
    QFETCH(int, number);
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ODBCINI"), odbcIni);
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(STARTUP_PROBE), {});
    // A program that stayed open after the refusal would run into this limit and fail.
    QVERIFY(program.waitForFinished(60000));

    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    const QString shown = QString::fromLocal8Bit(program.readAllStandardOutput());
    QVERIFY2(program.exitCode() == 1, qPrintable(shown));
    // One message only: start-up must stop at the first refusal and not go on to further queries
    // that fail in turn.
    QCOMPARE(shownFailureCount(shown), 1);
    QVERIFY2(shownFailureNumber(shown) == number, qPrintable(shown));
}

void TestDesks::installLeavesTheHotelsOwnDataSourceAlone()
{
    const QString home = m_files.filePath(QStringLiteral("hotelpc"));
    QDir().mkpath(home);
    const QString ini = home + QStringLiteral("/.odbc.ini");
    // A data source of the same name without the set-up's marker, as a hotel might have written it
    // by hand.
    const QString own = QStringLiteral("[wisnara]\nDriver = MariaDB Unicode\nSERVER = db.hotel.example\n");
    writeFile(ini, own);
    const ScriptRun run = runScript(QStringLiteral("dsn"), {QStringLiteral("--from"), m_deskFolder},
                                    {QStringLiteral("HOME=") + home, QStringLiteral("ODBCINI=") + ini,
                                     QStringLiteral("XDG_CONFIG_HOME=") + home + QStringLiteral("/.config"),
                                     QStringLiteral("ODBCSYSINI=") + m_system});
    QCOMPARE(run.status, 1);
    QVERIFY2(shownFailureNumber(run.output) == 5108, qPrintable(run.output));
    // The file must be the same to the letter, and the certificates' folder must not exist either:
    // the refusal has to come before anything is written.
    QCOMPARE(readFile(ini), own);
    QVERIFY(!QFileInfo::exists(home + QStringLiteral("/.config/frontdesk")));
}

// The local data source that scripts/dsn writes carries the marker the
// program looks for: connecting the PC as a desk replaces it (a marker that
// drifted apart in the shell or the program would refuse it, 5108).
void TestDesks::installReplacesTheLocalDataSourceOfTheSetUp()
{
    const QString home = m_files.filePath(QStringLiteral("devpc"));
    QDir().mkpath(home);
    const QString ini = home + QStringLiteral("/.odbc.ini");
    const QStringList environment{QStringLiteral("HOME=") + home, QStringLiteral("ODBCINI=") + ini,
                                  QStringLiteral("XDG_CONFIG_HOME=") + home + QStringLiteral("/.config"),
                                  QStringLiteral("ODBCSYSINI=") + m_system};
    // Without --from the script writes the local data source, which connects through the server's
    // socket.
    mustRun(QStringLiteral("dsn"), {}, environment);
    // Makes sure there is a SOCKET line to lose; otherwise the check further down that it is gone
    // would prove nothing.
    QVERIFY(!iniValue(readFile(ini), QStringLiteral("SOCKET")).isEmpty());
    const ScriptRun run = runScript(QStringLiteral("dsn"), {QStringLiteral("--from"), m_deskFolder}, environment);
    QVERIFY2(run.status == 0, qPrintable(run.output));
    const QString installed = readFile(ini);
    QCOMPARE(iniValue(installed, QStringLiteral("SERVER")) + u':' + iniValue(installed, QStringLiteral("PORT")),
             Served);
    QCOMPARE(iniValue(installed, QStringLiteral("SOCKET")), QString());
    // One section only: the old data source was replaced, not followed by a second of the same
    // name.
    QCOMPARE(installed.count(QStringLiteral("[wisnara]")), 1);
}

// A desk's folder that was changed on its way (a USB stick) is refused as
// `frontdesk --connect` refuses its desk file, and nothing is written: a
// driver library, a statement at login or a plugin folder of its own would
// run code of the stick's on the desk PC.
void TestDesks::installFromAFolderRefusesWhatTheDeskFileRefuses_data()
{
    // Each row replaces the text `from` with `to` in the desk file. `from` must match the file's
    // spacing exactly, as in "SSLVERIFY   = 1" with its three blanks. Entries a desk file may not
    // have are refused with 5103, and weakened TLS settings with 5113.
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("number");
    QTest::newRow("driver library of the folder's own")
        << QStringLiteral("Driver      = MariaDB Unicode") << QStringLiteral("Driver = /tmp/evil.so") << 5103;
    // The header is put back with the new line under it, so the entry lands inside the data
    // source's own section.
    QTest::newRow("statement run at every login")
        << QStringLiteral("[wisnara]") << QStringLiteral("[wisnara]\nINITSTMT = DROP DATABASE hotel_test") << 5103;
    QTest::newRow("plugin folder of its own")
        << QStringLiteral("[wisnara]") << QStringLiteral("[wisnara]\nPLUGIN_DIR = /tmp/plugins") << 5103;
    QTest::newRow("the server's certificate not checked")
        << QStringLiteral("SSLVERIFY   = 1") << QStringLiteral("SSLVERIFY   = 0") << 5113;
    QTest::newRow("TLS not required") << QStringLiteral("FORCETLS    = 1") << QStringLiteral("FORCETLS    = 0") << 5113;
}

void TestDesks::installFromAFolderRefusesWhatTheDeskFileRefuses()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, number);
    // The file is named after the folder, which gives "tstdesk.frontdesk-desk".
    const QString name = QFileInfo(m_deskFolder).fileName() + QStringLiteral(".frontdesk-desk");
    const QString deskFile = readFile(m_deskFolder + u'/' + name);
    // Without a match the replacement would change nothing, and the row would test an intact desk
    // file.
    QVERIFY(deskFile.contains(from));
    const QString folder = m_files.filePath(QStringLiteral("changed-on-its-way"));
    QVERIFY(QDir().mkpath(folder));
    QString changed = deskFile;
    // replace() changes the copy and returns it. The folder is shared by all rows, and each row
    // writes over the file of the one before.
    writeFile(folder + u'/' + name, changed.replace(from, to));
    const QString home = m_files.filePath(QStringLiteral("stickpc"));
    QDir().mkpath(home);
    const QString ini = home + QStringLiteral("/.odbc.ini");
    const ScriptRun run = runScript(QStringLiteral("dsn"), {QStringLiteral("--from"), folder},
                                    {QStringLiteral("HOME=") + home, QStringLiteral("ODBCINI=") + ini,
                                     QStringLiteral("XDG_CONFIG_HOME=") + home + QStringLiteral("/.config"),
                                     QStringLiteral("ODBCSYSINI=") + m_system});
    QCOMPARE(run.status, 1);
    QVERIFY2(shownFailureNumber(run.output) == number, qPrintable(run.output));
    // The home is shared by the rows too and must stay without an odbc.ini; a row that wrote one
    // would show here.
    QVERIFY(!QFileInfo::exists(ini));
    QVERIFY(!QFileInfo::exists(home + QStringLiteral("/.config/frontdesk")));
}

// An address the server cannot serve on is refused before anything changes:
// a busy port, a name that does not resolve, an address of another machine.
void TestDesks::badServeLeavesTheServerServing()
{
    // A port that something else listens on, on the loopback address.
    const int busy = socket(AF_INET, SOCK_STREAM, 0);
    // Zeroed, so the port is 0 and the system picks a free one. No fixed port number has to be
    // kept free for the test.
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof where;
    // The order counts: bind() takes the port, listen() makes it busy, and only then can
    // getsockname() tell which port it was. The && stops at the first call that fails.
    QVERIFY(busy >= 0 && bind(busy, reinterpret_cast<sockaddr *>(&where), size) == 0 && listen(busy, 1) == 0
            && getsockname(busy, reinterpret_cast<sockaddr *>(&where), &size) == 0);
    // Keeps the socket open until the test ends, so the port stays busy while the cases run.
    const auto closeBusy = qScopeGuard([busy] { close(busy); });
    // The port is kept in network byte order and must be turned round before it is printed.
    const QString busyPort = QStringLiteral("127.0.0.1:%1").arg(ntohs(where.sin_port));
    const struct
    {
        QString address;
        const char *said;
    } cases[] = {
        {busyPort, "is in use on this machine; nothing changed"},
        {QStringLiteral("nosuchhost.invalid:33307"), "does not resolve to an address; nothing changed"},
        {QStringLiteral("203.0.113.7:33307"), "(203.0.113.7) is not an address of this machine; nothing changed"}};
    for (const auto &[address, said] : cases) {
        const ScriptRun run = runScript(QStringLiteral("db"), {QStringLiteral("serve"), address});
        QVERIFY2(run.status != 0 && run.output.contains(QLatin1String(said)),
                 qPrintable(address + QStringLiteral(": ") + run.output));
        // Asked after each case and not once at the end, so that a failure points to the address
        // that disturbed the server.
        QCOMPARE(mustRun(QStringLiteral("db"), {QStringLiteral("serve")}).trimmed(), Served);
        QVERIFY(mustRun(QStringLiteral("db"), {QStringLiteral("status")}).startsWith(QLatin1String("running")));
    }
    // A desk started now works over TLS as before.
    DeskProcess desk(m_deskIni);
    // A new process on purpose: m_tlsDesk has been connected since the start and would not show
    // whether the server still accepts connections.
    QCOMPARE(desk.send({QStringLiteral("sql"), QStringLiteral("select current_user() as account"),
                        QStringLiteral("account")}),
             QStringList{QStringLiteral("desk_tstdesk@%")});
    QCOMPARE(desk.failures, QStringList());
}

// New certificates for the server (taken up by the running server) and the
// desk: the desk with its old certificate still connects, and so does the
// desk once it installed its new folder.
void TestDesks::renewedCertificatesKeepTheDeskWorking()
{
    const QString certificate = m_deskFolder + QStringLiteral("/desk-cert.pem");
    const QString before = readFile(certificate);
    const QString renewed = mustRun(QStringLiteral("db"), {QStringLiteral("renew-certs")});
    QVERIFY2(renewed.contains(QLatin1String("the server's certificate is renewed")), qPrintable(renewed));
    // The desk's folder has the new certificate now, while the copy that m_deskIni names is still
    // the old one. The two connections below rest on that difference.
    QVERIFY(readFile(certificate) != before);
    // What the server shows a client now is the new certificate.
    QProcess client;
    client.start(QStringLiteral("openssl"), {QStringLiteral("s_client"), QStringLiteral("-starttls"),
                                             QStringLiteral("mysql"), QStringLiteral("-connect"), Served});
    // With its input closed, s_client ends once it has shown the connection; otherwise it would
    // wait for something to send.
    client.closeWriteChannel();
    QVERIFY(client.waitForFinished(30000));
    const QString shown = QString::fromLatin1(client.readAllStandardOutput());
    const QString server = readFile(QString::fromLocal8Bit(FRONTDESK_SOURCE_DIR "/.local/tls/server-cert.pem"));
    // s_client prints the server's certificate in PEM form, so the file's text must appear in it
    // as it stands. Its outer line breaks are trimmed, as they need not match.
    QVERIFY2(shown.contains(server.trimmed()), qPrintable(shown.left(2000)));

    const QStringList account{QStringLiteral("sql"), QStringLiteral("select current_user() as account"),
                              QStringLiteral("account")};
    // Started after the renewal, so it has to verify the server's new certificate with the CA file
    // it had before.
    DeskProcess oldCertificate(m_deskIni);
    QCOMPARE(oldCertificate.send(account), QStringList{QStringLiteral("desk_tstdesk@%")});
    QCOMPARE(oldCertificate.failures, QStringList());

    const QString reinstalled = installDesk(m_deskFolder, m_files.filePath(QStringLiteral("renewed desk")));
    // Shows that the install took the new certificate along; the connection below alone would also
    // succeed with the old one.
    QCOMPARE(readFile(iniValue(readFile(reinstalled), QStringLiteral("SSLCERT"))), readFile(certificate));
    DeskProcess newCertificate(reinstalled);
    QCOMPARE(newCertificate.send(account), QStringList{QStringLiteral("desk_tstdesk@%")});
    QCOMPARE(newCertificate.failures, QStringList());
}

// add-manager gives the manager's role to the program's account and a desk's
// alone: the server's own accounts, and an account the set-up did not make
// (a desk-like name made by hand among them), keep their default roles.
void TestDesks::managersAreOnlyAccountsTheToolMade()
{
    // Gives all accounts and their default roles as one text in a fixed order, so that two calls
    // can be compared as they are. The test's own desk is left out.
    const auto defaultRoles = [] {
        return runDatabaseScript({QStringLiteral("sql"), QStringLiteral("-N"), QStringLiteral("-e"),
                                  QStringLiteral("select group_concat(user, '=', default_role order by user, host) "
                                                 "from mysql.user where user <> 'desk_tstdesk'")});
    };
    // "if not exists" lets the test start when a stopped run has left these accounts behind. They
    // are made before the first reading of the roles, so both readings include them.
    administer(QStringLiteral("create user if not exists 'handmade'@'localhost'; "
                              "create user if not exists 'desk_handmade'@'%' identified by 'x1y2z3w4'"));
    const QByteArray before = defaultRoles();
    const QList<std::pair<QString, QString>> refused{
        {QStringLiteral("root"), QStringLiteral("root is the server's own account")},
        {QStringLiteral("mysql"), QStringLiteral("mysql is the server's own account")},
        {QStringLiteral("PUBLIC"), QStringLiteral("PUBLIC is the server's own account")},
        {QStringLiteral("handmade"), QStringLiteral("handmade@localhost was not made by scripts/db")},
        {QStringLiteral("desk_handmade"), QStringLiteral("desk_handmade@% was not made by scripts/db")},
    };
    for (const auto &[name, said] : refused) {
        const ScriptRun run = runScript(QStringLiteral("db"), {QStringLiteral("add-manager"), name});
        QCOMPARE(run.status, 1);
        QVERIFY2(run.output.contains(said), qPrintable(run.output));
    }
    // A refusal message alone would not show that the script had left the role alone; the
    // unchanged roles do.
    QCOMPARE(defaultRoles(), before);
    administer(QStringLiteral("drop user 'handmade'@'localhost'; drop user 'desk_handmade'@'%'"));
    // The counterpart to the refusals: an account made by add-desk is accepted. The role is taken
    // back at once, so the desk ends with the rights it had.
    mustRun(QStringLiteral("db"), {QStringLiteral("add-manager"), QStringLiteral("desk_tstdesk")});
    mustRun(QStringLiteral("db"), {QStringLiteral("remove-manager"), QStringLiteral("desk_tstdesk")});
}

// The main function it makes creates the application object that the windows need. The .moc file
// is included below because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(TestDesks)
#include "tst_desks.moc"
