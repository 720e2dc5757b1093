// `scripts/db backup` and `scripts/db restore`: a backup taken while another
// connection keeps inserting holds whole bills only, each with its trail row;
// restored into a fresh server it gives the same day lists, reports and
// histories; files that are not such backups, and backups with statements
// added that reach beyond the hotel's database or fail half-way, change
// nothing; a backup of an earlier version comes back with this version's
// trail and code; the accounts keep exactly their rights; the newest backups
// are kept; a desk saving during a restore is told the database is being
// restored, and loses nothing it was told was saved; a transaction left open
// makes a restore refuse, changing nothing.
#include "desk.h"
#include "entrywindow.h"
#include "historyview.h"
#include "pdftext.h"

#include "dailyreport/laporandatareport.h"
#include "shownreport.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Only the first test fills this day. It is kept apart from Days so that a thousand bills never
// turn up in the lists and reports compared there. cleanup() empties it on the source server.
const QDate BusyDay(2032, 2, 2);
// The first three days are filled by a test and emptied again by cleanup(). The last is the
// sample's own day, so loops that add or remove bills take mid(0, 3), while the loop that only
// reads goes over all four.
const QList<QDate> Days{QDate(2032, 3, 1), QDate(2032, 3, 2), QDate(2032, 3, 3), QDate(2012, 10, 29)};
// Enough single inserts to keep a second connection busy while the backup runs. ktp() pads to four
// digits, so up to 9999 the order of the keys as text is the order in which the bills went in, and
// the gap check depends on that.
const int Inserted = 1000;
// Extra environment for the scripts. On its own it selects hotel_test on this test run's server;
// added to fresh() it selects hotel_test on the fresh server. With fresh() alone the commands work
// on the database `hotel`.
const QStringList OnTestDatabase{QStringLiteral("FRONTDESK_DATABASE=hotel_test")};
// The bills desks save while a restore runs.
const QDate RestoreDay(2032, 7, 1);
// What a desk shows for a change refused while the database is being restored.
const QString BeingRestored = QStringLiteral("Basis data sedang dipulihkan dari cadangan, jadi perubahan ini tidak "
                                             "disimpan. Coba lagi beberapa menit lagi, setelah pemulihan selesai.");

// One spelling of a day for SQL literals, for the desk probe, which parses ISO dates, and for the
// names of the PDF files.
QString iso(QDate day)
{
    return day.toString(Qt::ISODate);
}

// A guest key that sorts as text the way its number sorts: 7 gives K0007 and 1000 gives K1000, so
// K0007 comes first. Without the zeros K1000 would come before K7.
QString ktp(int number)
{
    return QStringLiteral("K%1").arg(number, 4, 10, QLatin1Char('0'));
}

// Joins the pages' lines into one list, so two reports compare by their text in reading order. A
// difference in the files' bytes, such as a time of creation, does not count.
QStringList pdfLines(const QString &file)
{
    QStringList lines;
    for (const QStringList &page : pdfTextPages(file))
        lines << page;
    return lines;
}
}  // namespace

// Two servers take part: the source, which EntryWindow reaches through this process's own ODBCINI,
// and a fresh one, reached through fresh() and fresh.ini. QtTest runs the slots in the order they
// are declared, and what one test leaves on the fresh server is there for the next. cleanup()
// tidies the source only, so a test that changes rates, accounts or markers on the fresh server
// puts them back itself.
class TestBackup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void backupWhileBillsAreInsertedHoldsWholeBillsOnly();
    void restoredDaysListAndReportAsTheSource();
    void notABackupIsRefusedAndNothingChanges_data();
    void notABackupIsRefusedAndNothingChanges();
    void onlyTheNewestBackupsAreKept();
    void restoringTheOldestKeptBackupKeepsIt();
    void hostileOrBrokenBackupChangesNothing_data();
    void hostileOrBrokenBackupChangesNothing();
    void backupOfAnEarlierVersionGetsThisVersionsTrail();
    void accountsHaveExactlyTheirRightsAfterARestore();
    void unsignedOrChangedBackupIsRefusedUnlessTold();
    void closedDayComesBackWithTheAmountsItsCloseKept();
    void backupLargerThanTheLimitIsRefused();
    void restoreUnderADeskSavingEvery50msLosesNothing();
    void transactionLeftOpenMakesTheRestoreRefuse();
    void everyWriteIsRefusedWhileMarked_data();
    void everyWriteIsRefusedWhileMarked();
    void markerLeftBehindIsShownAndCleared();

private:
    // The setting that points scripts/db at the fresh server: its data, socket, passwords, backup
    // key and own backups folder belong to this state folder. A command meant for the fresh server
    // must get it, or it acts on the server the test run itself uses.
    QStringList fresh() const
    {
        return {QStringLiteral("FRONTDESK_STATE=") + m_files.filePath(QStringLiteral("fresh"))};
    }
    // The fresh server's administrator: the rows of a query, tab-separated.
    QString freshSql(const QString &sql) const
    {
        // The option -N leaves out the column headings, so a single value comes back as that value
        // and a line end. Callers trim it or split it by lines before comparing.
        return mustRun(QStringLiteral("db"), {QStringLiteral("sql"), QStringLiteral("-N"), QStringLiteral("-e"), sql},
                       fresh());
    }
    // Callers take this text before and after a restore that must not go through, and compare the
    // two. Its layout does not matter as long as equal states give equal text.
    QString freshState(const QString &database = QStringLiteral("hotel")) const;
    QStringList freshGrants() const;
    QString freshScratchGrants() const;
    void makeFreshTestDatabase();
    QByteArray freshDump() const;
    QString writeBackup(const QString &name, const QByteArray &dump) const;
    QString backup();
    QStringList freshBills(const QString &where);

    // Holds the fresh server's state folder besides the backups and PDFs. The folder is removed
    // with this object, so cleanupTestCase() has to stop the server while the object still exists.
    QTemporaryDir m_files;
    // A folder given to `backup` by name, outside the fresh server's state. That lets a test tell
    // these files from the ones a restore makes by itself.
    QString m_backups;
    // The program on the fresh server's test database, from the first restore on.
    std::unique_ptr<DeskProcess> m_freshDesk;
};

// Starts the fresh server and writes the unixODBC file its desks use. The file names hotel_test,
// which comes to the fresh server by a restore, so no desk is started here; freshBills() does that
// later.
void TestBackup::initTestCase()
{
    QVERIFY(m_files.isValid());
    m_backups = m_files.filePath(QStringLiteral("backups"));
    // A fresh server of its own (own data, socket, accounts), as on a new machine.
    mustRun(QStringLiteral("db"), {QStringLiteral("start")}, fresh());
    const QString ini = m_files.filePath(QStringLiteral("fresh.ini"));
    QFile file(ini);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The mode is narrowed after the file is made and before anything is written, so the password
    // is not in the file while others might read it.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    file.write(QStringLiteral("[wisnara]\nDriver = MariaDB Unicode\nSOCKET = %1\nDATABASE = hotel_test\n"
                              "USER = frontdesk\nPASSWORD = %2\nCHARSET = utf8mb4\n")
                   .arg(mustRun(QStringLiteral("db"), {QStringLiteral("socket")}, fresh()).trimmed(),
                        mustRun(QStringLiteral("db"), {QStringLiteral("password")}, fresh()).trimmed())
                   .toUtf8());
}

void TestBackup::cleanupTestCase()
{
    // The desk goes first: its destructor closes the probe's input and waits for it to end, so its
    // connection is gone before the server is stopped.
    m_freshDesk.reset();
    mustRun(QStringLiteral("db"), {QStringLiteral("stop")}, fresh());
}

// QtTest calls this after each test function and after each row of a test with data. Removing the
// bills here keeps the next test's lists and backups from holding the last one's. The sample's day
// is left out, since later tests read its bills. A failure message shown while removing fails the
// test.
void TestBackup::cleanup()
{
    EntryWindow source(attachReport);
    source.removeBills(BusyDay);
    for (QDate day : Days.mid(0, 3))
        source.removeBills(day);
    QCOMPARE(source.failures.take(), QStringList());
}

// A backup of the test database into m_backups; its file.
QString TestBackup::backup()
{
    // Nothing but the file's path is expected on the output. A warning printed along with it would
    // still be part of the text, so the pattern is held against the end of the whole trimmed
    // output.
    const QString file = mustRun(QStringLiteral("db"), {QStringLiteral("backup"), m_backups}, OnTestDatabase).trimmed();
    // The pattern takes names like /hotel_test-20320202-101500.sql.gz: the database, eight digits,
    // six digits. The slash makes sure the database's name starts the file's name. A mismatch ends
    // the program, because QVERIFY cannot be used in a function that returns a value.
    static const QRegularExpression name(QStringLiteral("/hotel_test-\\d{8}-\\d{6}\\.sql\\.gz$"));
    if (!name.match(file).hasMatch())
        qFatal("unexpected backup's name: %s", qPrintable(file));
    return file;
}

// The fresh server's bills, "noktp|tanggalcekout|namatamu|idkamar|lamainap" in key order.
QStringList TestBackup::freshBills(const QString &where)
{
    // Started at the first call and kept until cleanupTestCase(). The connection needs hotel_test
    // to exist on the fresh server, so the first call has to come after a restore of it. Tests
    // that use m_freshDesk directly call this function first.
    if (!m_freshDesk)
        m_freshDesk = std::make_unique<DeskProcess>(m_files.filePath(QStringLiteral("fresh.ini")));
    // `where` is put into the statement as it is: a whole clause, or an empty string for the bills
    // of all days. The order by the two key columns makes the answers of two calls comparable.
    // concat_ws leaves out a NULL, so a bill with an empty field would show fewer than five parts.
    return m_freshDesk->send({QStringLiteral("sql"),
                              QStringLiteral("select concat_ws('|', noktp, tanggalcekout, namatamu, idkamar, lamainap) "
                                             "as bill from bill %1 order by tanggalcekout, noktp")
                                  .arg(where),
                              QStringLiteral("bill")});
}

