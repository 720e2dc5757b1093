// The list of failure numbers and their clerk's sentences as a whole: every
// number the program raises or recognises is on it, each with a sentence in
// English and in Indonesian, numbers share a sentence only where they mean
// the same to the clerk, and only a number off the list gets the general
// sentence.
#include "failure/failurenumbers.h"
#include "ui/language.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QtTest>

#include <algorithm>

using NumberGroups = QList<QList<qint64>>;
// Lets addColumn and QFETCH carry this nested list through a QVariant. The macro specializes a Qt
// template, so it has to stay at global scope, outside the unnamed namespace, and ahead of the
// first use of the type as test data.
Q_DECLARE_METATYPE(NumberGroups)

namespace {

// The numbers grouped by the sentence they get, each group sorted, groups
// sorted by their first number.
NumberGroups groupedBySentence(const QHash<qint64, QString> &sentences)
{
    // Turns the map round: the sentence becomes the key, so numbers whose texts are equal
    // character for character gather in one list. If 1205 and 1213 read the same they end as one
    // list of two; a single differing blank would part them.
    QHash<QString, QList<qint64>> bySentence;
    for (auto it = sentences.cbegin(); it != sentences.cend(); ++it)
        bySentence[it.value()] << it.key();
    // Only the numbers are kept from here on. A QHash hands out its entries in no fixed order, so
    // both the groups and the numbers inside them are still unordered at this point.
    NumberGroups groups = bySentence.values();
    // The inside of each group comes first, because the sort of the groups below compares them
    // from their first number: a group left as 1213, 1205 would be placed by 1213 instead of 1205.
    for (QList<qint64> &group : groups)
        std::sort(group.begin(), group.end());
    // Lists compare element by element. A number is a key of the hash and so falls into one group
    // only, which means the first numbers always differ and settle the order.
    std::sort(groups.begin(), groups.end());
    return groups;
}

// Every number the program raises or recognises, written out as the clerk
// reads it, with what it is.
const QList<std::pair<const char *, qint64>> ExpectedNumbers{
    {"a failure without a description", -1},
    {"a value longer than its column", 0},
    {"an amount out of range", 6},
    {"memory that could not be had", 7},
    {"a control the report lacks", 9},
    {"not a number", 13},
    {"a file that cannot be written", 75},
    {"null where a value is needed", 94},
    {"a printer that cannot print", 482},
    {"a column a result lacks", 3265},
    {"a connection not open", 3709},
    {"no identity-card number", 5001},
    {"nights not whole", 5002},
    {"no such bill", 5003},
    {"rows outliving their connection", 5004},
    {"a desk file unreadable", 5100},
    {"not a desk file", 5101},
    {"a desk file's bad line", 5102},
    {"a desk file's key not allowed", 5103},
    {"a desk file's key twice", 5104},
    {"a desk file's bad value", 5105},
    {"a desk file's key missing", 5106},
    {"a desk file's bad certificate", 5107},
    {"a data source of the PC's own", 5108},
    {"a value the unixODBC file cannot hold", 5109},
    {"an unreadable unixODBC file", 5110},
    {"a file to install that is a link or not plain", 5111},
    {"a desk file that is not plain", 5112},
    {"a desk file turning TLS off", 5113},
    {"no server at the socket", 2002},
    {"no server at the address", 2003},
    {"the server gone away", 2006},
    {"lost during a statement", 2013},
    {"no TLS connection", 2026},
    {"a database's right refused", 1044},
    {"an account refused", 1045},
    {"a cluster node without a majority", 1047},
    {"the same bill twice", 1062},
    {"a table's right refused", 1142},
    {"a lock waited for too long", 1205},
    {"a deadlock", 1213},
    {"a value out of range", 1264},
    {"a routine's right refused", 1370},
    {"a value too long", 1406},
    {"a socket account refused", 1698},
    {"the connection killed by a shutdown", 1927},
    {"a change of a closed day", 45010},
    {"closing a closed day", 45011},
    {"reopening an open day", 45012},
    {"reopening without a reason", 45013},
    {"a seal of a changed day", 45014},
    {"changing a close's record", 45015},
    {"closing without a day", 45016},
    {"a number the server gives, written by a client", 45017},
    {"a close's seal written other than by closing", 45018},
    {"a change while the database is being restored", 45019},
    {"a close held up by another transaction", 45020},
    {"a room code that is no code", 45021},
    {"a room added twice", 45022},
    {"a room that is not there", 45023},
    {"a room's name that is no name", 45024},
    {"a rate below zero", 45025},
    {"a rate dated back across a closed day", 45026},
    {"a bill into a retired room", 45027},
    {"a rate written other than from a date", 45028},
    {"a dated rate without its date", 45029},
    {"a hotel's name that is no name", 45030},
    {"a payment for a bill that is not there", 45031},
    {"a payment by an unknown method", 45032},
    {"a payment of nothing", 45033},
    {"a reversal without a reason", 45034},
    {"a payment beyond the bill", 45035},
    {"a reversal beyond what was paid", 45036},
    {"a payment changed or deleted", 45037},
    {"a paid bill deleted", 45038},
    {"a payment for a bill without a room", 45039},
    {"a PBJT rate that is no percentage up to 10", 45040},
    {"a service rate that is no percentage up to 21", 45041},
    {"rates neither included nor on top", 45042},
    {"a tax setting without its day", 45043},
    {"a tax setting written by hand", 45044},
    {"a tax setting back to a closed day", 45045},
    {"a sign-in ticket not valid", 45050},
    {"a second open shift at a desk", 45051},
    {"a second open shift of a clerk", 45052},
    {"no open shift to close", 45053},
    {"a closed shift changed", 45054},
    {"cash missing or below zero", 45055},
    {"a shift not at a desk", 45056},
    {"a printed receipt changed or deleted", 45060},
    {"a receipt of a bill that is not there", 45061},
    {"a receipt's number written by a client", 45062},
};

}  // namespace

