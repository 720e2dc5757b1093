// The data layer against the real local test database (data source
// "wisnara" from the test ODBC file).
#include "db/connection.h"
#include "db/failure.h"

#include <QtTest>

namespace {
const QString InsertBill = QStringLiteral(
    "insert into bill (noktp, tanggalcekout, namatamu, idkamar, lamainap)values (?, ?, ?, ?, ?)");
const QString SelectName = QStringLiteral("select namatamu from bill where noktp = ? and tanggalcekout = ?");
const QString DeleteBill = QStringLiteral("delete from bill where noktp = ? and tanggalcekout = ?");
const QString TestDay = QStringLiteral("2031-01-15");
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
    void refusedValueCarriesDatabaseNumber_data();
    void refusedValueCarriesDatabaseNumber();
    void affectedRowsCounted();
    void changeThatWroteNothingWithAWarningFails();
    void procedureCalledTwiceThenPlainSelect();
    void sameStatementWhileItsCursorIsOpen();
    void accountMayNotChangeSchemaOrRooms_data();
    void accountMayNotChangeSchemaOrRooms();
    void unknownDataSourceFails();

private:
    Connection m_connection;
};

void TestConnection::initTestCase()
{
    m_connection.open(WisnaraConnectionString);
    QVERIFY(m_connection.isOpen());
}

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
    QTest::newRow("outside the basic plane") << QStringLiteral("Ayu 😀𝄞");
    QTest::newRow("blanks kept") << QStringLiteral("  padded  ");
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
    QVERIFY(!rows.next());
}

void TestConnection::nullIsNotEmpty()
{
    ResultSet rows = m_connection.query(QStringLiteral("select null as nothing, '' as empty, 0 as zero"), {});
    QVERIFY(rows.next());
    QVERIFY(rows.value(u"nothing").isNull());
    QVERIFY(!rows.value(u"EMPTY").isNull());
    QCOMPARE(*rows.value(u"empty").text, QString());
    QCOMPARE(*rows.value(u"zero").text, QStringLiteral("0"));
    QCOMPARE(rows.value(u"zero").kind, DbValue::Kind::Integer);
}

void TestConnection::longTextReadInPieces()
{
    ResultSet rows = m_connection.query(QStringLiteral("select repeat(?, 5000) as t"), {QStringLiteral("é😀")});
    QVERIFY(rows.next());
    QCOMPARE(*rows.value(u"t").text, QStringLiteral("é😀").repeated(5000));
}

void TestConnection::decimalsReadExactly_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("four decimals") << QStringLiteral("123.4567");
    QTest::newRow("beyond a double's digits") << QStringLiteral("999999999999999.9999");
    QTest::newRow("negative") << QStringLiteral("-0.0001");
}

void TestConnection::decimalsReadExactly()
{
    QFETCH(QString, text);
    ResultSet rows = m_connection.query(QStringLiteral("select cast(? as decimal(19,4)) as amount"), {text});
    QVERIFY(rows.next());
    QCOMPARE(rows.value(u"amount").kind, DbValue::Kind::Decimal);
    QCOMPARE(*rows.value(u"amount").text, text);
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
    QTest::newRow("empty nights") << QStringList{QStringLiteral("K2"), TestDay, name, QStringLiteral("101"), QString()}
                                  << qint64(1366) << QStringLiteral("22007");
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
    try {
        m_connection.execute(InsertBill, values);
        QFAIL("the database accepted a value it must refuse");
    } catch (const Failure &failure) {
        QCOMPARE(failure.number(), number);
        QCOMPARE(failure.sqlState(), sqlState);
        QVERIFY2(!failure.description().isEmpty(), "a refusal says why");
    }
    // The connection goes on working after a refusal.
    ResultSet rows = m_connection.query(SelectName, {QStringLiteral("K1"), TestDay});
    QVERIFY(rows.next());
    QCOMPARE(*rows.value(u"namatamu").text, QStringLiteral("First"));
}

void TestConnection::affectedRowsCounted()
{
    const QString update = QStringLiteral("update bill set lamainap = ? where noktp = ? and tanggalcekout = ?");
    QCOMPARE(m_connection.execute(update, {QStringLiteral("1"), QStringLiteral("nobody"), TestDay}), 0);
    m_connection.execute(
        InsertBill, {QStringLiteral("K1"), TestDay, QStringLiteral("A"), QStringLiteral("101"), QStringLiteral("1")});
    QCOMPARE(m_connection.execute(update, {QStringLiteral("5"), QStringLiteral("K1"), TestDay}), 1);
    QCOMPARE(m_connection.execute(DeleteBill, {QStringLiteral("K1"), TestDay}), 1);
    QCOMPARE(m_connection.execute(DeleteBill, {QStringLiteral("K1"), TestDay}), 0);
}