// Runs a backup in the middle of a stream of inserts and restores it on the fresh server. The
// source, read once the inserts are done, says what each bill should look like. The restored bills
// must be the first ones of that stream, with nothing missing between them.
void TestBackup::backupWhileBillsAreInsertedHoldsWholeBillsOnly()
{
    EntryWindow source(attachReport);
    QByteArray inserts;
    // One statement per bill, and so one transaction per bill. Odd numbers stay in room 101 and
    // even ones in 201, for 1 to 9 nights: number 8 gives 8 % 9 + 1 = 9 nights, number 9 gives 1.
    // Neighbouring bills therefore differ, and a mixed-up row would show.
    for (int number = 1; number <= Inserted; ++number)
        inserts += QStringLiteral("insert into bill values ('%1', '%2', 'Tamu %3', '%4', %5);\n")
                       .arg(ktp(number), iso(BusyDay), QString::number(number),
                            number % 2 ? QStringLiteral("101") : QStringLiteral("201"), QString::number(number % 9 + 1))
                       .toUtf8();
    QProcess inserter;  // another connection: the server's client, one bill per transaction
    startDatabaseScript(inserter, {QStringLiteral("sql"), QStringLiteral("hotel_test")});
    QVERIFY(inserter.waitForStarted());
    // The write only fills QProcess's buffer; the event loop sends it on. Closing the channel
    // makes the client end by itself after the last statement.
    inserter.write(inserts);
    inserter.closeWriteChannel();
    QElapsedTimer waited;
    waited.start();
    // Waits for the first bill to be stored, so the backup does not begin before the inserts do.
    // qWait also runs the event loop, which passes the buffered statements to the client; a plain
    // sleep would leave them where they are. After a minute the wait is given up, and the checks
    // below decide.
    while (source.storedBills(BusyDay).isEmpty() && waited.elapsed() < 60000)
        QTest::qWait(5);

    const QString file = backup();
    QVERIFY(inserter.waitForFinished(300000));
    QCOMPARE(inserter.exitCode(), 0);
    // Read only once the inserter has ended, so this is the full list to compare with, whatever
    // part of it the backup caught.
    const QStringList stored = source.storedBills(BusyDay);
    QCOMPARE(stored.size(), Inserted);
    // Takes the owner's bits away and expects nothing to be left, so a single right for the group
    // or for others fails. Qt reports the owner's rights a second time as those of the current
    // user, so both pairs are masked.
    QCOMPARE(QFileInfo(file).permissions()
                 & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
             QFileDevice::Permissions());

    // Another server's backup: signed with another key.
    const ScriptRun restored = runScript(QStringLiteral("db"),
                                         {QStringLiteral("restore"), QStringLiteral("--unsigned"), file},
                                         fresh() + OnTestDatabase);
    QVERIFY2(restored.status == 0, qPrintable(restored.output));
    const QStringList bills = freshBills(QStringLiteral("where tanggalcekout = '%1'").arg(iso(BusyDay)));
    // Bills went in one after another, so the snapshot holds the first ones,
    // each whole, and none after a gap.
    QVERIFY(!bills.isEmpty());
    // Bill number index + 1 has to be at this index. Had the backup missed K0003 but caught K0004,
    // index 2 would hold K0004 and the key check would fail.
    for (qsizetype index = 0; index < bills.size(); ++index) {
        // The two lists have different fields. The fresh server's line has the day as its second
        // part, the source's has none, so parts 2, 3 and 4 here are parts 1, 2 and 3 there.
        const QStringList fields = bills[index].split(u'|');
        const QStringList source = stored[index].split(u'|');
        QCOMPARE(fields.value(0), ktp(int(index) + 1));
        QCOMPARE(fields.value(2), source.value(1));
        QCOMPARE(fields.value(3), source.value(2));
        QCOMPARE(fields.value(4), source.value(3));
    }
    // Each bill came back with the trail row of its insert, and no trail row
    // came without its bill: a bill and its trail row commit together.
    const QString day = iso(BusyDay);
    // Finds bills without a matching insert in the trail. The operator <=> holds two NULLs to be
    // equal; with a plain = a bill with an empty field would be counted as missing although its
    // trail row is there.
    QCOMPARE(m_freshDesk->send(
                 {QStringLiteral("sql"),
                  QStringLiteral("select count(*) as missing from bill b where b.tanggalcekout = '%1' and not exists "
                                 "(select 1 from riwayat r where r.tindakan = 'insert' and r.noktp_baru = b.noktp "
                                 "and r.tanggalcekout_baru = b.tanggalcekout and r.namatamu_baru <=> b.namatamu "
                                 "and r.idkamar_baru <=> b.idkamar and r.lamainap_baru <=> b.lamainap)")
                      .arg(day),
                  QStringLiteral("missing")}),
             QStringList{QStringLiteral("0")});
    // The opposite direction: inserts less deletes in the trail must give the number of bills.
    // With 400 bills caught it is 400 - 0 = 400; a trail row that came without its bill would make
    // it 401.
    QCOMPARE(m_freshDesk->send({QStringLiteral("sql"),
                                QStringLiteral("select sum(tindakan = 'insert' and tanggalcekout_baru = '%1') - "
                                               "sum(tindakan = 'delete' and tanggalcekout_lama = '%1') as live "
                                               "from riwayat")
                                    .arg(day),
                                QStringLiteral("live")}),
             QStringList{QString::number(bills.size())});
    // The number differs from run to run, and 1 to 1000 all pass. The log shows how far into the
    // inserts the backup came.
    qInfo("the backup caught %d of the %d bills being inserted", int(bills.size()), Inserted);
}

// Compares the two servers as a clerk sees them, through the same window: list, report and history
// for each day. Comparing tables alone would not show a routine or a rate that came back
// different.
void TestBackup::restoredDaysListAndReportAsTheSource()
{
    EntryWindow source(attachReport);
    // Without this the source's window has no history for listedDayHistory() to open. The probe
    // attaches it for the fresh server's desk.
    attachHistory(*source.window);
    // Runs on across the days, so the keys are D1 to D12 and no two days share one. The nights
    // follow it too: D4 stays 4 % 5 + 1 = 5 nights and D5 stays 1. The quotes in the guests' names
    // are there to be escaped in the dump and read back.
    int number = 0;
    for (QDate day : Days.mid(0, 3)) {
        for (const char *room : {"101", "201", "S1", "gone"}) {
            ++number;
            source.addBill(QStringLiteral("D%1").arg(number), day, QStringLiteral("Tamu '%1'").arg(number),
                           QLatin1String(room), QString::number(number % 5 + 1));
        }
    }
    const QString file = backup();
    // Another server's backup: signed with another key.
    const ScriptRun restored = runScript(QStringLiteral("db"),
                                         {QStringLiteral("restore"), QStringLiteral("--unsigned"), file},
                                         fresh() + OnTestDatabase);
    QVERIFY2(restored.status == 0, qPrintable(restored.output));
    // The fresh server's state before went into a backup of its own first.
    static const QRegularExpression before(QStringLiteral("the state before the restore: (\\S+)"));
    // The restore's output is the only place that tells where the earlier state went. If the line
    // is missing, the captured text is empty and the check for the file fails.
    const QString beforeFile = before.match(restored.output).captured(1);
    QVERIFY2(QFileInfo::exists(beforeFile), qPrintable(restored.output));
    // The earlier state belongs to the server being restored, not to the folder the restored file
    // happened to come from.
    QVERIFY(!beforeFile.startsWith(m_backups));
    // The answer is not needed. The call makes sure m_freshDesk exists, also when this test is run
    // on its own.
    freshBills(QString());

    for (QDate day : Days) {
        source.picker("ListViewDTPicker")->setDate(day);
        source.click("TampilCommand");
        // The list is shown on the source first and then asked from the fresh server's desk. The
        // check for at least four rows keeps two empty lists from passing as equal.
        QCOMPARE(m_freshDesk->send({QStringLiteral("list"), iso(day)}), source.rows());
        QVERIFY(source.rows().size() >= 4);

        const QString sourcePdf = m_files.filePath(QStringLiteral("source-%1.pdf").arg(iso(day)));
        source.click("LaporanCommand");
        QVERIFY(exportShownReport(sourcePdf));
        const QString restoredPdf = m_files.filePath(QStringLiteral("restored-%1.pdf").arg(iso(day)));
        // The probe answers with the file's name only if a report window was there to export, so a
        // report that did not open fails here and not at the comparison of the texts.
        QCOMPARE(m_freshDesk->send({QStringLiteral("report"), iso(day), restoredPdf}), QStringList{restoredPdf});
        QCOMPARE(pdfLines(restoredPdf), pdfLines(sourcePdf));

        // The source's history is read from its open window and must be shown there. The desk's
        // answer leaves out the times, as this list does, so the two can be equal.
        const QStringList history = listedDayHistory(source, day);
        QVERIFY(shownHistory());
        QVERIFY(day == Days.last() || history.size() >= 4);  // the sample's day may predate the trail
        QCOMPARE(m_freshDesk->send({QStringLiteral("history"), iso(day)}), history);
    }
    QCOMPARE(source.failures.take(), QStringList());
    QCOMPARE(m_freshDesk->failures, QStringList());
}

// Takes one real backup of the source and damages it at a different layer in each row: the
// compression, the header, or the end of the dump. The reason expected is the one for the first
// layer that is wrong.
void TestBackup::notABackupIsRefusedAndNothingChanges_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("reason");

    const QString made = backup();
    QFile whole(made);
    QVERIFY(whole.open(QIODevice::ReadOnly));
    const QByteArray compressed = whole.readAll();
    const auto write = [this](const QString &name, const QByteArray &bytes) {
        const QString path = m_files.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    };
    // Runs bytes through gzip, "-c" to pack and "-dc" to unpack. Closing the input is what lets
    // gzip finish; until then it waits for more.
    const auto throughGzip = [](const QString &option, const QByteArray &bytes) {
        QProcess zip;
        zip.start(QStringLiteral("gzip"), {option});
        zip.write(bytes);
        zip.closeWriteChannel();
        zip.waitForFinished();
        return zip.readAllStandardOutput();
    };
    const auto gzip = [&](const QByteArray &bytes) { return throughGzip(QStringLiteral("-c"), bytes); };
    const QByteArray dump = throughGzip(QStringLiteral("-dc"), compressed);

    QTest::newRow("a text file") << write(QStringLiteral("notes.sql.gz"), "drop database hotel_test;\n")
                                 << QStringLiteral("not a whole gzip file");
    QTest::newRow("compressed file cut short")
        << write(QStringLiteral("cut.sql.gz"), compressed.left(compressed.size() / 2))
        << QStringLiteral("not a whole gzip file");
    QTest::newRow("some other compressed SQL")
        << write(QStringLiteral("other.sql.gz"), gzip("drop table bill;\n")) << QStringLiteral("no backup header");
    // Keeps the header and the first tables but loses the bills and the closing line, then packs
    // the rest properly. The compression is therefore whole, and only the dump's missing end can
    // give it away. The bills of the sample's day make sure there is an insert to cut at.
    QTest::newRow("dump cut short before compressing")
        << write(QStringLiteral("half.sql.gz"), gzip(dump.left(dump.indexOf("INSERT INTO `bill`"))))
        << QStringLiteral("it was cut short");
}