// The sentences are gathered once, in both languages, before the tests run; most tests then only
// read these maps. Asking for a sentence during a test gives the Indonesian one, since the
// translations stay installed.
class TestFailureNumbers : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the test functions, and runs none of them if a check in it
    // fails.
    void initTestCase();

    // Qt Test pairs a function with the one of the same name ending in _data, and runs the test
    // once for each row that one adds.
    void everyNumberIsListed_data();
    void everyNumberIsListed();
    void everyNumberHasItsSentenceInBothLanguages_data();
    void everyNumberHasItsSentenceInBothLanguages();
    void numbersShareASentenceOnlyWhereIntended_data();
    void numbersShareASentenceOnlyWhereIntended();
    void unknownNumberGetsTheGeneralSentence_data();
    void unknownNumberGetsTheGeneralSentence();
    void shownSentencesStayAsTheClerkKnowsThem_data();
    void shownSentencesStayAsTheClerkKnowsThem();

private:
    // Filled before the translations are installed. Looking up a number that is absent yields an
    // empty string, not an error, so the tests notice it as an empty or differing sentence.
    QHash<qint64, QString> m_english;
    QHash<qint64, QString> m_indonesian;
    // Kept because the English general sentence can no longer be asked for once the translations
    // are in.
    QString m_generalEnglish;
    QString m_generalIndonesian;
};

// The English sources first, then the same under the program's translations.
void TestFailureNumbers::initTestCase()
{
    // Has to come before installTranslations: nothing here takes the translations out again, so a
    // later call would no longer give the English source. A number listed twice would leave just
    // one entry here, which is why everyNumberIsListed counts on the list itself.
    for (const qint64 number : knownFailureNumbers())
        m_english.insert(number, clerkSentence(number));
    m_generalEnglish = generalClerkSentence();
    installTranslations(*QCoreApplication::instance());
    // Without this stop, an English environment would fill both maps with the same texts, and the
    // tests would fail number by number instead of naming the cause once.
    QVERIFY2(!speaksEnglish(), "the suite runs under an Indonesian LANG");
    for (const qint64 number : knownFailureNumbers())
        m_indonesian.insert(number, clerkSentence(number));
    m_generalIndonesian = generalClerkSentence();
}

void TestFailureNumbers::everyNumberIsListed_data()
{
    QTest::addColumn<qint64>("number");
    // The description becomes the row's name, so a failure is reported in words and not just as a
    // number.
    for (const auto &[name, number] : ExpectedNumbers)
        QTest::newRow(name) << number;
}

void TestFailureNumbers::everyNumberIsListed()
{
    QFETCH(qint64, number);
    // Exactly one: 0 means the number is missing from the program's list, 2 that it was entered
    // twice.
    QCOMPARE(knownFailureNumbers().count(number), 1);
}

