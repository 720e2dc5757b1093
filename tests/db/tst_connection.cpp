// The data layer against the real local test database (data source
// "wisnara" from the test ODBC file).
#include "db/connection.h"
#include "failure/failure.h"
#include "failurenumber.h"
#include "thrownfailure.h"

#include <QtTest>

namespace {
// Takes noktp, day, name, room and nights in that order. The tests pass nights and day as text
// too, so "abc" or 30 February can be sent and the server is the one to refuse it.
const QString InsertBill = QStringLiteral(
    "insert into bill (noktp, tanggalcekout, namatamu, idkamar, lamainap)values (?, ?, ?, ?, ?)");
const QString SelectName = QStringLiteral("select namatamu from bill where noktp = ? and tanggalcekout = ?");
const QString DeleteBill = QStringLiteral("delete from bill where noktp = ? and tanggalcekout = ?");
// Bills of this suite are stored on this one day, and cleanup() deletes by it. A bill stored on
// another day would survive the run, and one from elsewhere on this day would upset the row counts
// expected of the procedure.
const QString TestDay = QStringLiteral("2031-01-15");
// The ODBC escape form of a procedure call; its one marker takes the day that callWithDate is
// given.
const QString Call = QStringLiteral("{ CALL tagihan_select( ?) }");
}  // namespace

class TestConnection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void textStoredAndReadBackExactly_data();
    void textStoredAndReadBackExactly();
    void nullIsNotEmpty();
    void longTextReadInPieces();
    void decimalsReadExactly_data();
    void decimalsReadExactly();
    void rowsReadAcrossBlocks_data();
    void rowsReadAcrossBlocks();
    void procedureReadsEveryRowAcrossBlocks();
    void parameterRefilledInPlaceOrBoundAgain();
    void refusedValueCarriesDatabaseNumber_data();
    void refusedValueCarriesDatabaseNumber();
    void affectedRowsCounted();
    void changeThatWroteNothingWithAWarningFails();
    void procedureCalledTwiceThenPlainSelect();
    void sameStatementWhileItsCursorIsOpen();
    void rowsOutlivingTheirConnectionFail_data();
    void rowsOutlivingTheirConnectionFail();
    void accountMayNotChangeSchemaOrRooms_data();
    void accountMayNotChangeSchemaOrRooms();
    void unknownDataSourceFails();

private:
    // Opened once and shared, so statements left over from one test meet the next. Tests that end
    // a connection or fail to open one use a connection of their own.
    Connection m_connection;
};

void TestConnection::initTestCase()
{
    m_connection.open(WisnaraConnectionString);
    QVERIFY(m_connection.isOpen());
}

// QtTest runs this after every test function and after every data row of one, which is why each
// row can insert K1 on the same day again without meeting the duplicate key.
void TestConnection::cleanup()
{
    m_connection.execute(QStringLiteral("delete from bill where tanggalcekout = ?"), {TestDay});
}

void TestConnection::textStoredAndReadBackExactly_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("single quote ends no literal") << QStringLiteral("O'Brien ' or '1'='1");
    QTest::newRow("backslashes are not escapes") << QStringLiteral("C:\\tamu\\n\\'x\\\\");
    QTest::newRow("non-ASCII letters") << QStringLiteral("Ñoño Müller – Đặng Thị Hà 王小明");
    // Each of these two signs is a surrogate pair in a QString and four bytes in UTF-8, so a
    // conversion that handles one UTF-16 unit at a time would spoil them.
    QTest::newRow("outside the basic plane") << QStringLiteral("Ayu 😀𝄞");
    QTest::newRow("blanks kept") << QStringLiteral("  padded  ");
    // A null QString stands for empty text here, not for a database Null: the test demands a value
    // that is not Null when it reads the name back.
    QTest::newRow("empty") << QString();
}

