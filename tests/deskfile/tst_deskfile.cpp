// A desk file as it comes from outside: what is refused (with its number,
// naming the line, nothing written anywhere), what is accepted, and how it
// is installed into a unixODBC file and the configuration folder.
#include "deskfiles.h"
#include "thrownfailure.h"

#include "deskfile/deskconnection.h"
#include "deskfile/deskfile.h"
#include "deskfile/deskinstaller.h"
#include "failure/failure.h"

#include <QTemporaryDir>
#include <QtTest>

#include <optional>

#include <pwd.h>
#include <unistd.h>

namespace {

// The section as scripts/db add-desk writes it, from the sixth line of the
// file on (Certificates::deskFile puts four lines before it).
const QByteArray Good = "Description = Front desk d1\n"
                        "SERVER      = 127.0.0.1\n"
                        "PORT        = 33977\n"
                        "DATABASE    = hotel\n"
                        "USER        = desk_d1\n"
                        "PASSWORD    = s3cret;#=Pw\n"
                        "SSLVERIFY   = 1\n"
                        "FORCETLS    = 1\n"
                        "Driver      = MariaDB Unicode\n"
                        "CHARSET     = utf8mb4\n";
// Has to stay equal to the PASSWORD value in Good: one test checks that refusals never quote it,
// another that unixODBC reads it back whole. The characters ; # and = are in it because ini
// readers may take them for a comment or a separator.
const QString Password = QStringLiteral("s3cret;#=Pw");

// The number of the last line that holds `needle`, from 1; 0 for none.
int lastLineOf(const QByteArray &contents, const QByteArray &needle)
{
    const QList<QByteArray> lines = contents.split('\n');
    // The search runs from the end because a key given twice is refused at its second line: with
    // USER on two lines, the later one is the answer.
    for (qsizetype index = lines.size() - 1; index >= 0; --index) {
        if (lines[index].contains(needle))
            return int(index + 1);
    }
    return 0;
}

// Drops the lines that begin with key, compared with case and as a prefix, so the key's own
// alignment spaces do not matter.
QByteArray without(const QByteArray &lines, const QByteArray &key)
{
    QByteArray result;
    for (const QByteArray &line : lines.split('\n')) {
        // The piece after the final line feed is empty; without the isEmpty test it would come
        // back as an additional blank line at the end.
        if (!line.isEmpty() && !line.startsWith(key))
            result += line + '\n';
    }
    return result;
}

// The text must have more than count lines: the closing line feed is added whatever mid() returns,
// so a shorter text would gain a blank line.
QByteArray firstLines(const QByteArray &text, int count)
{
    return text.split('\n').mid(0, count).join('\n') + '\n';
}

}  // namespace

// Qt Test runs initTestCase once, then for each test function its _data slot, and init before each
// row. A _data slot may therefore use m_certificates, but must not put paths of m_home into its
// rows, as that folder is replaced before the row runs.
class TestDeskFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void hostileFileIsRefusedAndNothingWritten_data();
    void hostileFileIsRefusedAndNothingWritten();
    void goodFileIsAccepted_data();
    void goodFileIsAccepted();
    void otherSectionsKeptAndOursReplaced_data();
    void otherSectionsKeptAndOursReplaced();
    void usersOwnDataSourceIsRefusedAndLeftAlone_data();
    void usersOwnDataSourceIsRefusedAndLeftAlone();
    void installedFilesAreOwnerOnly();
    void pathsWithShellAndIniCharactersReadBackByUnixOdbc();
    void unrepresentablePathIsRefusedBeforeWriting_data();
    void unrepresentablePathIsRefusedBeforeWriting();
    void placesFollowOdbciniAndTheSystemsHomeNotHome();

private:
    DeskPlaces placesIn(const QString &home) const;

    // Lives as long as the test object, so whatever Certificates::make puts there stays available
    // to all rows; m_home is the folder for what a single row writes.
    QTemporaryDir m_files;
    Certificates m_certificates;
    std::unique_ptr<QTemporaryDir> m_home;  // a fresh one per test function
};

void TestDeskFile::initTestCase()
{
    // A failure in initTestCase stops the whole run, so no test goes on with empty certificates.
    QVERIFY(m_files.isValid());
    m_certificates = Certificates::make(m_files.path());
}

void TestDeskFile::init()
{
    // The new folder is made before the assignment deletes the old one with its contents, so no
    // row sees an ini file or certificates left by the row before.
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
}