void TestConnection::changeThatWroteNothingWithAWarningFails()
{
    m_connection.execute(
        InsertBill, {QStringLiteral("K1"), TestDay, QStringLiteral("A"), QStringLiteral("101"), QStringLiteral("1")});
    try {
        m_connection.insert(QStringLiteral("insert ignore into bill values (?, ?, 'B', '101', 1)"),
                            {QStringLiteral("K1"), TestDay});
        QFAIL("a duplicate ignored with a warning passed as written");
    } catch (const Failure &failure) {
        QCOMPARE(failure.number(), 1062);
        QVERIFY(failure.description().contains(QLatin1String("Duplicate entry")));
    }
}

void TestConnection::procedureCalledTwiceThenPlainSelect()
{
    for (const auto &[ktp, room, nights] : {std::tuple{"B2", "201", "3"}, std::tuple{"A1", "nope", "2"}})
        m_connection.execute(InsertBill, {QString::fromLatin1(ktp), TestDay, QStringLiteral("G"),
                                          QString::fromLatin1(room), QString::fromLatin1(nights)});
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
        QCOMPARE(*rows.value(1, tagihan).text, QStringLiteral("1350000.0000"));
    }
    QCOMPARE(m_connection.callWithDate(Call, QDate(1601, 1, 1)).rowCount(), std::size_t(0));
    ResultSet rows = m_connection.query(QStringLiteral("select 1 as one"), {});
    QVERIFY(rows.next());
}

void TestConnection::sameStatementWhileItsCursorIsOpen()
{
    const QString lookup = QStringLiteral("select kamar from kamar where idkamar = ?");
    ResultSet outer = m_connection.query(lookup, {QStringLiteral("101")});
    {
        ResultSet inner = m_connection.query(lookup, {QStringLiteral("201")});
        QVERIFY(inner.next());
        QCOMPARE(*inner.value(u"kamar").text, QStringLiteral("Superior Double"));
    }
    QVERIFY(outer.next());
    QCOMPARE(*outer.value(u"kamar").text, QStringLiteral("Standard Single"));
}

void TestConnection::accountMayNotChangeSchemaOrRooms_data()
{
    QTest::addColumn<QString>("sql");
    QTest::newRow("create a table") << QStringLiteral("create table intruder (x int)");
    QTest::newRow("alter a table") << QStringLiteral("alter table bill add column x int");
    QTest::newRow("drop a table") << QStringLiteral("drop table bill");
    QTest::newRow("create a procedure") << QStringLiteral("create procedure p() select 1");
    QTest::newRow("drop the report procedure") << QStringLiteral("drop procedure tagihan_select");
    QTest::newRow("add a room") << QStringLiteral("insert into kamar values ('X1', 'Gudang', 1)");
    QTest::newRow("change a rate") << QStringLiteral("update kamar set tarif = 1");
    QTest::newRow("remove rooms") << QStringLiteral("delete from kamar");
    QTest::newRow("create a user") << QStringLiteral("create user intruder@localhost");
    QTest::newRow("change a printed day's seal") << QStringLiteral("update segel set total = 0");
    QTest::newRow("remove printed days' seals") << QStringLiteral("delete from segel");
}

void TestConnection::accountMayNotChangeSchemaOrRooms()
{
    QFETCH(QString, sql);
    const auto rooms = [this] {
        ResultSet rows = m_connection.query(QStringLiteral("select count(*) as n, sum(tarif) as total from kamar"), {});
        rows.next();
        return *rows.value(u"n").text + u'/' + *rows.value(u"total").text;
    };
    const QString before = rooms();
    QVERIFY_THROWS_EXCEPTION(Failure, m_connection.execute(sql, {}));
    QCOMPARE(rooms(), before);
}

void TestConnection::unknownDataSourceFails()
{
    Connection connection;
    try {
        connection.open(QStringLiteral("DSN=no_such_source_here"));
        QFAIL("opened a data source that does not exist");
    } catch (const Failure &failure) {
        QCOMPARE(failure.sqlState(), QStringLiteral("IM002"));
        QVERIFY(!failure.description().isEmpty());
    }
    QVERIFY(!connection.isOpen());
    QVERIFY_THROWS_EXCEPTION(Failure, connection.query(QStringLiteral("select 1"), {}));
}

QTEST_GUILESS_MAIN(TestConnection)
#include "tst_connection.moc"