void TestConnection::textStoredAndReadBackExactly()
{
    QFETCH(QString, name);
    QCOMPARE(m_connection.execute(InsertBill,
                                  {QStringLiteral("K1"), TestDay, name, QStringLiteral("101"), QStringLiteral("2")}),
             1);
    ResultSet rows = m_connection.query(SelectName, {QStringLiteral("K1"), TestDay});
    QVERIFY(rows.next());
    const DbValue value = rows.value(u"namatamu");
    QVERIFY(!value.isNull());
    QCOMPARE(*value.text, name);
    // Number and day together pick out one bill, so a second row would mean that the insert ran
    // twice or that the cursor repeats its row.
    QVERIFY(!rows.next());
}

void TestConnection::nullIsNotEmpty()
{
    ResultSet rows = m_connection.query(QStringLiteral("select null as nothing, '' as empty, 0 as zero"), {});
    QVERIFY(rows.next());
    QVERIFY(rows.value(u"nothing").isNull());
    // The column is called "empty" in the select; asking for it in capitals shows that names are
    // matched without regard to case.
    QVERIFY(!rows.value(u"EMPTY").isNull());
    // QString compares null and empty as equal, so this line alone could not tell the two apart;
    // the isNull() check before it does.
    QCOMPARE(*rows.value(u"empty").text, QString());
    QCOMPARE(*rows.value(u"zero").text, QStringLiteral("0"));
    QCOMPARE(rows.value(u"zero").kind, DbValue::Kind::Integer);
}

void TestConnection::longTextReadInPieces()
{
    // Each repeat is 2 + 4 bytes in UTF-8, 30,000 bytes in all. A piece cut at a byte count can
    // end inside a character, so the pieces must be joined without losing or doubling a part of
    // one.
    ResultSet rows = m_connection.query(QStringLiteral("select repeat(?, 5000) as t"), {QStringLiteral("é😀")});
    QVERIFY(rows.next());
    QCOMPARE(*rows.value(u"t").text, QStringLiteral("é😀").repeated(5000));
}

void TestConnection::decimalsReadExactly_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("four decimals") << QStringLiteral("123.4567");
    // Nineteen digits, the most that decimal(19,4) holds. A double keeps about sixteen, so a
    // detour through one would round this value.
    QTest::newRow("beyond a double's digits") << QStringLiteral("999999999999999.9999");
    // The whole part is zero, so a sign carried only by that part would be lost and 0.0001 would
    // come back.
    QTest::newRow("negative") << QStringLiteral("-0.0001");
}

void TestConnection::decimalsReadExactly()
{
    QFETCH(QString, text);
    ResultSet rows = m_connection.query(QStringLiteral("select cast(? as decimal(19,4)) as amount"), {text});
    QVERIFY(rows.next());
    // The kind is checked as well as the text: the amount must be reported as a decimal, not as
    // plain text that happens to look the same.
    QCOMPARE(rows.value(u"amount").kind, DbValue::Kind::Decimal);
    QCOMPARE(*rows.value(u"amount").text, text);
}

// Rows come a block at a time into buffers bound to the columns; the blocks
// hold 256 rows of this select. Every row must come back once, in order,
// each field whole: a text of 100 characters of four UTF-8 bytes each fills
// its column's buffer to the last byte, and a Null sits among texts.
void TestConnection::rowsReadAcrossBlocks_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("longColumn");
    QTest::newRow("one row short of a block") << 255 << false;
    // After row 256 the next fetch finds nothing, and that must read as the end of the rows, not
    // as a failure or as the old block over again.
    QTest::newRow("a whole block and no more") << 256 << false;
    QTest::newRow("a row past a block is lost") << 257 << false;
    // Three full blocks make 768 rows, and the last one holds 232. Rows left in the buffers from
    // the block before must not be returned after those.
    QTest::newRow("many blocks, the last partial") << 1000 << false;
    // The extra column may be 5000 characters wide, which takes the select off the block path. At
    // 300 rows the longest text has 3300 characters, so the cast cuts nothing off.
    QTest::newRow("a long column: row by row, long text whole") << 300 << true;
}