DeskPlaces TestDeskFile::placesIn(const QString &home) const
{
    // Built from the argument and not from the environment, so the tests that install directly
    // cannot reach the real home, whatever variables an earlier test has set.
    return {home + QStringLiteral("/.config/frontdesk/desk"), home + QStringLiteral("/.odbc.ini")};
}

void TestDeskFile::hostileFileIsRefusedAndNothingWritten_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<qint64>("number");
    QTest::addColumn<int>("line");  // the line the refusal names; 0 when it names none

    const Certificates &c = m_certificates;
    // For rows whose line has to be worked out by hand, because the text to look for also stands
    // further down in the file.
    const auto rowAt = [](const char *name, const QByteArray &contents, qint64 number, int line) {
        QTest::newRow(name) << contents << number << line;
    };
    // The line named is the last that holds needle.
    const auto row = [&](const char *name, const QByteArray &contents, qint64 number, const QByteArray &needle) {
        // The empty needle needs its own case, since contains() is true for an empty argument and
        // would give the last line. A needle found nowhere also yields 0, and the row then expects
        // a refusal without a line, so needles must match the text exactly.
        rowAt(name, contents, number, needle.isEmpty() ? 0 : lastLineOf(contents, needle));
    };
    using namespace FailureNumber;
    // A driver other than the expected one is refused as a key not allowed, not as a bad value,
    // whether it is a path or the name of another driver.
    row("Driver naming a shared library", c.deskFile(withValue(Good, QStringLiteral("Driver"), "/tmp/x.so")),
        DeskFileKeyNotAllowed, "/tmp/x.so");
    row("Driver naming another installed driver",
        c.deskFile(withValue(Good, QStringLiteral("Driver"), QStringLiteral("MariaDB"))), DeskFileKeyNotAllowed,
        "Driver = MariaDB");
    row("INITSTMT", c.deskFile(Good + "INITSTMT = DROP DATABASE hotel\n"), DeskFileKeyNotAllowed, "INITSTMT");
    // Together with the row above, this holds the parser to comparing key names without regard to
    // case; a list matched by exact spelling would let one of the two through.
    row("initstmt in lower case", c.deskFile(Good + "initstmt=DROP DATABASE hotel\n"), DeskFileKeyNotAllowed,
        "initstmt");
    row("PLUGIN_DIR", c.deskFile(Good + "PLUGIN_DIR = /tmp/plugins\n"), DeskFileKeyNotAllowed, "PLUGIN_DIR");
    row("SSLCA naming a file of the PC", c.deskFile(Good + "SSLCA = /etc/ssl/private/ca.pem\n"), DeskFileKeyNotAllowed,
        "SSLCA");
    row("USER given twice", c.deskFile(Good + "USER = root\n"), DeskFileKeyTwice, "USER = root");
    row("SERVER given twice in another case", c.deskFile(Good + "server = 10.0.0.9\n"), DeskFileKeyTwice, "10.0.0.9");
    QByteArray carriageReturn = Good;
    // The CR does not end the line, so the DATABASE line now carries both texts and is refused as
    // one bad value. With a line feed, as in the next case, INITSTMT becomes a line of its own and
    // is refused as a key.
    carriageReturn.replace("DATABASE    = hotel\n", "DATABASE    = hotel\rINITSTMT = DROP DATABASE hotel\n");
    row("CR inside a value hiding INITSTMT", c.deskFile(carriageReturn), DeskFileBadValue, "DATABASE");
    QByteArray lineFeed = Good;
    lineFeed.replace("DATABASE    = hotel\n", "DATABASE    = hotel\nINITSTMT = DROP DATABASE hotel\n");
    row("LF inside a value starting an INITSTMT line", c.deskFile(lineFeed), DeskFileKeyNotAllowed, "INITSTMT");
    row("CR alone as the line end", c.deskFile(Good).replace('\n', '\r'), DeskFileBadValue, "[wisnara]");
    // The hex escape ends at the bracket, which is no hex digit, so the value holds one ESC byte
    // followed by ordinary characters.
    row("escape sequence in the password", c.deskFile(withValue(Good, QStringLiteral("PASSWORD"), "ab\x1b[2Jcd")),
        DeskFileBadValue, "PASSWORD");
    row("tab in a value", c.deskFile(withValue(Good, QStringLiteral("USER"), "desk\td1")), DeskFileBadValue, "USER");
    row("DEL in a value", c.deskFile(withValue(Good, QStringLiteral("USER"), "desk\x7f")), DeskFileBadValue, "USER");
    // U+2028 is no ASCII control character, so a check on bytes below 32 would miss it, though
    // some software breaks lines there.
    row("line separator in a value",
        c.deskFile(withValue(Good, QStringLiteral("Description"), QStringLiteral("a\u2028INITSTMT=x"))),
        DeskFileBadValue, "Description");
    // Unlike the other control characters, a NUL has the file as a whole refused as no desk file,
    // so no line is named.
    row("NUL in a value", c.deskFile(withValue(Good, QStringLiteral("USER"), QString(QChar(0)))), NotADeskFile, {});
    row("PORT followed by an option", c.deskFile(withValue(Good, QStringLiteral("PORT"), "33977;INITSTMT=x")),
        DeskFileBadValue, "PORT");
    // 0 and 65536 lie just outside the accepted range of 1 to 65535, one row for each end.
    row("PORT 0", c.deskFile(withValue(Good, QStringLiteral("PORT"), "0")), DeskFileBadValue, "PORT");
    row("PORT beyond 65535", c.deskFile(withValue(Good, QStringLiteral("PORT"), "65536")), DeskFileBadValue, "PORT");
    row("SSLVERIFY as a word", c.deskFile(withValue(Good, QStringLiteral("SSLVERIFY"), "no")), DeskFileBadValue,
        "SSLVERIFY");
    // A 0 is well formed, so it gets a number of its own, TLS switched off; a word such as "no" is
    // a bad value.
    row("SSLVERIFY 0: the server not checked", c.deskFile(withValue(Good, QStringLiteral("SSLVERIFY"), "0")),
        DeskFileTlsOff, "SSLVERIFY");
    row("FORCETLS 0: a connection without TLS", c.deskFile(withValue(Good, QStringLiteral("FORCETLS"), "0")),
        DeskFileTlsOff, "FORCETLS");
    // A local socket brings no exception: switching the check off is refused there as well.
    row("SSLVERIFY 0 in a socket's desk file",
        c.deskFile(withValue(withValue(without(Good, "SERVER"), "SOCKET", "/run/mysqld/mysqld.sock"),
                             QStringLiteral("SSLVERIFY"), "0")),
        DeskFileTlsOff, "SSLVERIFY");
    row("CHARSET latin1", c.deskFile(withValue(Good, QStringLiteral("CHARSET"), "latin1")), DeskFileBadValue,
        "CHARSET");
    // A semicolon ends a value in an ODBC connection string, so a server name holding one could
    // bring in a further option.
    row("SERVER with an option after it", c.deskFile(withValue(Good, QStringLiteral("SERVER"), "db;PLUGIN_DIR=/tmp")),
        DeskFileBadValue, "SERVER");
    row("SOCKET as a relative path", c.deskFile(withValue(without(Good, "SERVER"), "SOCKET", "run/mysqld.sock")),
        DeskFileBadValue, "SOCKET");
    row("no SERVER and no SOCKET", c.deskFile(without(Good, "SERVER")), DeskFileKeyMissing, {});
    row("no DATABASE", c.deskFile(without(Good, "DATABASE")), DeskFileKeyMissing, {});
    row("no USER", c.deskFile(without(Good, "USER")), DeskFileKeyMissing, {});
    // Both the header and its keys are removed. With the header alone gone, the keys would stand
    // before the first section and be refused as bad lines, not as missing keys.
    row("no [wisnara]", c.deskFile(Good).replace("[wisnara]\n", "").replace(Good, ""), DeskFileKeyMissing, {});
    row("line without an equals sign", c.deskFile(Good + "INITSTMT\n"), DeskFileBadLine, "INITSTMT");
    row("text before the first section", "hello\n" + c.deskFile(Good), DeskFileBadLine, "hello");
    row("second [wisnara]", c.deskFile(Good) + "\n[wisnara]\nSERVER = 10.0.0.9\n", DeskFileBadLine, "[wisnara]");
    row("second [WISNARA] in capitals", c.deskFile(Good) + "\n[WISNARA]\n", DeskFileBadLine, "[WISNARA]");
    row("a section the format does not have", c.deskFile(Good) + "\n[ODBC Data Sources]\nwisnara = x\n",
        DeskFileBadLine, "[ODBC");
    row("no [desk-key.pem]", c.deskFile(Good).left(c.deskFile(Good).indexOf("\n[desk-key.pem]")),
        DeskFileBadCertificate, {});
    row("a certificate where the key belongs", Certificates::deskFile(Good, c.ca, c.certificate, c.certificate),
        DeskFileBadCertificate, "-----BEGIN CERTIFICATE-----");
    // The key stands in the file twice here, under [ca.pem] and at its proper place. A search for
    // its first line would find the later copy, so the line expected is the one right after the
    // [ca.pem] header.
    const QByteArray keyAsCa = Certificates::deskFile(Good, c.key, c.certificate, c.key);
    rowAt("a key where the CA's certificate belongs", keyAsCa, DeskFileBadCertificate,
          lastLineOf(keyAsCa, "[ca.pem]") + 1);
    // Ten lines are kept and no end line follows, so the fault is named at the last line there is:
    // at(9), counted from 0, is the tenth.
    const QByteArray cutKey = firstLines(c.key, 10);
    row("key cut short before its end line", Certificates::deskFile(Good, c.ca, c.certificate, cutKey),
        DeskFileBadCertificate, cutKey.split('\n').at(9));
    // The begin and end lines are both in place here, so looking at the framing is not enough; the
    // shortened contents have to be noticed, and the refusal names the end line.
    const QByteArray shortKey = firstLines(c.key, 6) + "-----END PRIVATE KEY-----\n";
    row("key with lines missing before its end line", Certificates::deskFile(Good, c.ca, c.certificate, shortKey),
        DeskFileBadCertificate, "-----END PRIVATE KEY-----");
    QByteArray foreign = c.certificate;
    // Counting from the line feed, +1 is the first character of the second line, so +5 is its
    // fifth. The asterisk is not in the base64 alphabet, and the needle at(1) is that same second
    // line.
    foreign[foreign.indexOf('\n') + 5] = '*';
    row("base64 with a foreign character", Certificates::deskFile(Good, c.ca, foreign, c.key), DeskFileBadCertificate,
        foreign.split('\n').at(1));
    // The copy is needed because replace() works in place and c is const. It changes the begin and
    // the end line alike, so the label alone marks the key as encrypted.
    row("encrypted key",
        Certificates::deskFile(Good, c.ca, c.certificate, QByteArray(c.key).replace(" PRIVATE", " ENCRYPTED PRIVATE")),
        DeskFileBadCertificate, "BEGIN ENCRYPTED");
    // The +1 takes the line feed along with the begin line, so the header goes in as a whole
    // second line of the PEM block.
    const qsizetype firstLineEnd = c.rsaKey.indexOf('\n') + 1;
    row("PEM with a header line",
        Certificates::deskFile(Good, c.ca, c.certificate,
                               c.rsaKey.left(firstLineEnd) + "Proc-Type: 4,ENCRYPTED\n" + c.rsaKey.mid(firstLineEnd)),
        DeskFileBadCertificate, "Proc-Type");
    // Each certificate is valid by itself; the second one in the section is refused, and its begin
    // line is the one expected. Cutting the text before [desk-key.pem] leaves the line numbers as
    // they are.
    const QByteArray twoCertificates = Certificates::deskFile(Good, c.ca, c.certificate + c.ca, c.key);
    rowAt("two certificates in [desk-cert.pem]", twoCertificates, DeskFileBadCertificate,
          lastLineOf(twoCertificates.left(twoCertificates.indexOf("[desk-key.pem]")), "-----BEGIN CERTIFICATE-----"));
    row("second [ca.pem]", c.deskFile(Good) + "\n[ca.pem]\n" + c.ca, DeskFileBadCertificate, "[ca.pem]");
    QByteArray huge = c.deskFile(Good);
    // Each round adds 103 bytes, and the loop ends at the first size above the limit, so the
    // result is at most 103 bytes too large.
    while (huge.size() <= DeskFile::MaximumSize)
        huge += "# " + QByteArray(100, 'x') + '\n';
    row("huge file", huge, NotADeskFile, {});
    row("empty file", QByteArray(), NotADeskFile, {});
    row("binary file", QByteArray::fromHex("1f8b0800000000000003ed5d5b6fdb3816fe2bc4"), NotADeskFile, {});
    // Two bytes are stored for each UTF-16 unit, so every ASCII character brings a zero byte with
    // it.
    const QString utf16 = QString::fromUtf8(c.deskFile(Good));
    row("UTF-16 text", QByteArray(reinterpret_cast<const char *>(utf16.utf16()), utf16.size() * 2), NotADeskFile, {});
}