// The files have no signature beside them and --unsigned is not given, yet the refusal speaks of
// the file's form. So the form is looked at before the signature.
void TestBackup::notABackupIsRefusedAndNothingChanges()
{
    QFETCH(QString, file);
    QFETCH(QString, reason);
    const QStringList billsBefore = freshBills(QString());
    const QDir freshBackups(m_files.filePath(QStringLiteral("fresh/backups")));
    // The folder's files are listed before and after: the refused restore must neither add a
    // backup there nor remove one. The folder belongs to the fresh server's state.
    const QStringList backupFiles = freshBackups.entryList(QDir::Files);

    const ScriptRun refused = runScript(QStringLiteral("db"), {QStringLiteral("restore"), file},
                                        fresh() + OnTestDatabase);
    QCOMPARE(refused.status, 1);
    // The whole output is compared, so a line more, such as a report of work already begun, would
    // fail the test.
    QCOMPARE(refused.output.trimmed(),
             QStringLiteral("scripts/db: %1 is not a backup made by scripts/db backup (%2)").arg(file, reason));
    QCOMPARE(freshBills(QString()), billsBefore);
    QCOMPARE(freshBackups.entryList(QDir::Files), backupFiles);
}

// With a limit of 3 there are four older backups and one new one, five in all. The two of 2020
// have to go, and those of 2021, 2022 and the new one stay. The signature beside the new file does
// not count as a backup. Empty files will do for the old ones.
void TestBackup::onlyTheNewestBackupsAreKept()
{
    const QString dir = m_files.filePath(QStringLiteral("kept"));
    QDir().mkpath(dir);
    const QStringList older{
        QStringLiteral("hotel_test-20200101-000001.sql.gz"), QStringLiteral("hotel_test-20200101-000002.sql.gz"),
        QStringLiteral("hotel_test-20210101-000000.sql.gz"), QStringLiteral("hotel_test-20220101-000000.sql.gz")};
    // Not named as backup names its files: never removed.
    const QStringList others{QStringLiteral("notes.txt"), QStringLiteral("hotel-20000101-000000.sql.gz"),
                             QStringLiteral("hotel_test-20190101-000000-mine.sql.gz")};
    for (const QString &name : older + others) {
        QFile file(dir + u'/' + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QString made = QFileInfo(mustRun(QStringLiteral("db"), {QStringLiteral("backup"), dir},
                                           OnTestDatabase + QStringList{QStringLiteral("FRONTDESK_BACKUPS_KEPT=3")})
                                       .trimmed())
                             .fileName();
    // Sorted by name: "hotel-" comes before "hotel_test-" because the hyphen's code is lower than
    // the underscore's, the new backup comes after those of past years, its .sig follows it, and
    // notes.txt is last.
    QStringList left = QDir(dir).entryList(QDir::Files, QDir::Name);
    QCOMPARE(left,
             (QStringList{others[1], others[2], older[2], older[3], made, made + QStringLiteral(".sig"), others[0]}));

    // A limit that is not a number is refused outright. The unchanged list shows that no backup
    // was made and none removed on the way.
    const ScriptRun refused = runScript(QStringLiteral("db"), {QStringLiteral("backup"), dir},
                                        OnTestDatabase + QStringList{QStringLiteral("FRONTDESK_BACKUPS_KEPT=abc")});
    QVERIFY2(refused.status != 0 && refused.output.contains(QLatin1String("FRONTDESK_BACKUPS_KEPT must be a whole")),
             qPrintable(refused.output));
    QCOMPARE(QDir(dir).entryList(QDir::Files, QDir::Name), left);
}

// Three backups kept of three, and the oldest restored: the state before the
// restore is backed up apart, and the restored file stays.
void TestBackup::restoringTheOldestKeptBackupKeepsIt()
{
    // The limit equals the number of backups made below. One more backup in the same folder would
    // push out the oldest, which is the very file being restored.
    const QStringList keepThree = fresh() + QStringList{QStringLiteral("FRONTDESK_BACKUPS_KEPT=3")};
    QStringList made;
    for (int i = 0; i < 3; ++i)
        made << mustRun(QStringLiteral("db"), {QStringLiteral("backup")}, keepThree).trimmed();
    // No --unsigned is needed: the fresh server made these backups and signed them with its own
    // key.
    const ScriptRun restored = runScript(QStringLiteral("db"), {QStringLiteral("restore"), made.first()}, keepThree);
    QVERIFY2(restored.status == 0, qPrintable(restored.output));
    for (const QString &file : made)
        QVERIFY2(QFileInfo::exists(file), qPrintable(file + QStringLiteral(" is gone: ") + restored.output));
    static const QRegularExpression before(QStringLiteral("the state before the restore: (\\S+)"));
    const QString beforeFile = before.match(restored.output).captured(1);
    QCOMPARE(QFileInfo(beforeFile).dir().dirName(), QStringLiteral("before-restore"));
    QVERIFY(QFileInfo::exists(beforeFile));
}

// What a restore must leave as it was when it does not complete: the
// hotel's database on the fresh server (its tables with their contents,
// triggers, procedures), the server's accounts and every account's and
// role's rights,
// the server's settings, and no database or account of the restore's own.
QString TestBackup::freshState(const QString &database) const
{
    // The rows come in through a checksum per table, so the text stays short however many bills
    // there are. The `extended` form reads the rows themselves, so a changed value changes the
    // number.
    QString state;
    for (const QString &table : freshSql(QStringLiteral("select table_name from information_schema.tables where "
                                                        "table_schema = '%1' order by 1")
                                             .arg(database))
                                    .split(u'\n', Qt::SkipEmptyParts))
        state += freshSql(QStringLiteral("checksum table %1.`%2` extended").arg(database, table));
    // Triggers and routines go in as a name and a hash of their text, which keeps each on one line
    // whatever its length. The list of databases shows a scratch database left behind, and the
    // privilege tables show rights on tables and routines that no longer exist. Everything is
    // sorted by its first column, so that the server's own order cannot make two equal states
    // differ.
    return state
           + freshSql(
               QStringLiteral("select concat_ws(' ', trigger_name, event_object_table, md5(action_statement)) from "
                              "information_schema.triggers where trigger_schema = '%1' order by 1;"
                              "select concat_ws(' ', routine_name, md5(routine_definition)) from "
                              "information_schema.routines where routine_schema = '%1' order by 1;")
                   .arg(database))
           + freshSql(QStringLiteral(
               "select concat_ws(' ', user, host, md5(authentication_string)) from mysql.user order by 1;"
               "select schema_name from information_schema.schemata order by 1;"
               "select @@global.local_infile, @@global.sql_mode;"
               "select concat_ws(' ', db, user, routine_name) from mysql.procs_priv order by 1;"
               "select concat_ws(' ', db, user, table_name) from mysql.tables_priv order by 1"))
           + freshGrants().join(u'\n');
}

// A backup of the fresh server's hotel database, as text.
QByteArray TestBackup::freshDump() const
{
    // Writes a new backup file on each call and returns its contents unpacked, ready to be
    // altered. writeBackup() packs such text again.
    const QString file = mustRun(QStringLiteral("db"), {QStringLiteral("backup"), m_backups}, fresh()).trimmed();
    QProcess unzip;
    unzip.start(QStringLiteral("gzip"), {QStringLiteral("-dc"), file});
    if (!unzip.waitForFinished() || unzip.exitCode() != 0)
        qFatal("cannot read %s", qPrintable(file));
    return unzip.readAllStandardOutput();
}

// Makes a backup file without a signature beside it. A caller either restores it with --unsigned
// or puts a .sig there to see it refused. A second call with the same name replaces the first
// file.
QString TestBackup::writeBackup(const QString &name, const QByteArray &dump) const
{
    const QString path = m_files.filePath(name);
    QProcess zip;
    zip.setStandardOutputFile(path);
    zip.start(QStringLiteral("gzip"), {QStringLiteral("-c")});
    zip.write(dump);
    zip.closeWriteChannel();
    if (!zip.waitForFinished() || zip.exitCode() != 0)
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// A real backup of the fresh server's hotel database with statements added
// after its bills (or another database named in its header): the restore
// fails or is refused, and nothing changed, on the server or on disk.
void TestBackup::hostileOrBrokenBackupChangesNothing_data()
{
    // A refusal that starts with %FILE% is the whole message, with the file and the line number
    // filled in by the test. Another refusal is a piece of text the output has to contain.
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QByteArray>("added");
    QTest::addColumn<QString>("refusal");

    // Two rows below try to create this file, one through the client's shell and one through the
    // server. The test looks for it after each row.
    const QByteArray marker = m_files.filePath(QStringLiteral("written-by-the-backup")).toUtf8();
    const QString partWay = QStringLiteral("failed part way; hotel is as it was");
    // Every line after the dump's rows that is not a row: refused by its number.
    const QString notARow = QStringLiteral("%FILE% line %LINE% is not a row of the hotel's tables; nothing changed");
    const QString namesADatabase = QStringLiteral("names a database");
    // The two header rows add no statements. What is refused there is the database named in the
    // header, although the rest is a true backup of `hotel`.
    QTest::newRow("the system database in the header")
        << QByteArray("mysql") << QByteArray() << QStringLiteral("is a backup of `mysql`, not of `hotel`");
    QTest::newRow("another hotel's database in the header")
        << QByteArray("hotel_test") << QByteArray() << QStringLiteral("is a backup of `hotel_test`, not of `hotel`");
    QTest::newRow("the system database made anew")
        << QByteArray("hotel") << QByteArray("DROP DATABASE IF EXISTS mysql;\nCREATE DATABASE mysql;\n")
        << namesADatabase;
    QTest::newRow("another database used")
        << QByteArray("hotel") << QByteArray("USE mysql;\nDELETE FROM user;\n") << namesADatabase;
    // The server runs what stands in such a comment when its version is at least the number given,
    // here 4.0.0. To the restore it must therefore count as a statement and not as a remark.
    QTest::newRow("another database used in a versioned comment")
        << QByteArray("hotel") << QByteArray("/*!40000 USE mysql*/;\nDELETE FROM user;\n") << namesADatabase;
    QTest::newRow("an account with every right")
        << QByteArray("hotel")
        << QByteArray("CREATE USER 'intruder'@'%' IDENTIFIED BY 'x';\n"
                      "GRANT ALL PRIVILEGES ON *.* TO 'intruder'@'%' WITH GRANT OPTION;\n")
        << notARow;
    QTest::newRow("every right for the program's account")
        << QByteArray("hotel") << QByteArray("GRANT ALL PRIVILEGES ON *.* TO 'frontdesk'@'localhost';\n") << notARow;
    QTest::newRow("system table by its full name")
        << QByteArray("hotel") << QByteArray("DELETE FROM mysql.user WHERE user = 'frontdesk';\n") << notARow;
    QTest::newRow("the hotel's table by its full name")
        << QByteArray("hotel") << QByteArray("DROP TABLE hotel.kamar;\n") << notARow;
    // This is a command of the client program, which runs it in a shell on the machine where the
    // restore runs. The server's rights would have no say in it.
    QTest::newRow("a shell command") << QByteArray("hotel") << QByteArray("\\! touch ") + marker + "\n" << notARow;
    QTest::newRow("a file written by the server")
        << QByteArray("hotel") << QByteArray("SELECT 1 INTO OUTFILE '") + marker + "';\n"
        << notARow;
    QTest::newRow("the server's settings")
        << QByteArray("hotel") << QByteArray("SET GLOBAL local_infile = 1;\nSET GLOBAL sql_mode = '';\n") << notARow;
    // This and the next row look alike but end in different places. Here the column list and the
    // backquotes of a dump's rows are missing, so the line is refused before anything is loaded.
    // The next has a dump's form, passes as a row and fails only in the server, so it is the one
    // row here that expects a restore undone half-way.
    QTest::newRow("a statement that fails after the bills")
        << QByteArray("hotel") << QByteArray("INSERT INTO bill VALUES ('only one column');\n") << notARow;
    QTest::newRow("a row that fails after the bills")
        << QByteArray("hotel") << QByteArray("INSERT INTO `bill` (`noktp`) VALUES ('only one column');\n") << partWay;
    // Definitions of the file never reach the server: each is refused.
    QTest::newRow("bill as MyISAM")
        << QByteArray("hotel")
        << QByteArray(
               "DROP TABLE IF EXISTS `bill`;\nCREATE TABLE `bill` (`noktp` varchar(32) NOT NULL, `tanggalcekout` "
               "date NOT NULL, PRIMARY KEY (`noktp`,`tanggalcekout`)) ENGINE=MyISAM;\n")
        << notARow;
    QTest::newRow("bill in a data directory of its own")
        << QByteArray("hotel")
        << QByteArray("CREATE TABLE `bill` (`noktp` varchar(32) NOT NULL) ENGINE=InnoDB DATA DIRECTORY='/tmp';\n")
        << notARow;
    QTest::newRow("tutuphari in memory") << QByteArray("hotel")
                                         << QByteArray("ALTER TABLE `tutuphari` ENGINE=MEMORY;\n") << notARow;
    QTest::newRow("bill without its primary key")
        << QByteArray("hotel") << QByteArray("ALTER TABLE `bill` DROP PRIMARY KEY;\n") << notARow;
    QTest::newRow("bill as a view") << QByteArray(
        "hotel") << QByteArray("DROP TABLE `bill`;\nCREATE VIEW `bill` AS SELECT * FROM `kamar` WHERE 0;\n")
                                    << notARow;
    // The number is the largest that 64 unsigned bits hold. A counter set to it would leave no
    // number for the next trail row.
    QTest::newRow("riwayat numbered to the end")
        << QByteArray("hotel") << QByteArray("ALTER TABLE `riwayat` AUTO_INCREMENT=18446744073709551615;\n") << notARow;
    QTest::newRow("a stray account and grant")
        << QByteArray("hotel") << QByteArray("CREATE USER 'x'@'%';\nGRANT ALL ON *.* TO 'x'@'%';\n") << notARow;
    // The line begins as a proper row of a proper table, so looking at its start is not enough.
    // The values have to be followed to their end, where a second statement shows.
    QTest::newRow("a statement behind a row's values")
        << QByteArray("hotel")
        << QByteArray("INSERT INTO `kamar` (`idkamar`, `kamar`, `tarif`) VALUES ('X1','x',1); DROP TABLE `bill`;\n")
        << QStringLiteral("%FILE% line %LINE% holds something other than plain values; nothing changed");
    QTest::newRow("rows of a table of its own")
        << QByteArray("hotel")
        << QByteArray("INSERT INTO `hariditutup` (`tanggalcekout`, `penolakan`) VALUES ('2032-04-02','x');\n")
        << QStringLiteral(
               "%FILE% line %LINE% puts rows into `hariditutup`, which is none of the tables a backup holds; "
               "nothing changed");
    // The table is one a backup holds and the values are plain. Only a comparison of the column
    // names with those of `bill` finds this one.
    QTest::newRow("a column of its own")
        << QByteArray("hotel") << QByteArray("INSERT INTO `bill` (`noktp`, `rahasia`) VALUES ('X','y');\n")
        << QStringLiteral("%FILE% line %LINE% names the column `rahasia`, which `bill` does not have; nothing changed");
    // Rows that are rows, and still not to be trusted.
    QTest::newRow("a trail row numbered to the end")
        << QByteArray("hotel")
        << QByteArray("INSERT INTO `riwayat` (`idriwayat`, `waktu`, `akun`, `tindakan`) VALUES "
                      "(18446744073709551615,'2032-04-01 00:00:00','x','insert');\n")
        << QStringLiteral(
               "%FILE% numbers rows past 1000000000000000 (`riwayat` 18446744073709551615), leaving none for "
               "the rows to come; nothing changed");
    // The close claims no bills for a day on which the test has put two. H1 is 2 nights at 250000
    // = 500000 and H2 is 3 nights at 1500000 = 4500000, together the 5000000.0000 in the message.
    // The restore has to count the bills in the file itself to notice.
    QTest::newRow("a forged close")
        << QByteArray("hotel")
        << QByteArray(
               "INSERT INTO `tutuphari` (`idtutuphari`, `tanggalcekout`, `tindakan`, `waktu`, `akun`, "
               "`jumlahtagihan`, `total`) VALUES (900,'2032-04-01','close','2032-04-01 00:00:00','x',0,0.0000);\n")
        << QStringLiteral("%FILE% closes days whose bills no longer match the close: 2032-04-01 (closed with 0 bills "
                          "totalling 0.0000, holds 2 totalling 5000000.0000); nothing changed (--accept-changed-closes "
                          "restores them as they are)");
}

// Each row begins with a true dump, changes one thing, packs it again and restores it. Because
// everything else in the file is right, the refusal can only come from that change.
void TestBackup::hostileOrBrokenBackupChangesNothing()
{
    QFETCH(QByteArray, header);
    QFETCH(QByteArray, added);
    QFETCH(QString, refusal);
    // `ignore` because the two bills stay on the fresh server from one row to the next. They give
    // the dump bills on a day for the forged close to disagree with.
    freshSql(QStringLiteral("insert ignore into hotel.bill values ('H1', '2032-04-01', 'Tamu', '101', 2), "
                            "('H2', '2032-04-01', 'Tamu', 'S1', 3)"));
    QByteArray dump = freshDump();
    // The text includes the words around the name, so only the header is changed and not other
    // places where `hotel` occurs. For rows with the header "hotel" it changes nothing.
    dump.replace("database `hotel`,", "database `" + header + "`,");
    // Finds the line end before the dump's closing line. The statements go in right after it, so
    // they stand on lines of their own and the closing line is still last; behind it, the dump
    // would no longer end as a whole one does.
    const qsizetype last = dump.lastIndexOf("\n-- Dump completed");
    QVERIFY(last > 0);
    dump.insert(last + 1, added);
    const QString file = writeBackup(QStringLiteral("crafted.sql.gz"), dump);
    const QString before = freshState();

    // Unsigned, so that what the file holds is judged, not its signature.
    const ScriptRun restored = runScript(QStringLiteral("db"),
                                         {QStringLiteral("restore"), QStringLiteral("--unsigned"), file}, fresh());
    QCOMPARE(restored.status, 1);
    if (refusal.startsWith(QLatin1String("%FILE%"))) {
        const QString line = QString::number(dump.left(last + 1).count('\n') + 1);
        QCOMPARE(restored.output.trimmed(),
                 QStringLiteral("scripts/db: ")
                     + QString(refusal).replace(QLatin1String("%FILE%"), file).replace(QLatin1String("%LINE%"), line));
    } else {
        QVERIFY2(restored.output.contains(refusal), qPrintable(restored.output));
    }
    QCOMPARE(freshState(), before);
    QVERIFY(!QFileInfo::exists(m_files.filePath(QStringLiteral("written-by-the-backup"))));
}

// A database of the version before the trail, the seals and closing the day
// (no riwayat, segel, tutuphari, hariditutup, their triggers or routines),
// backed up and restored: it comes back with this version's tables and code,
// and a bill saved then has its trail.
void TestBackup::backupOfAnEarlierVersionGetsThisVersionsTrail()
{
    // The triggers go before the tables they write to, and the bill is inserted after all of these
    // are gone. E1 is thus stored as the earlier version would have stored it, without a trail
    // row.
    freshSql(QStringLiteral(
        "use hotel; drop trigger bill_riwayat_insert; drop trigger bill_riwayat_update; "
        "drop trigger bill_riwayat_delete; drop trigger bill_tutuphari_insert; "
        "drop trigger bill_tutuphari_update; drop trigger bill_tutuphari_delete; "
        "drop table riwayat, segel, tutuphari, hariditutup; drop procedure riwayat_tulis; drop procedure "
        "tutuphari_buka; "
        "drop function tutuphari_penolakan; drop procedure tutuphari_tutup; drop function tutuphari_ditutup; "
        "drop function tutuphari_nama_hari; "
        "insert ignore into bill values ('E1', '2032-05-01', 'Tamu lama', '101', 1)"));
    const QString file = writeBackup(QStringLiteral("earlier.sql.gz"), freshDump());
    const ScriptRun restored = runScript(QStringLiteral("db"),
                                         {QStringLiteral("restore"), QStringLiteral("--unsigned"), file}, fresh());
    QVERIFY2(restored.status == 0, qPrintable(restored.output));

    // Three lists one after the other: tables, triggers, routines, each sorted by the server. Its
    // collation puts an underscore after the letters, so kamarpensiun comes before kamar_ubah. A
    // table, trigger or routine added to the set-up must be added here at the place the server
    // would sort it to.
    QCOMPARE(freshSql(QStringLiteral("select table_name from information_schema.tables where table_schema = 'hotel' "
                                     "order by 1;"
                                     "select trigger_name from information_schema.triggers where trigger_schema = "
                                     "'hotel' order by 1;"
                                     "select routine_name from information_schema.routines where routine_schema = "
                                     "'hotel' order by 1"))
                 .split(u'\n', Qt::SkipEmptyParts),
             (QStringList{QStringLiteral("akunkasir"),
                          QStringLiteral("awalcari"),
                          QStringLiteral("bill"),
                          QStringLiteral("hariditutup"),
                          QStringLiteral("hariditutup_menurut_tutuphari"),
                          QStringLiteral("hotel"),
                          QStringLiteral("kamar"),
                          QStringLiteral("kamarpensiun"),
                          QStringLiteral("kamar_ubah"),
                          QStringLiteral("katanama"),
                          QStringLiteral("kuitansi"),
                          QStringLiteral("kuitansicetak"),
                          QStringLiteral("pajakhotel"),
                          QStringLiteral("pajakhotel_atur"),
                          QStringLiteral("pembayaran"),
                          QStringLiteral("pembayaran_menulis"),
                          QStringLiteral("pemulihan"),
                          QStringLiteral("riwayat"),
                          QStringLiteral("riwayatkamar"),
                          QStringLiteral("segel"),
                          QStringLiteral("segel_tutuphari"),
                          QStringLiteral("shift"),
                          QStringLiteral("shiftmeja"),
                          QStringLiteral("shiftterbuka"),
                          QStringLiteral("shifttiket"),
                          QStringLiteral("tagihanditutup"),
                          QStringLiteral("tarifkamar"),
                          QStringLiteral("tutuphari"),
                          QStringLiteral("bill_kamar_insert"),
                          QStringLiteral("bill_kamar_update"),
                          QStringLiteral("bill_katanama_delete"),
                          QStringLiteral("bill_katanama_insert"),
                          QStringLiteral("bill_katanama_update"),
                          QStringLiteral("bill_pembayaran_hapus"),
                          QStringLiteral("bill_pembayaran_ikut"),
                          QStringLiteral("bill_riwayat_delete"),
                          QStringLiteral("bill_riwayat_insert"),
                          QStringLiteral("bill_riwayat_update"),
                          QStringLiteral("bill_tutuphari_delete"),
                          QStringLiteral("bill_tutuphari_insert"),
                          QStringLiteral("bill_tutuphari_update"),
                          QStringLiteral("kamarpensiun_riwayat_delete"),
                          QStringLiteral("kamarpensiun_riwayat_insert"),
                          QStringLiteral("kamar_riwayat_delete"),
                          QStringLiteral("kamar_riwayat_insert"),
                          QStringLiteral("kamar_riwayat_update"),
                          QStringLiteral("kamar_tarif_tetap"),
                          QStringLiteral("kuitansicetak_dari_server"),
                          QStringLiteral("kuitansicetak_tetap_delete"),
                          QStringLiteral("kuitansicetak_tetap_update"),
                          QStringLiteral("kuitansi_dari_server"),
                          QStringLiteral("kuitansi_tetap_delete"),
                          QStringLiteral("kuitansi_tetap_update"),
                          QStringLiteral("pajakhotel_dari_server"),
                          QStringLiteral("pajakhotel_tetap_delete"),
                          QStringLiteral("pajakhotel_tetap_update"),
                          QStringLiteral("pembayaran_dari_server"),
                          QStringLiteral("pembayaran_shift"),
                          QStringLiteral("pembayaran_shift_tetap_delete"),
                          QStringLiteral("pembayaran_shift_tetap_update"),
                          QStringLiteral("pembayaran_tetap_delete"),
                          QStringLiteral("pembayaran_tetap_update"),
                          QStringLiteral("riwayat_nomor_dari_server"),
                          QStringLiteral("segel_dari_server"),
                          QStringLiteral("segel_tutup_dari_tutuphari"),
                          QStringLiteral("shiftterbuka_dari_prosedur_delete"),
                          QStringLiteral("shiftterbuka_dari_prosedur_insert"),
                          QStringLiteral("shiftterbuka_dari_prosedur_update"),
                          QStringLiteral("shift_dari_prosedur_insert"),
                          QStringLiteral("shift_tetap_delete"),
                          QStringLiteral("shift_tetap_update"),
                          QStringLiteral("tagihanditutup_dari_tutuphari"),
                          QStringLiteral("tagihanditutup_tetap_delete"),
                          QStringLiteral("tagihanditutup_tetap_update"),
                          QStringLiteral("tarifkamar_dari_server"),
                          QStringLiteral("tarifkamar_tetap_delete"),
                          QStringLiteral("tarifkamar_tetap_update"),
                          QStringLiteral("tutuphari_dari_server"),
                          QStringLiteral("tutuphari_hariditutup"),
                          QStringLiteral("tutuphari_tetap_delete"),
                          QStringLiteral("tutuphari_tetap_update"),
                          QStringLiteral("bayar_tambah"),
                          QStringLiteral("hotel_nama_atur"),
                          QStringLiteral("kamar_ganti_nama"),
                          QStringLiteral("kamar_hari_terbuka"),
                          QStringLiteral("kamar_harus_ada"),
                          QStringLiteral("kamar_lewat_prosedur"),
                          QStringLiteral("kamar_mirip"),
                          QStringLiteral("kamar_pensiunkan"),
                          QStringLiteral("kamar_periksa"),
                          QStringLiteral("kamar_riwayat_tulis"),
                          QStringLiteral("kamar_tambah"),
                          QStringLiteral("kamar_tarif_tangan"),
                          QStringLiteral("kamar_terapkan_tarif"),
                          QStringLiteral("kamar_ubah_tarif"),
                          QStringLiteral("katanama_hapus"),
                          QStringLiteral("katanama_tulis"),
                          QStringLiteral("kuitansi_cetak"),
                          QStringLiteral("kuitansi_lihat"),
                          QStringLiteral("kuitansi_susun"),
                          QStringLiteral("kuitansi_tetap"),
                          QStringLiteral("pajak_atur"),
                          QStringLiteral("pajak_dibayar_tamu"),
                          QStringLiteral("pemulihan_sendiri"),
                          QStringLiteral("riwayat_tulis"),
                          QStringLiteral("shift_ada_kasir"),
                          QStringLiteral("shift_akun_sesi"),
                          QStringLiteral("shift_buka"),
                          QStringLiteral("shift_pembayaran_tetap"),
                          QStringLiteral("shift_sudah_terbuka"),
                          QStringLiteral("shift_tetap"),
                          QStringLiteral("shift_tiket"),
                          QStringLiteral("shift_tutup"),
                          QStringLiteral("tagihan_select"),
                          QStringLiteral("tutuphari_alasan_kosong"),
                          QStringLiteral("tutuphari_alasan_rapi"),
                          QStringLiteral("tutuphari_buka"),
                          QStringLiteral("tutuphari_catatan_tetap"),
                          QStringLiteral("tutuphari_ditutup"),
                          QStringLiteral("tutuphari_nama_hari"),
                          QStringLiteral("tutuphari_penahan"),
                          QStringLiteral("tutuphari_penolakan"),
                          QStringLiteral("tutuphari_tutup"),
                          QStringLiteral("tutuphari_tutup_hari"),
                          QStringLiteral("tutuphari_tutup_segel")}));
    // The words of its guests' names, which no backup holds, written anew by the restore's copy.
    QCOMPARE(freshSql(QStringLiteral("select group_concat(kata order by kata) from hotel.katanama where noktp = 'E1';"
                                     "select group_concat(awal order by awal) from hotel.awalcari where noktp = 'E1'"))
                 .trimmed(),
             QStringLiteral("lama,Tamu\n#E1,lam,Tam"));
    // Changes the nights from 1 to 4 on the restored bill, which the trail's trigger has to
    // record.
    freshSql(QStringLiteral("update hotel.bill set lamainap = 4 where noktp = 'E1'"));
    // One line is expected and no more. An insert for E1 would appear as a second line, so this
    // also shows that the restore makes up no trail for bills that had none.
    QCOMPARE(freshSql(QStringLiteral("select concat_ws(' ', tindakan, lamainap_lama, lamainap_baru) from "
                                     "hotel.riwayat where noktp_baru = 'E1'"))
                 .trimmed(),
             QStringLiteral("update 1 4"));
}

// Rights given by hand or left over, to the program's account and to a
// desk's: after a restore each has those the set-up grants, and no more.
void TestBackup::accountsHaveExactlyTheirRightsAfterARestore()
{
    // `account` is SQL and goes in as written, so a name that needs quotes comes with them. The
    // rights are sorted because only which ones there are matters, not the order in which the
    // server shows them.
    const auto grantsOf = [this](const QString &account) {
        QStringList grants = freshSql(QStringLiteral("show grants for ") + account).split(u'\n', Qt::SkipEmptyParts);
        grants.sort();
        return grants;
    };
    // Read before the extra rights are given, so it holds what the account has by its set-up. It
    // is the measure for both accounts below.
    const QStringList granted = grantsOf(QStringLiteral("frontdesk@localhost"));
    // Both accounts get far more than they should have: the desk every right on the server with
    // the right to pass them on, the program's account all rights on the hotel's database and the
    // right to create and drop on the whole server.
    freshSql(QStringLiteral("create user if not exists 'desk_spare'@'%' identified by 'spare-password';"
                            "grant select on hotel.kamar to 'desk_spare'@'%';"
                            "grant all privileges on *.* to 'desk_spare'@'%' with grant option;"
                            "grant create, drop on *.* to frontdesk@localhost;"
                            "grant all privileges on hotel.* to frontdesk@localhost"));
    const QString file = mustRun(QStringLiteral("db"), {QStringLiteral("backup"), m_backups}, fresh()).trimmed();
    const ScriptRun restored = runScript(QStringLiteral("db"), {QStringLiteral("restore"), file}, fresh());
    QVERIFY2(restored.status == 0, qPrintable(restored.output));

    QCOMPARE(grantsOf(QStringLiteral("frontdesk@localhost")), granted);
    // A desk has the program's rights on the hotel's database alone.
    QStringList expected;
    // Turns the program's rights into those a desk should have. The backquote after the dot picks
    // rights on single tables and routines: a line on `hotel`.`kamar` is taken, one on `hotel`.*
    // is not, nor one on `hotel_test`. Only the account's name is then exchanged.
    for (QString line : granted) {
        if (line.contains(QLatin1String(" `hotel`.`")))
            expected << line.replace(QStringLiteral("`frontdesk`@`localhost`"), QStringLiteral("`desk_spare`@`%`"));
    }
    QStringList shown = grantsOf(QStringLiteral("'desk_spare'@'%'"));
    // USAGE means no right at all, and its line sorts after DELETE, EXECUTE, INSERT, SELECT and
    // UPDATE. Only its start is compared because the account's password hash can follow. It is
    // removed since `expected` has no such line.
    QVERIFY2(shown.constLast().startsWith(QLatin1String("GRANT USAGE ON *.* TO `desk_spare`@`%`")),
             qPrintable(shown.constLast()));
    shown.removeLast();
    // Were no line picked above, two empty lists would be equal and the comparison would prove
    // nothing.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(shown, expected);
    freshSql(QStringLiteral("drop user 'desk_spare'@'%'"));
}

// A backup is signed beside it with the server's key: without its signature,
// or changed after signing (its closes emptied, which would reopen every
// closed day), it is refused and nothing changes; --unsigned restores it and
// says which closed days and trail rows differ.
void TestBackup::unsignedOrChangedBackupIsRefusedUnlessTold()
{
    // Closes a day without bills, so that there is a close to lose. The backup taken next holds
    // it.
    freshSql(QStringLiteral("call hotel.tutuphari_tutup('2032-06-01', NULL)"));
    const QString made = mustRun(QStringLiteral("db"), {QStringLiteral("backup"), m_backups}, fresh()).trimmed();
    QVERIFY(QFileInfo::exists(made + QStringLiteral(".sig")));
    QByteArray dump = freshDump();
    QByteArray emptied;
    bool closes = false;
    // Drops the statement that fills `tutuphari`, whether it is on one line or many. The flag goes
    // up at its first line and down at the line ending in a semicolon, which is dropped too. With
    // "INSERT INTO `tutuphari` ... VALUES", "(1,...)," and "(2,...);" all three lines go, and the
    // line after them is kept again.
    for (const QByteArray &line : dump.split('\n')) {
        closes = closes || line.startsWith("INSERT INTO `tutuphari`");
        if (!closes)
            emptied += line + '\n';
        else if (line.endsWith(';'))
            closes = false;
    }
    // Splitting a text that ends in a line end gives an empty last piece, and the loop adds a line
    // end to that as well. Taking one off gives back the dump's own ending.
    emptied.chop(1);
    QVERIFY(!emptied.contains("INSERT INTO `tutuphari`"));
    // The same contents under two names: the first stays without a signature, the second gets the
    // one made for the unaltered backup. Two different refusals are expected for them.
    const QString unsignedFile = writeBackup(QStringLiteral("unsigned.sql.gz"), emptied);
    const QString changed = writeBackup(QStringLiteral("changed.sql.gz"), emptied);
    QVERIFY(QFile::copy(made + QStringLiteral(".sig"), changed + QStringLiteral(".sig")));
    const QString before = freshState();

    const ScriptRun missing = runScript(QStringLiteral("db"), {QStringLiteral("restore"), unsignedFile}, fresh());
    QCOMPARE(missing.status, 1);
    QCOMPARE(missing.output.trimmed(),
             QStringLiteral("scripts/db: %1 has no signature (%1.sig); nothing changed (--unsigned restores it all the "
                            "same, saying which closes and trail rows differ)")
                 .arg(unsignedFile));
    const ScriptRun wrong = runScript(QStringLiteral("db"), {QStringLiteral("restore"), changed}, fresh());
    QCOMPARE(wrong.status, 1);
    QCOMPARE(
        wrong.output.trimmed(),
        QStringLiteral("scripts/db: %1 does not match its signature (%1.sig) by this server's backup key: it was "
                       "changed, or signed elsewhere; nothing changed (--unsigned restores it all the same, saying "
                       "which closes and trail rows differ)")
            .arg(changed));
    QCOMPARE(freshState(), before);

    // The file refused just before goes through with --unsigned, so its signature was all that
    // held it back. The day closed on the server but open in the file has to be named in the
    // output.
    const ScriptRun told = runScript(QStringLiteral("db"),
                                     {QStringLiteral("restore"), QStringLiteral("--unsigned"), changed}, fresh());
    QVERIFY2(told.status == 0, qPrintable(told.output));
    QVERIFY2(told.output.contains(QStringLiteral("\n  closed now, open in the file: 2032-06-01\n")),
             qPrintable(told.output));
    QCOMPARE(
        freshSql(QStringLiteral("select count(*) from hotel.hariditutup where tanggalcekout = '2032-06-01'")).trimmed(),
        QStringLiteral("0"));
    // The signed backup restores as it is: the day closed again.
    const ScriptRun signedRestore = runScript(QStringLiteral("db"), {QStringLiteral("restore"), made}, fresh());
    QVERIFY2(signedRestore.status == 0, qPrintable(signedRestore.output));
    // The day was open after the restore before this one, so a count of 1 can only come from the
    // signed file.
    QCOMPARE(
        freshSql(QStringLiteral("select count(*) from hotel.hariditutup where tanggalcekout = '2032-06-01'")).trimmed(),
        QStringLiteral("1"));
}

// A closed day's amounts come back as its close kept them: a rate changed
// since stops no restore, and the day still shows what it was closed with.
// A file whose kept amounts were rewritten, to another total or to amounts
// that are not rate times nights, is refused even unsigned, naming the day;
// nothing changes.
void TestBackup::closedDayComesBackWithTheAmountsItsCloseKept()
{
    // T1 is closed at 250000 a night: 2 nights, 500000. The rate then goes up to 300000, at which
    // the same bill would come to 600000. An amount worked out anew and one kept by the close can
    // thus be told apart.
    freshSql(QStringLiteral("insert into hotel.bill values ('T1', '2032-06-10', 'Tamu Tutup', '101', 2); "
                            "call hotel.tutuphari_tutup('2032-06-10', NULL); "
                            "update hotel.kamar set tarif = tarif + 50000 where idkamar = '101'"));
    const QString report = QStringLiteral("call hotel.tagihan_select('2032-06-10')");
    const QString closed = freshSql(report);
    // Makes sure the report shows the old rate before anything is restored. If the room's rate
    // were not 250000 at the start, the figures further down would be wrong as well, and this is
    // where it would show.
    QVERIFY2(closed.contains(QLatin1String("250000.0000\t2\t500000.0000")), qPrintable(closed));
    const QString made = mustRun(QStringLiteral("db"), {QStringLiteral("backup"), m_backups}, fresh()).trimmed();
    const ScriptRun restored = runScript(QStringLiteral("db"), {QStringLiteral("restore"), made}, fresh());
    QVERIFY2(restored.status == 0, qPrintable(restored.output));
    QCOMPARE(freshSql(report), closed);

    const QByteArray dump = freshDump();
    // The end of the row in which the dump keeps the closed bill: room type, rate, nights and
    // amount. If the dump's format changes, the check on the next line fails; otherwise replace()
    // would find nothing and the file would go in unaltered.
    const QByteArray kept = "'T1','2032-06-10','Tamu Tutup','101','Standard Single',250000.0000,2,500000.0000)";
    QVERIFY2(dump.contains(kept), dump.constData());
    const QString before = freshState();
    // The first forgery is consistent in itself, 200000 x 2 = 400000, but no longer adds up to the
    // 500000 of the close. The second keeps the total of 500000 with a rate of 1, and 1 x 2 is not
    // 500000. Comparing totals would find only the first.
    const struct
    {
        QByteArray rewritten;
        QString named;
    } forgeries[] = {
        {"'T1','2032-06-10','Tamu Tutup','101','Standard Single',200000.0000,2,400000.0000)",
         QStringLiteral("2032-06-10 (closed with 1 bills totalling 500000.0000, holds 1 totalling 400000.0000)")},
        {"'T1','2032-06-10','Tamu Tutup','101','Standard Single',1.0000,2,500000.0000)",
         QStringLiteral("2032-06-10 (closed with 1 bills totalling 500000.0000, holds 1 totalling 500000.0000, 1 "
                        "of them not as the close kept them)")},
    };
    for (const auto &forgery : forgeries) {
        // The replacement works on a copy, so the second forgery starts from the true dump and not
        // from the first one.
        const QString file = writeBackup(QStringLiteral("kept.sql.gz"),
                                         QByteArray(dump).replace(kept, forgery.rewritten));
        const ScriptRun refused = runScript(QStringLiteral("db"),
                                            {QStringLiteral("restore"), QStringLiteral("--unsigned"), file}, fresh());
        QCOMPARE(refused.status, 1);
        QVERIFY2(refused.output.contains(QStringLiteral("closes days whose bills no longer match the close: ")
                                         + forgery.named + QStringLiteral("; nothing changed")),
                 qPrintable(refused.output));
        QCOMPARE(freshState(), before);
    }
    // Puts back the rate that was raised at the start, since later tests use the same room on this
    // server.
    freshSql(QStringLiteral("update hotel.kamar set tarif = tarif - 50000 where idkamar = '101'"));
}

// A file that unpacks to more than FRONTDESK_RESTORE_LIMIT bytes is refused
// before anything is loaded.
void TestBackup::backupLargerThanTheLimitIsRefused()
{
    // A true backup with its signature, so the size is the only thing that can be held against it.
    // A dump of the whole database is far more than 1000 bytes.
    const QString made = mustRun(QStringLiteral("db"), {QStringLiteral("backup"), m_backups}, fresh()).trimmed();
    const QString before = freshState();
    const ScriptRun refused = runScript(QStringLiteral("db"), {QStringLiteral("restore"), made},
                                        fresh() + QStringList{QStringLiteral("FRONTDESK_RESTORE_LIMIT=1000")});
    QCOMPARE(refused.status, 1);
    QCOMPARE(refused.output.trimmed(),
             QStringLiteral("scripts/db: %1 holds more than 1000 bytes uncompressed, more than a restore takes "
                            "(FRONTDESK_RESTORE_LIMIT); nothing changed")
                 .arg(made));
    QCOMPARE(freshState(), before);
}

// SHOW GRANTS of every account and role of the fresh server, each headed by
// its name.
QStringList TestBackup::freshGrants() const
{
    // Unlike grantsOf() this goes over all accounts and roles, so that a right given to one that
    // no test thinks of shows as well. The heading with the name says whose right it is when two
    // lists differ.
    QStringList grants;
    for (const QString &line :
         freshSql(
             QStringLiteral("select concat(quote(user), '@', quote(host), ' ', is_role) from mysql.user order by 1"))
             .split(u'\n', Qt::SkipEmptyParts)) {
        // A line is the quoted account, a space and Y or N. "'frontdesk'@'localhost' N" gives the
        // account as it stands. A role has no host, and SHOW GRANTS takes its name alone, so for a
        // role the part before the @ is used.
        const QString account = line.section(u' ', 0, 0);
        const bool role = line.section(u' ', 1) == QLatin1String("Y");
        const QString name = role ? account.section(u'@', 0, 0) : account;
        grants << QStringLiteral("-- ") + name;
        QStringList shown = freshSql(QStringLiteral("show grants for ") + name).split(u'\n', Qt::SkipEmptyParts);
        shown.sort();
        grants << shown;
    }
    return grants;
}

// Every right that names a scratch database of a restore of hotel_test.
QString TestBackup::freshScratchGrants() const
{
    // The databases in which a restore of hotel_test builds the new one and puts the old one
    // aside. Rights on them may be recorded for a whole database, a table, a column or a routine,
    // so four tables are asked. An empty answer means that none is left.
    const QString scratch = QStringLiteral("('hotel_test__restoring', 'hotel_test__replaced')");
    return freshSql(QStringLiteral("select concat_ws(' ', db, user, host) from mysql.db where db in %1 union all "
                                   "select concat_ws(' ', db, user, table_name) from mysql.tables_priv where db in %1 "
                                   "union all select concat_ws(' ', db, user, table_name) from mysql.columns_priv "
                                   "where db in %1 union all select concat_ws(' ', db, user, routine_name) from "
                                   "mysql.procs_priv where db in %1")
                        .arg(scratch));
}

// The fresh server's hotel_test, which the desks of fresh.ini use (made by a
// restore of this server's, when an earlier test has not made it), without
// bills of RestoreDay.
void TestBackup::makeFreshTestDatabase()
{
    // The restore is done only when the database is missing, so these tests can run alone or after
    // the others. The bills of RestoreDay are removed in both cases, because cleanup() does not
    // reach the fresh server.
    if (freshSql(QStringLiteral("select count(*) from information_schema.schemata where schema_name = 'hotel_test'"))
            .trimmed()
        != QLatin1String("1"))
        mustRun(QStringLiteral("db"), {QStringLiteral("restore"), QStringLiteral("--unsigned"), backup()},
                fresh() + OnTestDatabase);
    freshSql(QStringLiteral("delete from hotel_test.bill where tanggalcekout = '%1'").arg(iso(RestoreDay)));
}

// A desk saves a new bill every 50 ms, through the entry window, while a
// restore runs: each save it was told was done is in the restored database
// or in the backup of the state before; each refusal is the restore's own
// (45019, in the clerk's words); it saves again once the restore is over;
// no account's or role's rights changed, and none names a scratch database.
void TestBackup::restoreUnderADeskSavingEvery50msLosesNothing()
{
    // The saves go through three stages: 10 before the restore starts, as many as fit while it
    // runs, and 10 after it has ended. For each bill the desk was told either that it was saved or
    // why not, and that is held against what the databases contain in the end.
    makeFreshTestDatabase();
    // A desk's account with the program's rights, as add-desk makes one.
    QString deskGrants = QStringLiteral("create user if not exists 'desk_busy'@'%' identified by 'busy-password';");
    // Builds one script out of the program's own grants: only those on tables and routines of
    // hotel_test, with the account's name exchanged and a semicolon after each.
    for (const QString &line : freshSql(QStringLiteral("show grants for frontdesk@localhost")).split(u'\n')) {
        if (line.contains(QLatin1String(" `hotel_test`.`")))
            deskGrants += QString(line).replace(QStringLiteral("`frontdesk`@`localhost`"),
                                                QStringLiteral("`desk_busy`@`%`"))
                          + u';';
    }
    freshSql(deskGrants);
    // Taken with the new desk account already there, so that its rights are among those the
    // restore has to leave alone.
    const QStringList grantsBefore = freshGrants();
    const QString file
        = mustRun(QStringLiteral("db"), {QStringLiteral("backup"), m_backups}, fresh() + OnTestDatabase).trimmed();

    // Run in Indonesian, since the refusal is compared with the sentence in that language.
    DeskProcess desk(m_files.filePath(QStringLiteral("fresh.ini")), QStringLiteral("id_ID.UTF-8"));
    QStringList saved;
    QStringList refusals;
    QProcess restore;
    restore.setProcessChannelMode(QProcess::MergedChannels);
    const int savesBefore = 10;
    const int savesAfter = 10;
    int after = 0;
    bool ended = false;
    // `number` counts all saves and makes the keys, R0001 onward; the loop ends after ten saves
    // made once the restore is over. Save 11 is the first sent after the restore has been started.
    // The upper limit turns a restore that never ends into a failed test.
    for (int number = 1; after < savesAfter; ++number) {
        QVERIFY2(number < 5000, "the restore did not end");
        if (number == savesBefore + 1)
            startScript(restore, QStringLiteral("db"), {QStringLiteral("restore"), file}, fresh() + OnTestDatabase);
        const QString noktp = QStringLiteral("R%1").arg(number, 4, 10, QLatin1Char('0'));
        // A save has no result lines, so the answer is empty whether or not it was stored. Whether
        // it was refused shows only in desk.failures, which is emptied after each save to hold
        // that save's messages alone.
        QCOMPARE(desk.send({QStringLiteral("save"), noktp, QStringLiteral("Tamu ") + noktp, QStringLiteral("101"),
                            QStringLiteral("1"), iso(RestoreDay)}),
                 QStringList());
        const QStringList failures = desk.failures;
        desk.failures.clear();
        if (failures.isEmpty())
            saved << noktp;
        else
            refusals << failures;
        // `ended` was set in an earlier round, so this save was sent after the restore's end and
        // has to succeed. The save of the round in which the end was noticed is not held to that,
        // as it may have been sent while writes were still stopped.
        if (ended) {
            // Once the restore is over, the desk saves again.
            QCOMPARE(failures, QStringList());
            ++after;
        } else if (number > savesBefore) {
            // Waiting up to 50 ms for the restore also paces the saves. It returns true once the
            // process is over, which is how the loop learns of it.
            ended = restore.waitForFinished(50);  // the pause between saves
        } else {
            QTest::qWait(50);
        }
    }
    QCOMPARE(restore.exitStatus(), QProcess::NormalExit);
    const QString output = QString::fromLocal8Bit(restore.readAll());
    QVERIFY2(restore.exitCode() == 0, qPrintable(output));

    // Refused while writes were stopped, with the restore's own number and
    // sentence; nothing else.
    QVERIFY(!refusals.isEmpty());
    // Three parts are looked for: the clerk's sentence at the start, the number in the middle, and
    // the server's own words at the end, right behind the driver's bracketed prefix. Another
    // failure, such as a lost connection, would not fit.
    for (const QString &refusal : refusals) {
        QVERIFY2(refusal.startsWith(BeingRestored) && refusal.contains(QLatin1String(" '45019' (SQLSTATE 45000)"))
                     && refusal.endsWith(QLatin1String("]Basis data sedang dipulihkan")),
                 qPrintable(refusal));
    }
    static const QRegularExpression beforeLine(QStringLiteral("the state before the restore: (\\S+)"));
    const QString beforeFile = beforeLine.match(output).captured(1);
    QProcess unzip;
    unzip.start(QStringLiteral("gzip"), {QStringLiteral("-dc"), beforeFile});
    QVERIFY(unzip.waitForFinished());
    QCOMPARE(unzip.exitCode(), 0);
    // The state the restore replaced. Bills saved before writes were stopped are in here and not
    // in the restored file, which was made before the first of them.
    const QByteArray before = unzip.readAllStandardOutput();
    const QStringList restored
        = freshSql(QStringLiteral("select noktp from hotel_test.bill where tanggalcekout = '%1'").arg(iso(RestoreDay)))
              .split(u'\n', Qt::SkipEmptyParts);
    // R0003, for example, was saved before the restore and is looked for in the earlier state as
    // ('R0003','2032-07-01'. A bill saved after the end is in the restored database. One found in
    // neither place was reported as saved and is lost.
    for (const QString &noktp : saved) {
        QVERIFY2(restored.contains(noktp)
                     || before.contains(QStringLiteral("('%1','%2'").arg(noktp, iso(RestoreDay)).toUtf8()),
                 qPrintable(noktp + QStringLiteral(" was saved, and is lost")));
    }
    qInfo("%d saves done, %d refused while the restore ran", int(saved.size()), int(refusals.size()));

    QCOMPARE(freshGrants(), grantsBefore);
    QCOMPARE(freshScratchGrants(), QString());
    // An empty marker table means that the restore took its marker away, which is what lets the
    // last ten saves through.
    QCOMPARE(freshSql(QStringLiteral("select count(*) from hotel_test.pemulihan")).trimmed(), QStringLiteral("0"));
    freshSql(QStringLiteral("drop user 'desk_busy'@'%'"));
}

// A desk's connection holds a transaction open (a bill inserted, not
// committed): the restore waits FRONTDESK_RESTORE_WAIT seconds, then refuses,
// naming that connection; the hotel's rows, code, rights and roles are as
// they were, no marker is left, and desks save again.
void TestBackup::transactionLeftOpenMakesTheRestoreRefuse()
{
    makeFreshTestDatabase();
    const QString file
        = mustRun(QStringLiteral("db"), {QStringLiteral("backup"), m_backups}, fresh() + OnTestDatabase).trimmed();
    DeskProcess desk(m_files.filePath(QStringLiteral("fresh.ini")));
    // The number is asked over the desk's own connection, the one that will hold the transaction.
    // The refusal has to name this number.
    const QString connection = desk.send({QStringLiteral("sql"), QStringLiteral("select connection_id() as id"),
                                          QStringLiteral("id")})
                                   .value(0);
    QVERIFY(!connection.isEmpty());
    // The probe keeps one connection from command to command, so the transaction stays open after
    // the answer. The insert is left uncommitted on purpose.
    desk.send({QStringLiteral("execute"), QStringLiteral("start transaction")});
    desk.send({QStringLiteral("execute"),
               QStringLiteral("insert into bill values ('T0001', '%1', 'Tamu', '101', 2)").arg(iso(RestoreDay))});
    QCOMPARE(desk.failures, QStringList());
    // Read over another connection, so the uncommitted bill is not part of it. The same holds for
    // the reading after the refusal, and the two can be equal.
    const QString before = freshState(QStringLiteral("hotel_test"));

    const ScriptRun refused = runScript(QStringLiteral("db"), {QStringLiteral("restore"), file},
                                        fresh() + OnTestDatabase
                                            + QStringList{QStringLiteral("FRONTDESK_RESTORE_WAIT=2")});
    QCOMPARE(refused.status, 1);
    // Bound at both ends, so exactly one connection is listed and nothing follows it. The seconds
    // can differ and are left open.
    static const QRegularExpression open(
        QStringLiteral("^scripts/db: these connections hold transactions open, so the restore did not begin; "
                       "hotel_test is as it was:\\n(\\d+) frontdesk@localhost for \\d+ s\\n$"));
    const QRegularExpressionMatch named = open.match(refused.output);
    QVERIFY2(named.hasMatch(), qPrintable(refused.output));
    QCOMPARE(named.captured(1), connection);

    // Compared line by line, so that a failed check shows the table, routine or right that differs
    // and not two long texts.
    QCOMPARE(freshState(QStringLiteral("hotel_test")).split(u'\n'), before.split(u'\n'));
    QCOMPARE(freshScratchGrants(), QString());
    QCOMPARE(freshSql(QStringLiteral("select count(*) from hotel_test.pemulihan")).trimmed(), QStringLiteral("0"));
    // Ends the transaction without T0001. The save after it shows that no marker stops the desk
    // any more, and the last check finds T0002 as the only bill of the day.
    desk.send({QStringLiteral("execute"), QStringLiteral("rollback")});
    desk.send({QStringLiteral("save"), QStringLiteral("T0002"), QStringLiteral("Tamu"), QStringLiteral("101"),
               QStringLiteral("1"), iso(RestoreDay)});
    QCOMPARE(desk.failures, QStringList());
    QCOMPARE(
        freshSql(QStringLiteral("select noktp from hotel_test.bill where tanggalcekout = '%1'").arg(iso(RestoreDay)))
            .trimmed(),
        QStringLiteral("T0002"));
}

// The marker a restore writes first, as a restore killed outright leaves it.
const QString LeftMarker = QStringLiteral("insert into hotel_test.pemulihan (kunci, sejak) values "
                                          "('killed', '2032-07-01 10:00:00')");

// Each way a desk writes, and the administrator's reopening, while a
// restore's marker is in: refused with 45019, nothing written.
void TestBackup::everyWriteIsRefusedWhileMarked_data()
{
    // The fields of one probe command, sent as they are. The changes aim at M0001, which the test
    // stores before the marker goes in; without that bill an update or a delete would touch no row
    // and could not be refused.
    QTest::addColumn<QStringList>("command");  // the desk's; empty: the administrator's reopening
    const QString day = iso(RestoreDay);
    // Goes through the entry window's own save, so the message comes from the window. The rows
    // with "execute" send their statement straight over the desk's connection.
    QTest::newRow("a new bill saved") << QStringList{QStringLiteral("save"), QStringLiteral("M0002"),
                                                     QStringLiteral("Tamu"), QStringLiteral("101"),
                                                     QStringLiteral("1"),    day};
    QTest::newRow("a bill corrected") << QStringList{
        QStringLiteral("execute"), QStringLiteral("update bill set lamainap = 3 where noktp = 'M0001'")};
    // A client naming a key of its own in the restore's session variable,
    // set in its own collation: refused all the same, not failed on the
    // comparison (1267).
    QTest::newRow("a bill corrected naming a guessed key") << QStringList{
        QStringLiteral("execute"), QStringLiteral("update bill set lamainap = 3 where noktp = 'M0001' "
                                                  "and (@frontdesk_pemulihan := 'tebakan') is not null")};
    QTest::newRow("a bill deleted") << QStringList{QStringLiteral("execute"),
                                                   QStringLiteral("delete from bill where noktp = 'M0001'")};
    QTest::newRow("a seal written") << QStringList{
        QStringLiteral("execute"),
        QStringLiteral("insert into segel (tanggalcekout, jumlahtagihan, total, digest, baris, cara, dicetak, akun) "
                       "values ('%1', 1, 450000, repeat('0', 64), '', 'Print', now(), '')")
            .arg(day)};
    QTest::newRow("the day closed") << QStringList{QStringLiteral("close"), day};
    QTest::newRow("a closed day reopened") << QStringList();
}

void TestBackup::everyWriteIsRefusedWhileMarked()
{
    QFETCH(QStringList, command);
    makeFreshTestDatabase();
    // The day after RestoreDay is the closed one. RestoreDay stays open, so a refusal for it can
    // only be due to the marker and not to a close.
    const QString closed = iso(RestoreDay.addDays(1));
    // The bill and the close have to be stored before the marker, which would refuse them too.
    freshSql(QStringLiteral("insert into hotel_test.bill values ('M0001', '%1', 'Tamu', '101', 2);"
                            "call hotel_test.tutuphari_tutup('%2', NULL)")
                 .arg(iso(RestoreDay), closed));
    freshSql(LeftMarker);
    const QString before = freshState(QStringLiteral("hotel_test"));

    QString refusal;
    if (command.isEmpty()) {
        refusal = runScript(QStringLiteral("db"),
                            {QStringLiteral("sql"), QStringLiteral("hotel_test"), QStringLiteral("-e"),
                             QStringLiteral("call tutuphari_buka('%1', 'Salah hitung')").arg(closed)},
                            fresh())
                      .output;
    } else {
        // A desk of its own for each row, so its list of failures starts empty. The probe reports
        // a failed "execute" or "close" as a line beginning with "failure: ", which send() moves
        // to that list; the answer is empty for these commands as it is for "save".
        DeskProcess desk(m_files.filePath(QStringLiteral("fresh.ini")));
        QCOMPARE(desk.send(command), QStringList());
        QCOMPARE(desk.failures.size(), 1);
        refusal = desk.failures.constFirst();
    }
    // The number as the desk or the client reads it, and the server's words.
    static const QRegularExpression refused(
        QStringLiteral("(^45019 |Run-time error '45019' |ERROR 45019 ).*Basis data sedang dipulihkan$"));
    QVERIFY2(refused.match(refusal.trimmed()).hasMatch(), qPrintable(refusal));
    // Also covers the marker itself, as its table is one of those summed up: the refused write
    // must not have removed it.
    QCOMPARE(freshState(QStringLiteral("hotel_test")), before);

    // The marker goes first, because the delete and the reopening would be refused while it is in.
    // The day has to be open again for the next row, which closes it anew.
    freshSql(QStringLiteral("delete from hotel_test.pemulihan; delete from hotel_test.bill where noktp = 'M0001';"
                            "call hotel_test.tutuphari_buka('%1', 'Dibuka lagi setelah uji')")
                 .arg(closed));
}

// A restore killed outright leaves its marker: status says so and how to
// clear it, clear-restore-marker removes it, and desks save again.
void TestBackup::markerLeftBehindIsShownAndCleared()
{
    makeFreshTestDatabase();
    freshSql(LeftMarker);
    // The warning must be the last thing `status` prints and must give the time from the marker,
    // so the clerk can tell an old one from a restore that is running.
    const QString shown = mustRun(QStringLiteral("db"), {QStringLiteral("status")}, fresh() + OnTestDatabase);
    QVERIFY2(shown.endsWith(QStringLiteral(
                 "\nWARNING: a restore's marker is in hotel_test (since 2032-07-01 10:00:00): desks cannot save; "
                 "unless a restore runs now, scripts/db clear-restore-marker removes it\n")),
             qPrintable(shown));
    DeskProcess desk(m_files.filePath(QStringLiteral("fresh.ini")));
    const QStringList save{QStringLiteral("save"), QStringLiteral("M0003"), QStringLiteral("Tamu"),
                           QStringLiteral("101"),  QStringLiteral("1"),     iso(RestoreDay)};
    // Refused, which shows that the marker does stop a desk. Without this, the save at the end
    // could succeed for having never been stopped.
    desk.send(save);
    QCOMPARE(desk.failures.size(), 1);

    QCOMPARE(mustRun(QStringLiteral("db"), {QStringLiteral("clear-restore-marker")}, fresh() + OnTestDatabase),
             QStringLiteral("the restore marker of hotel_test is removed: desks may write again\n"));
    // After clearing, the same command no longer warns, so the warning depends on the marker and
    // not on a restore having once run.
    QVERIFY(!mustRun(QStringLiteral("db"), {QStringLiteral("status")}, fresh() + OnTestDatabase)
                 .contains(QLatin1String("WARNING")));
    // The list only grows until it is emptied. The refusal from before would otherwise be taken
    // for one of the second save, which sends the same bill again.
    desk.failures.clear();
    desk.send(save);
    QCOMPARE(desk.failures, QStringList());
    QCOMPARE(
        freshSql(QStringLiteral("select noktp from hotel_test.bill where tanggalcekout = '%1'").arg(iso(RestoreDay)))
            .trimmed(),
        QStringLiteral("M0003"));
}

// Makes the application object that the entry windows need, runs the slots of TestBackup and
// returns the number of failures as the program's status.
QTEST_MAIN(TestBackup)
#include "tst_backup.moc"