void TestConnection::rowsReadAcrossBlocks()
{
    QFETCH(int, count);
    QFETCH(bool, longColumn);
    // The select makes its own rows, so no table needs filling. Column t is Null at each multiple
    // of 7 and otherwise holds 1 + n % 100 signs: n = 99 gives 100 signs, the full 400 bytes, and
    // n = 100 falls back to one, where remains of a longer text would show.
    const QString select
        = QStringLiteral(
              "with recursive s(n) as (select 1 union all select n + 1 from s where n < ?)"
              " select n"
              ", if(mod(n, 7) = 0, null, cast(repeat(_utf8mb4 x'F09F9880', 1 + mod(n, 100)) as char(100))) as t"
              ", cast(n / 3 as decimal(19, 4)) as d"
              "%1 from s order by n")
              .arg(longColumn ? QStringLiteral(", cast(repeat(_utf8mb4 x'C3A9', 3000 + n) as char(5000)) as w")
                              : QString());
    ResultSet rows = m_connection.query(select, {QString::number(count)});
    for (int n = 1; n <= count; ++n) {
        QVERIFY2(rows.next(), qPrintable(QString::number(n)));
        QCOMPARE(*rows.value(u"n").text, QString::number(n));
        const DbValue text = rows.value(u"t");
        if (n % 7 == 0) {
            QVERIFY(text.isNull());
            // Columns count from 0, so 1 is t. The raw UTF-8 access must report the Null too, not
            // hand out bytes left in the buffer.
            QVERIFY(!rows.utf8(1));
        } else {
            QCOMPARE(*text.text, QStringLiteral("😀").repeated(std::min(1 + n % 100, 100)));
        }
        // Integers only, so that the expected text has no rounding error of its own. For n = 2,
        // 20000 / 3 is 6666 with remainder 2, which rounds up to 0.6667; for n = 1 the remainder
        // is 1 and 0.3333 stays.
        const qint64 wholeTenThousandths = qint64(n) * 10000 / 3;  // n / 3 to four decimals, rounded
        const qint64 tenThousandths = wholeTenThousandths + ((qint64(n) * 10000) % 3 >= 2 ? 1 : 0);
        // The fraction is padded to four digits: n = 3 gives 10000 ten-thousandths, which must
        // read 1.0000 and not 1.0.
        QCOMPARE(
            *rows.value(u"d").text,
            QStringLiteral("%1.%2").arg(tenThousandths / 10000).arg(tenThousandths % 10000, 4, 10, QLatin1Char('0')));
        if (longColumn)
            QCOMPARE(*rows.value(u"w").text, QStringLiteral("é").repeated(std::min(3000 + n, 5000)));
    }
    QVERIFY(!rows.next());
}

void TestConnection::procedureReadsEveryRowAcrossBlocks()
{
    const int count = 600;
    // The numbers are padded with zeros so that their text order is also their counting order:
    // K0002 comes before K0010, while K2 would come after K10. The checks below rely on this to
    // know which bill stands in which row.
    for (int i = 1; i <= count; ++i)
        m_connection.execute(InsertBill,
                             {QStringLiteral("K%1").arg(i, 4, 10, QLatin1Char('0')), TestDay,
                              QStringLiteral("Tamu ") + QString(u'\u00d1').repeated(i % 95),
                              i % 5 == 0 ? QStringLiteral("nope") : QStringLiteral("101"), QString::number(1 + i % 9)});
    const RowSet rows = m_connection.callWithDate(Call, QDate::fromString(TestDay, Qt::ISODate));
    QCOMPARE(rows.rowCount(), std::size_t(count));
    const int no = rows.columnIndex(u"no"), ktp = rows.columnIndex(u"noktp"), name = rows.columnIndex(u"namatamu"),
              tagihan = rows.columnIndex(u"tagihan");
    for (int i = 1; i <= count; ++i) {
        // Rows of a RowSet count from 0, while the procedure numbers its bills from 1.
        const std::size_t row = std::size_t(i - 1);
        QCOMPARE(*rows.value(row, no).text, QString::number(i));
        QCOMPARE(*rows.value(row, ktp).text, QStringLiteral("K%1").arg(i, 4, 10, QLatin1Char('0')));
        QCOMPARE(*rows.value(row, name).text, QStringLiteral("Tamu ") + QString(u'\u00d1').repeated(i % 95));
        if (i % 5 == 0)
            QVERIFY(rows.value(row, tagihan).isNull());
        else
            QCOMPARE(*rows.value(row, tagihan).text, QStringLiteral("%1.0000").arg(250000 * (1 + i % 9)));
    }
}