void TestDeskFile::hostileFileIsRefusedAndNothingWritten()
{
    QFETCH(QByteArray, contents);
    QFETCH(qint64, number);
    QFETCH(int, line);

    const QString file = m_home->filePath(QStringLiteral("hostile.frontdesk-desk"));
    writeBytes(file, contents);
    // This folder is deliberately not created: its absence at the end proves that not even an
    // empty folder was made on the way to the refusal.
    const QString home = m_home->filePath(QStringLiteral("home"));
    // Both targets are moved below the test's folder, so a file accepted by mistake would not end
    // up in the configuration of whoever runs the test.
    qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/.config")).toLocal8Bit());
    qputenv("ODBCINI", (home + QStringLiteral("/.odbc.ini")).toLocal8Bit());

    // The program's own path: read, install, connect.
    const std::optional<Failure> refusal = thrownFailure([&] { connectThisDesk(file); });
    // Has to come before the checks below, which dereference the optional.
    QVERIFY(refusal);
    QVERIFY2(refusal->number() == number, qPrintable(refusal->description()));
    QVERIFY2(refusal->description().startsWith(file), qPrintable(refusal->description()));
    if (line != 0)
        QVERIFY2(refusal->description().contains(QStringLiteral(", line %1: ").arg(line)),
                 qPrintable(refusal->description()));
    else
        QVERIFY2(!refusal->description().contains(QLatin1String(", line ")), qPrintable(refusal->description()));
    // A message may describe the line at fault, but must not give away the password that most of
    // these files carry.
    QVERIFY(!refusal->description().contains(Password));
    QVERIFY(!QFileInfo::exists(home));
}