void TestFailureNumbers::everyNumberHasItsSentenceInBothLanguages_data()
{
    QTest::addColumn<qint64>("number");
    // The list's own numbers, so that one added to it without a test row is
    // walked too.
    for (const qint64 number : knownFailureNumbers())
        QTest::addRow("%lld", static_cast<long long>(number)) << number;
}

// Works in the opposite direction to everyNumberIsListed: that one goes from the expected numbers
// to the program's list, this one from the list back to the expected numbers. Together they hold
// the two sets equal, so a new number needs an entry in ExpectedNumbers and a place in the
// intended groups as well.
void TestFailureNumbers::everyNumberHasItsSentenceInBothLanguages()
{
    QFETCH(qint64, number);
    const QString english = m_english.value(number);
    const QString indonesian = m_indonesian.value(number);
    QVERIFY(!english.isEmpty());
    QVERIFY(!indonesian.isEmpty());
    // Qt falls back to the source text where a translation is missing, so equal texts reveal an
    // untranslated sentence.
    QVERIFY2(indonesian != english, qPrintable(english));  // a translation is there
    QVERIFY2(english != m_generalEnglish, "a listed number falls to the general sentence");
    // Checked apart from the English, since a translation could repeat the general sentence even
    // where its source is distinct.
    QVERIFY2(indonesian != m_generalIndonesian, qPrintable(indonesian));
    // The full stop must be the very last character; a sentence closing with a quotation mark, a
    // bracket or a blank fails. Both texts are printed, each on its own line, to show which one it
    // was.
    QVERIFY2(english.endsWith(u'.') && indonesian.endsWith(u'.'), qPrintable(english + u'\n' + indonesian));
    QVERIFY2(std::any_of(ExpectedNumbers.cbegin(), ExpectedNumbers.cend(),
                         [number](const auto &expected) { return expected.second == number; }),
             "a number on the list that the test does not know");
}

void TestFailureNumbers::numbersShareASentenceOnlyWhereIntended_data()
{
    // The order written here is free, as the test sorts both levels before comparing: 1927 stands
    // after 2026 in its group but moves to the front. A number must still appear in one group,
    // alone if it shares its sentence with no other.
    QTest::addColumn<NumberGroups>("shared");
    const NumberGroups intended{{-1},         {0},
                                {6},          {7},
                                {9},          {13},
                                {75},         {94},
                                {482},        {1044, 1045, 1142, 1698},
                                {1047},       {1062},
                                {1205, 1213}, {1264, 1406},
                                {1370},       {2002, 2003, 2006, 2013, 2026, 1927, 3709},
                                {3265},       {5001},
                                {5002},       {5003},
                                {5004},       {5100, 5101, 5102, 5103, 5104, 5105, 5106, 5107},
                                {5108},       {5109, 5110},
                                {5111},       {5112},
                                {5113},       {45010},
                                {45011},      {45012},
                                {45013},      {45014},
                                {45015},      {45016},
                                {45017},      {45018},
                                {45019},      {45020},
                                {45021},      {45022},
                                {45023},      {45024},
                                {45025},      {45026},
                                {45027},      {45028},
                                {45029},      {45030},
                                {45031},      {45032},
                                {45033},      {45034},
                                {45035},      {45036},
                                {45037},      {45038},
                                {45039},      {45040},
                                {45041},      {45042},
                                {45043},      {45044},
                                {45045},      {45050},
                                {45051},      {45052},
                                {45053},      {45054},
                                {45055},      {45056},
                                {45060},      {45061},
                                {45062}};
    // The row's name is more than a label: the test chooses the map by it. Both languages are held
    // to the same groups, so a translation may neither merge two sentences nor split a shared one.
    QTest::newRow("english") << intended;
    QTest::newRow("indonesian") << intended;
}

// A lost connection, a refused account, a value too large, two desks at
// once, a desk file refused or not installable: one sentence each; every
// other number its own.
void TestFailureNumbers::numbersShareASentenceOnlyWhereIntended()
{
    QFETCH(NumberGroups, shared);
    // QFETCH made a local copy, so it can be sorted in place, in the same two steps and the same
    // order as groupedBySentence uses.
    for (QList<qint64> &group : shared)
        std::sort(group.begin(), group.end());
    std::sort(shared.begin(), shared.end());
    // Any name other than "english" selects the Indonesian map; renaming that row would check
    // Indonesian twice and English not at all.
    const bool english = QByteArray(QTest::currentDataTag()) == "english";
    // The whole lists are compared, so a missing or extra number fails just as a wrong grouping
    // does. Were 1406 given wording of its own, the pair 1264, 1406 would come out as two groups.
    QCOMPARE(groupedBySentence(english ? m_english : m_indonesian), shared);
}