// A statement's parameters are bound once; a later value is written into the
// bound buffer while it fits, and a longer one is bound afresh.
void TestConnection::parameterRefilledInPlaceOrBoundAgain()
{
    // The SQL text stays the same in each round, so that the same statement can be used again with
    // new values.
    const QString echo = QStringLiteral("select ? as a, ? as b");
    const QString longer = QStringLiteral("Đặng 😀").repeated(40);
    // The order of the pairs matters. The second outgrows the buffer of a, the third empties a
    // after 280 UTF-16 units, where a stale length would bring old text back, and the fourth makes
    // b far longer than before while a is short again.
    const QStringList values[] = {{QStringLiteral("x"), QStringLiteral("short")},
                                  {longer, QStringLiteral("é")},
                                  {QString(), longer.left(7)},
                                  {QStringLiteral("y"), longer + longer}};
    for (const QStringList &pair : values) {
        ResultSet rows = m_connection.query(echo, pair);
        QVERIFY(rows.next());
        QCOMPARE(*rows.value(u"a").text, pair.at(0));
        QCOMPARE(*rows.value(u"b").text, pair.at(1));
    }
}

void TestConnection::refusedValueCarriesDatabaseNumber_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<qint64>("number");
    QTest::addColumn<QString>("sqlState");
    const QString name = QStringLiteral("Tamu");
    QTest::newRow("text in an int column")
        << QStringList{QStringLiteral("K2"), TestDay, name, QStringLiteral("101"), QStringLiteral("abc")}
        << qint64(1366) << QStringLiteral("22007");
    // An empty text for the nights must reach the server as it is and be refused. Turned into Null
    // or 0 on the way, it would meet another rule or none.
    QTest::newRow("empty nights") << QStringList{QStringLiteral("K2"), TestDay, name, QStringLiteral("101"), QString()}
                                  << qint64(1366) << QStringLiteral("22007");
    // This row collides with the K1 bill that the test inserts before it tries the values.
    QTest::newRow("duplicate pair") << QStringList{QStringLiteral("K1"), TestDay, name, QStringLiteral("101"),
                                                   QStringLiteral("1")}
                                    << qint64(1062) << QStringLiteral("23000");
    QTest::newRow("text too long") << QStringList{QString(200, u'x'), TestDay, name, QStringLiteral("101"),
                                                  QStringLiteral("1")}
                                   << qint64(1406) << QStringLiteral("22001");
    QTest::newRow("not a date") << QStringList{QStringLiteral("K2"), QStringLiteral("2031-02-30"), name,
                                               QStringLiteral("101"), QStringLiteral("1")}
                                << qint64(1292) << QStringLiteral("22007");
}