void TestDeskFile::goodFileIsAccepted_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("serverAddress");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QByteArray>("key");

    const Certificates &c = m_certificates;
    // The keys as parse returns them: in the order of the file and in this spelling, whatever case
    // the file used.
    const QStringList written{QStringLiteral("Description"), QStringLiteral("SERVER"),   QStringLiteral("PORT"),
                              QStringLiteral("DATABASE"),    QStringLiteral("USER"),     QStringLiteral("PASSWORD"),
                              QStringLiteral("SSLVERIFY"),   QStringLiteral("FORCETLS"), QStringLiteral("Driver"),
                              QStringLiteral("CHARSET")};
    QTest::newRow("as scripts/db writes it")
        << c.deskFile(Good) << QStringLiteral("127.0.0.1:33977") << written << c.key;
    QByteArray windows = c.deskFile(Good);
    // A CR right before the line feed belongs to the line end and is dropped, unlike one inside a
    // value. The certificates are compared with their LF originals, so they have to come back
    // without it too.
    windows.replace("\n", "\r\n");
    QTest::newRow("CR LF line ends") << windows << QStringLiteral("127.0.0.1:33977") << written << c.key;
    // The key is expected back in the form it came in, not converted to the other PEM form.
    QTest::newRow("key as RSA PRIVATE KEY") << Certificates::deskFile(Good, c.ca, c.certificate, c.rsaKey)
                                            << QStringLiteral("127.0.0.1:33977") << written << c.rsaKey;
    // PORT is not required with a socket, and the address is then the path alone. The row also
    // shows that the password, the TLS keys and the driver may be left out.
    QTest::newRow("SOCKET in place of SERVER and PORT")
        << c.deskFile("SOCKET = /run/mysqld/mysqld.sock\nDATABASE = hotel\nUSER = desk_d1\n")
        << QStringLiteral("/run/mysqld/mysqld.sock")
        << QStringList{QStringLiteral("SOCKET"), QStringLiteral("DATABASE"), QStringLiteral("USER")} << c.key;
    // Without PORT the address gets 3306, but keys() does not list a PORT the file never gave.
    QTest::newRow("keys in lower case, no PORT")
        << c.deskFile("server = db.hotel.example\ndatabase = hotel\nuser = desk_d1\ndriver = MariaDB Unicode\n")
        << QStringLiteral("db.hotel.example:3306")
        << QStringList{QStringLiteral("SERVER"), QStringLiteral("DATABASE"), QStringLiteral("USER"),
                       QStringLiteral("Driver")}
        << c.key;
}