// Several rows lie right beside listed numbers, such as 5005 after 5004, 5114 after 5113 and -2
// below -1, so a lookup by range instead of by exact number would be caught.
void TestFailureNumbers::unknownNumberGetsTheGeneralSentence_data()
{
    QTest::addColumn<qint64>("number");
    QTest::newRow("a server number the program does not name") << qint64(1146);
    QTest::newRow("a server number past the program's own") << qint64(45099);
    QTest::newRow("the signal number without its own") << qint64(45000);
    QTest::newRow("one after the program's bill numbers") << qint64(5005);
    QTest::newRow("one after the desk file's numbers") << qint64(5114);
    QTest::newRow("a return code below -1") << qint64(-2);
    QTest::newRow("one") << qint64(1);
    // Cut down to 32 bits this would become 2002 and get the sentence of an unreachable server, so
    // the row fails if the number is narrowed on its way.
    QTest::newRow("beyond 32 bits") << qint64(4'294'969'298);  // 2002 + 2^32
}

void TestFailureNumbers::unknownNumberGetsTheGeneralSentence()
{
    QFETCH(qint64, number);
    // Asked for directly, because these numbers are not on the list and so not in the maps; the
    // translations are in by now, hence the Indonesian text.
    QCOMPARE(clerkSentence(number), m_generalIndonesian);
    // The wording is spelled out too, since the comparison above would still hold if the general
    // sentence itself were changed or lost.
    QCOMPARE(m_generalIndonesian,
             QStringLiteral("Tindakan tidak selesai. Catat nomor di bawah ini dan beri tahu administrator bila "
                            "terjadi lagi."));
    // Only the copy taken in initTestCase can be checked for English at this stage.
    QCOMPARE(m_generalEnglish, QStringLiteral("The action was not completed. Note the number below and tell the "
                                              "administrator if it happens again."));
}

// A sample with its exact Indonesian wording; changing one of these translations means changing it
// here too. Where a number shares its sentence, as 2002 and 5102 do, the row fixes the text for
// the whole group, because the grouping test keeps its members alike.
void TestFailureNumbers::shownSentencesStayAsTheClerkKnowsThem_data()
{
    QTest::addColumn<qint64>("number");
    QTest::addColumn<QString>("indonesian");
    QTest::newRow("no server at the socket")
        << qint64(2002)
        << QStringLiteral("Server basis data tidak dapat dihubungi, atau sambungannya terputus. Periksa apakah "
                          "komputer server menyala dan tersambung ke jaringan, lalu coba lagi.");
    QTest::newRow("the same bill twice")
        << qint64(1062)
        << QStringLiteral("Tagihan ini sudah tersimpan: seorang tamu hanya punya satu tagihan per tanggal cek out.");
    QTest::newRow("no identity-card number") << qint64(5001) << QStringLiteral("Isi No. KTP terlebih dahulu.");
    QTest::newRow("a change of a closed day")
        << qint64(45010)
        << QStringLiteral("Hari cek out ini sudah ditutup: tagihannya tidak dapat ditambah, dikoreksi, dipindah, "
                          "atau dihapus. Seorang manajer dapat membuka kembali hari itu (\"Buka Kembali\" di jendela "
                          "laporan) dengan alasan.");
    QTest::newRow("a change while the database is being restored")
        << qint64(45019)
        << QStringLiteral("Basis data sedang dipulihkan dari cadangan, jadi perubahan ini tidak disimpan. Coba lagi "
                          "beberapa menit lagi, setelah pemulihan selesai.");
    QTest::newRow("a desk file's bad line")
        << qint64(5102)
        << QStringLiteral("Berkas meja ini tidak dapat dipakai: tidak ada yang dipasang. Minta kepada administrator "
                          "berkas meja seperti yang dibuat frontdesk-admin add-desk, lalu buka berkas itu.");
}

void TestFailureNumbers::shownSentencesStayAsTheClerkKnowsThem()
{
    QFETCH(qint64, number);
    QFETCH(QString, indonesian);
    // A number dropped from the program's list gives an empty string here and fails against the
    // expected text.
    QCOMPARE(m_indonesian.value(number), indonesian);
}

// Creates a QCoreApplication only, so the suite runs without a display; initTestCase installs the
// translations on that instance.
QTEST_GUILESS_MAIN(TestFailureNumbers)
#include "tst_failurenumbers.moc"