void TestConnection::refusedValueCarriesDatabaseNumber()
{
    QFETCH(QStringList, values);
    QFETCH(qint64, number);
    QFETCH(QString, sqlState);
    m_connection.execute(InsertBill, {QStringLiteral("K1"), TestDay, QStringLiteral("First"), QStringLiteral("101"),
                                      QStringLiteral("1")});
    const std::optional<Failure> failure = thrownFailure([&] { m_connection.execute(InsertBill, values); });
    // Checked before the failure is read: thrownFailure gives an empty optional when nothing was
    // thrown.
    QVERIFY2(failure, "the database accepted a value it must refuse");
    QCOMPARE(failure->number(), number);
    QCOMPARE(failure->sqlState(), sqlState);
    QVERIFY2(!failure->description().isEmpty(), "a refusal says why");
    // The connection goes on working after a refusal.
    ResultSet rows = m_connection.query(SelectName, {QStringLiteral("K1"), TestDay});
    QVERIFY(rows.next());
    // For the duplicate pair this also shows that the refused insert, which carried the name
    // "Tamu", left the first bill as it was.
    QCOMPARE(*rows.value(u"namatamu").text, QStringLiteral("First"));
}

void TestConnection::affectedRowsCounted()
{
    const QString update = QStringLiteral("update bill set lamainap = ? where noktp = ? and tanggalcekout = ?");
    // A change that matches no bill is no failure; the count of 0 is the only sign of it.
    QCOMPARE(m_connection.execute(update, {QStringLiteral("1"), QStringLiteral("nobody"), TestDay}), 0);
    m_connection.execute(
        InsertBill, {QStringLiteral("K1"), TestDay, QStringLiteral("A"), QStringLiteral("101"), QStringLiteral("1")});
    // The nights go from 1 to 5, so the count is 1 whether the server counts rows matched or rows
    // really changed.
    QCOMPARE(m_connection.execute(update, {QStringLiteral("5"), QStringLiteral("K1"), TestDay}), 1);
    QCOMPARE(m_connection.execute(DeleteBill, {QStringLiteral("K1"), TestDay}), 1);
    QCOMPARE(m_connection.execute(DeleteBill, {QStringLiteral("K1"), TestDay}), 0);
}

void TestConnection::changeThatWroteNothingWithAWarningFails()
{
    m_connection.execute(
        InsertBill, {QStringLiteral("K1"), TestDay, QStringLiteral("A"), QStringLiteral("101"), QStringLiteral("1")});
    const std::optional<Failure> failure = thrownFailure([&] {
        // With "insert ignore" the server turns the duplicate key into a warning and reports
        // success with nothing written. insert() must look at that warning and throw it as a
        // Failure with the server's number 1062.
        m_connection.insert(QStringLiteral("insert ignore into bill values (?, ?, 'B', '101', 1)"),
                            {QStringLiteral("K1"), TestDay});
    });
    QVERIFY2(failure, "a duplicate ignored with a warning passed as written");
    QCOMPARE(failure->number(), 1062);
    QVERIFY(failure->description().contains(QLatin1String("Duplicate entry")));
}

void TestConnection::procedureCalledTwiceThenPlainSelect()
{
    // B2 goes in before A1, so finding A1 in row 0 shows that the order is the procedure's and not
    // that of the inserts.
    for (const auto &[ktp, room, nights] : {std::tuple{"B2", "201", "3"}, std::tuple{"A1", "nope", "2"}})
        m_connection.execute(InsertBill, {QString::fromLatin1(ktp), TestDay, QStringLiteral("G"),
                                          QString::fromLatin1(room), QString::fromLatin1(nights)});
    // The second round shows that a call leaves nothing behind that blocks or alters the next one.
    // A MySQL call ends with a status result after its rows, and while that is unread the
    // connection refuses other statements.
    for (int round = 0; round < 2; ++round) {
        const RowSet rows = m_connection.callWithDate(Call, QDate::fromString(TestDay, Qt::ISODate));
        QCOMPARE(rows.rowCount(), std::size_t(2));
        const int no = rows.columnIndex(u"no"), ktp = rows.columnIndex(u"noktp"),
                  tagihan = rows.columnIndex(u"tagihan"), kamar = rows.columnIndex(u"kamar");
        QCOMPARE(*rows.value(0, no).text, QStringLiteral("1"));
        QCOMPARE(*rows.value(0, ktp).text, QStringLiteral("A1"));
        QVERIFY(rows.value(0, tagihan).isNull());  // unknown room
        QVERIFY(rows.value(0, kamar).isNull());
        QCOMPARE(*rows.value(1, no).text, QStringLiteral("2"));
        // Three nights in room 201 at 450000 each.
        QCOMPARE(*rows.value(1, tagihan).text, QStringLiteral("1350000.0000"));
    }
    // A day without bills gives an empty set, not a failure.
    QCOMPARE(m_connection.callWithDate(Call, QDate(1601, 1, 1)).rowCount(), std::size_t(0));
    ResultSet rows = m_connection.query(QStringLiteral("select 1 as one"), {});
    QVERIFY(rows.next());
}