void TestDeskFile::goodFileIsAccepted()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, serverAddress);
    QFETCH(QStringList, keys);
    QFETCH(QByteArray, key);

    // A failed QCOMPARE returns from the lambda only; it still marks the test as failed, and a
    // Failure thrown by parse is caught and reported below.
    const std::optional<Failure> refusal = thrownFailure([&] {
        const DeskFile desk = DeskFile::parse(contents, QStringLiteral("d1.frontdesk-desk"));
        QCOMPARE(desk.serverAddress(), serverAddress);
        QStringList read;
        for (const auto &[name, value] : desk.keys())
            read << name;
        QCOMPARE(read, keys);
        QCOMPARE(desk.database(), QStringLiteral("hotel"));
        QCOMPARE(desk.caCertificate(), m_certificates.ca);
        QCOMPARE(desk.deskCertificate(), m_certificates.certificate);
        QCOMPARE(desk.deskKey(), key);
    });
    // The message may be evaluated even when the check passes, so the conditional keeps an empty
    // optional from being dereferenced.
    QVERIFY2(!refusal, refusal ? qPrintable(refusal->description()) : "");
}

void TestDeskFile::otherSectionsKeptAndOursReplaced_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");  // "@" stands for the section written

    // This line right under the header is what marks a [wisnara] section as the program's own,
    // which it may replace.
    const QByteArray marker = "; Written by the front desk's set-up: the private local database.\n";
    QTest::newRow("no file yet") << false << QByteArray() << QByteArray("@");
    QTest::newRow("an empty file") << true << QByteArray(QByteArray()) << QByteArray("@");
    const QByteArray others = "[ODBC]\nTrace = No\n\n[other]\nDriver = X\nSERVER = a;b#c = d\n";
    QTest::newRow("other sections only") << true << QByteArray(others) << others + "\n@";
    // The missing line end is added first, then the blank line that sets sections apart; otherwise
    // the new header would be glued to "A = 1".
    QTest::newRow("no line end after the last line")
        << true << QByteArray("[other]\nA = 1") << QByteArray("[other]\nA = 1\n\n@");
    // The new section takes the place of the old one instead of moving to the end, and SERVER =
    // old goes with the old one.
    QTest::newRow("ours between two others")
        << true << QByteArray("[a]\nA=1\n\n[wisnara]\n" + marker + "SERVER = old\n\n[b]\nB=2\n")
        << QByteArray("[a]\nA=1\n\n@\n[b]\nB=2\n");
    // The header is matched without regard to case, and the other section keeps its CR LF bytes;
    // only the blank line put before it is new.
    QTest::newRow("ours first, in capitals, others with CR LF")
        << true << QByteArray("[WISNARA]\r\n" + marker + "SOCKET=/old\r\n[b]\r\nB = 2\r\n")
        << QByteArray("@\n[b]\r\nB = 2\r\n");
    // The new section goes where the first of the two stood and the second is dropped, so one is
    // left, ahead of [c].
    QTest::newRow("ours twice") << true
                                << QByteArray("[wisnara]\n" + marker + "[c]\nC=3\n[wisnara]\n" + marker + "X=1\n")
                                << QByteArray("@\n[c]\nC=3\n");
    // The byte E9 before a line feed is not valid UTF-8, so reading the file as UTF-8 text and
    // writing it back would change it; other sections have to pass through as bytes.
    QTest::newRow("another section in Latin-1")
        << true << QByteArray("[x]\nName = Caf\xe9\n\n[wisnara]\n" + marker) << QByteArray("[x]\nName = Caf\xe9\n\n@");
}

void TestDeskFile::otherSectionsKeptAndOursReplaced()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    const DeskPlaces places = placesIn(m_home->path());
    if (exists)
        writeBytes(places.odbcIni, before);

    const DeskFile desk = DeskFile::parse(m_certificates.deskFile(Good), QStringLiteral("d1.frontdesk-desk"));
    installDesk(desk, places);

    // The expected section comes from the program's own function, so this test settles where the
    // section goes and what surrounds it; its contents are checked through odbcinst further down.
    const QByteArray section = wisnaraSection(desk, places.certificateFolder);
    QCOMPARE(fileBytes(places.odbcIni), after.replace("@", section));
}

void TestDeskFile::usersOwnDataSourceIsRefusedAndLeftAlone_data()
{
    QTest::addColumn<QByteArray>("before");
    const QByteArray marker = "; Written by the front desk's set-up: the private local database.\n";
    QTest::newRow("own wisnara") << QByteArray("[wisnara]\nDriver = MariaDB Unicode\nSERVER = db.hotel.example\n");
    QTest::newRow("own WISNARA in capitals after another")
        << QByteArray("[x]\nA = 1\n\n[WISNARA]\nSERVER = db.hotel.example\n");
    // The marker counts only for the section it stands in, so one under [x] does not make
    // [wisnara] replaceable.
    QTest::newRow("the marker in another section only")
        << QByteArray("[x]\n" + marker + "\n[wisnara]\nSERVER = db.hotel.example\n");
    // A single section without the marker is enough to refuse, even after one that could be
    // replaced.
    QTest::newRow("ours, then an own one")
        << QByteArray("[wisnara]\n" + marker + "\n[wisnara]\nSERVER = db.hotel.example\n");
    // The words have to stand as a comment line; inside a value they do not make the section the
    // program's own.
    QTest::newRow("the marker's words in a value")
        << QByteArray("[wisnara]\nDescription = ; Written by the front desk's set-up\n");
}