void TestConnection::sameStatementWhileItsCursorIsOpen()
{
    const QString lookup = QStringLiteral("select kamar from kamar where idkamar = ?");
    // Left unread on purpose, so its cursor is still open when the same SQL text is run again
    // below.
    ResultSet outer = m_connection.query(lookup, {QStringLiteral("101")});
    {
        // Must run on a statement of its own. Taking the one that outer is reading from would
        // close the cursor of outer or replace its room 101 with room 201.
        ResultSet inner = m_connection.query(lookup, {QStringLiteral("201")});
        QVERIFY(inner.next());
        QCOMPARE(*inner.value(u"kamar").text, QStringLiteral("Superior Double"));
    }
    // Read only after inner has gone out of scope, so the end of inner must not close the rows of
    // outer either.
    QVERIFY(outer.next());
    QCOMPARE(*outer.value(u"kamar").text, QStringLiteral("Standard Single"));
}

// Rows still being read when their connection ends must refuse to go on with
// the program's own number, not reach the statement that ended with the
// connection (freed memory once the Connection is gone); the row already read
// stays readable, as connection.h promises.
void TestConnection::rowsOutlivingTheirConnectionFail_data()
{
    QTest::addColumn<bool>("reopened");
    QTest::addColumn<QString>("select");
    // One row is read before the connection ends and two are still to come, so a later next()
    // cannot pass simply because the rows had run out. The %1 takes the extra column that decides
    // how rows are fetched.
    const QString threeRows = QStringLiteral(
        "with recursive s(n) as (select 1 union all select n + 1 from s where n < 3) select n%1 from s");
    const QString inBlocks = threeRows.arg(QString());
    // The column of 5000 characters has the rows fetched singly; without it they come in blocks,
    // where later rows may already lie in memory and must be refused all the same.
    const QString oneByOne = threeRows.arg(QStringLiteral(", repeat('x', 5000) as w"));
    QTest::newRow("connection destroyed, rows in blocks") << false << inBlocks;
    QTest::newRow("connection destroyed, rows one by one") << false << oneByOne;
    QTest::newRow("connection opened again, rows in blocks") << true << inBlocks;
    QTest::newRow("connection opened again, rows one by one") << true << oneByOne;
}

void TestConnection::rowsOutlivingTheirConnectionFail()
{
    QFETCH(bool, reopened);
    QFETCH(QString, select);
    // Held by pointer so that the connection can be destroyed while rows is still in scope.
    auto connection = std::make_unique<Connection>();
    connection->open(WisnaraConnectionString);
    ResultSet rows = connection->query(select, {});
    QVERIFY(rows.next());
    if (reopened)
        connection->open(WisnaraConnectionString);
    else
        connection.reset();
    QCOMPARE(*rows.value(u"n").text, QStringLiteral("1"));
    const std::optional<Failure> failure = thrownFailure([&] { rows.next(); });
    QVERIFY2(failure, "read on from a connection that had ended");
    QCOMPARE(failure->number(), 5004);
    // The failure is thrown once; after it the rows count as ended, and a loop over next() stops.
    QVERIFY(!rows.next());
}