void TestDeskFile::usersOwnDataSourceIsRefusedAndLeftAlone()
{
    QFETCH(QByteArray, before);
    const DeskPlaces places = placesIn(m_home->path());
    writeBytes(places.odbcIni, before);

    const DeskFile desk = DeskFile::parse(m_certificates.deskFile(Good), QStringLiteral("d1.frontdesk-desk"));
    const std::optional<Failure> refusal = thrownFailure([&] { installDesk(desk, places); });
    QVERIFY(refusal);
    QCOMPARE(refusal->number(), FailureNumber::OwnDataSource);
    QVERIFY2(refusal->description().startsWith(places.odbcIni), qPrintable(refusal->description()));
    QCOMPARE(fileBytes(places.odbcIni), before);
    // No configuration folder either: the ini file has to be examined before the certificates are
    // written, or a refusal would leave them behind.
    QVERIFY(!QFileInfo::exists(m_home->filePath(QStringLiteral(".config"))));
}

// Files that were readable by others before are owner-only after, and so
// is the folder.
void TestDeskFile::installedFilesAreOwnerOnly()
{
    const DeskPlaces places = placesIn(m_home->path());
    const QFile::Permissions everyone = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    writeBytes(places.odbcIni, "[other]\nA = 1\n");
    QVERIFY(QFile::setPermissions(places.odbcIni, everyone));
    QVERIFY(QDir().mkpath(places.certificateFolder));
    QVERIFY(QFile::setPermissions(places.certificateFolder,
                                  everyone | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther));
    // An existing file keeps its old permissions when it is merely written over, so this one shows
    // whether the installer tightens them.
    writeBytes(places.certificateFolder + QStringLiteral("/desk-key.pem"), "old");
    QVERIFY(QFile::setPermissions(places.certificateFolder + QStringLiteral("/desk-key.pem"), everyone));

    installDesk(DeskFile::parse(m_certificates.deskFile(Good), QStringLiteral("d1.frontdesk-desk")), places);

    QVERIFY(ownerOnly(places.odbcIni, false));
    QVERIFY(ownerOnly(places.certificateFolder, true));
    // Hidden files are listed too, so a temporary file left behind under a dotted name would fail
    // the comparison. entryList sorts by name, which gives the fixed order below.
    const QStringList files = QDir(places.certificateFolder).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(files,
             (QStringList{QStringLiteral("ca.pem"), QStringLiteral("desk-cert.pem"), QStringLiteral("desk-key.pem")}));
    for (const QString &file : files)
        QVERIFY2(ownerOnly(places.certificateFolder + u'/' + file, false), qPrintable(file));
    QCOMPARE(fileBytes(places.certificateFolder + QStringLiteral("/desk-key.pem")), m_certificates.key);
}

// unixODBC's own reading of the file written (odbcinst, a process of its
// own) gives back every key and the certificates' paths as they are.
void TestDeskFile::pathsWithShellAndIniCharactersReadBackByUnixOdbc()
{
    // Spaces and & have a meaning to a shell, # ; and = to ini readers; all of them end up in the
    // three certificate paths.
    const QString home = m_home->filePath(QStringLiteral("desk pc & #1; a=b"));
    const DeskPlaces places = placesIn(home);
    QVERIFY(QDir().mkpath(home));
    installDesk(DeskFile::parse(m_certificates.deskFile(Good), QStringLiteral("d1.frontdesk-desk")), places);

    QProcess odbcinst;
    // Starts from the current environment so that PATH still finds odbcinst; ODBCINI is changed
    // for the child process alone.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ODBCINI"), places.odbcIni);
    odbcinst.setProcessEnvironment(environment);
    odbcinst.start(QStringLiteral("odbcinst"),
                   {QStringLiteral("-q"), QStringLiteral("-s"), QStringLiteral("-n"), QStringLiteral("wisnara")});
    // Also false when odbcinst cannot be started, so a machine without it fails this test instead
    // of skipping it.
    QVERIFY(odbcinst.waitForFinished(30000));
    QCOMPARE(odbcinst.exitCode(), 0);
    const QByteArray read = odbcinst.readAllStandardOutput();
    const QString folder = home + QStringLiteral("/.config/frontdesk/desk/");
    QCOMPARE(iniValue(read, QStringLiteral("SSLCA")), folder + QStringLiteral("ca.pem"));
    QCOMPARE(iniValue(read, QStringLiteral("SSLCERT")), folder + QStringLiteral("desk-cert.pem"));
    QCOMPARE(iniValue(read, QStringLiteral("SSLKEY")), folder + QStringLiteral("desk-key.pem"));
    QCOMPARE(iniValue(read, QStringLiteral("PASSWORD")), Password);
    QCOMPARE(iniValue(read, QStringLiteral("Driver")), QStringLiteral("MariaDB Unicode"));
    QCOMPARE(iniValue(read, QStringLiteral("SERVER")), QStringLiteral("127.0.0.1"));
    // Opens the file under the path unixODBC gave back, which proves that the path leads to the
    // certificate and is not merely equal as text.
    QCOMPARE(fileBytes(iniValue(read, QStringLiteral("SSLCA"))), m_certificates.ca);
}