// These statements are really sent, and only the missing rights keep them from taking effect. Run
// under an account with wider rights, the suite would delete rooms, seals and closes, so it
// belongs on the test database alone.
void TestConnection::accountMayNotChangeSchemaOrRooms_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<qint64>("refusal");  // the server's number for the right that is missing
    QTest::newRow("create a table") << QStringLiteral("create table intruder (x int)") << qint64(1142);
    QTest::newRow("alter a table") << QStringLiteral("alter table bill add column x int") << qint64(1142);
    QTest::newRow("drop a table") << QStringLiteral("drop table bill") << qint64(1142);
    QTest::newRow("create a procedure") << QStringLiteral("create procedure p() select 1") << qint64(1044);
    QTest::newRow("drop the report procedure") << QStringLiteral("drop procedure tagihan_select") << qint64(1370);
    QTest::newRow("add a room") << QStringLiteral("insert into kamar values ('X1', 'Gudang', 1)") << qint64(1142);
    QTest::newRow("change a rate") << QStringLiteral("update kamar set tarif = 1") << qint64(1142);
    QTest::newRow("remove rooms") << QStringLiteral("delete from kamar") << qint64(1142);
    QTest::newRow("create a user") << QStringLiteral("create user intruder@localhost") << qint64(1227);
    QTest::newRow("change a printed day's seal") << QStringLiteral("update segel set total = 0") << qint64(1142);
    QTest::newRow("remove printed days' seals") << QStringLiteral("delete from segel") << qint64(1142);
    QTest::newRow("open a closed day") << QStringLiteral("delete from hariditutup") << qint64(1142);
    QTest::newRow("close a day by hand") << QStringLiteral("insert into hariditutup values ('2030-01-01', null, '')")
                                         << qint64(1142);
    QTest::newRow("hide a guest's name words") << QStringLiteral("delete from katanama") << qint64(1142);
    QTest::newRow("plant a search beginning")
        << QStringLiteral("insert into awalcari values ('bud', '2030-01-01', 'X')") << qint64(1142);
    QTest::newRow("write a bill's words itself")
        << QStringLiteral("call katanama_tulis('X', '2030-01-01', 'Budi')") << qint64(1370);
}

void TestConnection::accountMayNotChangeSchemaOrRooms()
{
    QFETCH(QString, sql);
    QFETCH(qint64, refusal);
    // Count and sum together notice each kind of change tried here: a new rate leaves the count
    // alone but moves the sum, and an added or removed room moves the count. The result of next()
    // goes unchecked because QVERIFY returns without a value, which this lambda cannot do.
    const auto rooms = [this] {
        ResultSet rows = m_connection.query(QStringLiteral("select count(*) as n, sum(tarif) as total from kamar"), {});
        rows.next();
        return *rows.value(u"n").text + u'/' + *rows.value(u"total").text;
    };
    const QString before = rooms();
    QCOMPARE(failureOf(m_connection, sql), refusal);
    QCOMPARE(rooms(), before);
}

void TestConnection::unknownDataSourceFails()
{
    Connection connection;
    const std::optional<Failure> failure = thrownFailure(
        [&] { connection.open(QStringLiteral("DSN=no_such_source_here")); });
    QVERIFY2(failure, "opened a data source that does not exist");
    // IM002 comes from the ODBC driver manager, which finds no such source. No server is reached,
    // so the state is compared and not a server's number.
    QCOMPARE(failure->sqlState(), QStringLiteral("IM002"));
    QVERIFY(!failure->description().isEmpty());
    QVERIFY(!connection.isOpen());
    // A query on a connection that never opened must throw a Failure like any other, not use a
    // handle that was not set up.
    QVERIFY_THROWS_EXCEPTION(Failure, connection.query(QStringLiteral("select 1"), {}));
}

// No test here shows a window, so a core application is enough and the suite runs without a
// display.
QTEST_GUILESS_MAIN(TestConnection)
#include "tst_connection.moc"