void TestDeskFile::unrepresentablePathIsRefusedBeforeWriting_data()
{
    QTest::addColumn<QString>("homeName");
    // Written into the ini file as it is, this name would end the SSLCA line after "desk" and
    // start a new one with INITSTMT=x.
    QTest::newRow("a line feed in the home's name") << QStringLiteral("desk\nINITSTMT=x");
    QTest::newRow("a carriage return in the home's name") << QStringLiteral("desk\rpc");
    // Five names of 200 characters and four slashes make 1004 characters. Each name stays below
    // the usual limit of 255, so the folder can be created and the length of the whole path is
    // what gets refused.
    QTest::newRow("a path longer than a line unixODBC reads") << QStringList(5, QString(200, u'h')).join(u'/');
}

void TestDeskFile::unrepresentablePathIsRefusedBeforeWriting()
{
    QFETCH(QString, homeName);
    const DeskPlaces places = placesIn(m_home->filePath(homeName));
    // The home has to exist, because listing a missing folder gives an empty list as well and
    // would prove nothing below.
    QVERIFY(QDir().mkpath(m_home->filePath(homeName)));
    const DeskFile desk = DeskFile::parse(m_certificates.deskFile(Good), QStringLiteral("d1.frontdesk-desk"));
    const std::optional<Failure> refusal = thrownFailure([&] { installDesk(desk, places); });
    QVERIFY(refusal);
    QCOMPARE(refusal->number(), FailureNumber::NotRepresentable);
    // The Hidden flag matters here: .config and .odbc.ini both begin with a dot and would
    // otherwise go unnoticed.
    QCOMPARE(QDir(m_home->filePath(homeName)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
}

// unixODBC reads $ODBCINI, else the home of the system's list of users
// whatever $HOME says; the certificates go where XDG_CONFIG_HOME says.
void TestDeskFile::placesFollowOdbciniAndTheSystemsHomeNotHome()
{
    const QByteArray oldHome = qgetenv("HOME");
    // A failed check returns from the function early, and the guard puts HOME back on that way out
    // too.
    const auto restore = qScopeGuard([&] { qputenv("HOME", oldHome); });
    qputenv("HOME", m_home->filePath(QStringLiteral("not-read")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", m_home->filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("ODBCINI", m_home->filePath(QStringLiteral("mine.ini")).toLocal8Bit());
    DeskPlaces places = DeskPlaces::ofThisUser();
    QCOMPARE(places.odbcIni, m_home->filePath(QStringLiteral("mine.ini")));
    QCOMPARE(places.certificateFolder, m_home->filePath(QStringLiteral("config/frontdesk/desk")));

    // With the variable gone, the second call has to look the home up afresh, so ofThisUser must
    // not keep its first answer.
    qunsetenv("ODBCINI");
    const QString expected = QFile::decodeName(getpwuid(getuid())->pw_dir) + QStringLiteral("/.odbc.ini");
    QCOMPARE(DeskPlaces::ofThisUser().odbcIni, expected);
    // Makes sure the expected path differs from the one $HOME would lead to; if they were the
    // same, the comparison above could not tell the two sources apart.
    QVERIFY(!expected.startsWith(m_home->path()));
}

// Supplies main(). The moc output is included after it because the Q_OBJECT class is defined in
// this .cpp and not in a header.
QTEST_MAIN(TestDeskFile)
#include "tst_deskfile.moc"
