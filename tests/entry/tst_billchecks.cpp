// The nights rule on its own: which texts make nights a bill can hold, and
// the refusals before a bill is written.
#include "thrownfailure.h"

#include "entry/billchecks.h"

#include <QtTest>

#include <optional>

// Runs the nights rule and the check made before a bill is written as plain function calls, with
// no window and no database. Each slot ending in _data fills a table, and Qt Test then calls the
// slot of the same name once for each row, which fetches its columns by name. Zero means opposite
// things in the two tables: refused nights in the first, no refusal in the second.
class TestBillChecks : public QObject
{
    Q_OBJECT

private slots:
    void wholeNights_data();
    void wholeNights();
    void billIsCheckedBeforeWriting_data();
    void billIsCheckedBeforeWriting();
};

void TestBillChecks::wholeNights_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("nights");  // 0: refused

    QTest::newRow("one") << QStringLiteral("1") << 1;
    QTest::newRow("leading zeros") << QStringLiteral("007") << 7;
    QTest::newRow("blanks and tabs around") << QStringLiteral(" \t3 ") << 3;
    QTest::newRow("the column's largest") << QStringLiteral("2147483647") << 2147483647;
    // Together with the row above this pins the limit of a signed 32-bit integer: 2147483647
    // passes, and one more is refused instead of wrapping to a negative count.
    QTest::newRow("one beyond the column") << QStringLiteral("2147483648") << 0;
    QTest::newRow("far beyond any integer") << QStringLiteral("99999999999999999999999") << 0;
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("blanks only") << QStringLiteral("   ") << 0;
    QTest::newRow("zero") << QStringLiteral("0") << 0;
    QTest::newRow("zeros") << QStringLiteral("000") << 0;
    QTest::newRow("minus") << QStringLiteral("-5") << 0;
    QTest::newRow("plus") << QStringLiteral("+5") << 0;
    QTest::newRow("fraction") << QStringLiteral("2.5") << 0;
    QTest::newRow("grouped with a point") << QStringLiteral("1.000") << 0;
    QTest::newRow("grouped with a comma") << QStringLiteral("1,000") << 0;
    QTest::newRow("blank inside") << QStringLiteral("1 2") << 0;
    QTest::newRow("exponent") << QStringLiteral("1e3") << 0;
    QTest::newRow("hexadecimal") << QStringLiteral("0x10") << 0;
    QTest::newRow("Arabic-Indic digits") << QStringLiteral("٣") << 0;
    QTest::newRow("full-width digits") << QStringLiteral("３") << 0;
    QTest::newRow("a word") << QStringLiteral("tiga") << 0;
}

void TestBillChecks::wholeNights()
{
    QFETCH(QString, text);
    QFETCH(int, nights);
    // The leading :: is needed, since the plain name would find this slot, which takes no text.
    // Zero can stand for a refusal because 0 nights is itself refused: "007" expects 7, "000"
    // expects no value.
    QCOMPARE(::wholeNights(text), nights == 0 ? std::nullopt : std::optional<int>(nights));
}

void TestBillChecks::billIsCheckedBeforeWriting_data()
{
    QTest::addColumn<QString>("noktp");
    QTest::addColumn<QString>("lamainap");
    QTest::addColumn<qint64>("refusal");  // 0: none

    QTest::newRow("a bill") << QStringLiteral("3171") << QStringLiteral("2") << qint64(0);
    QTest::newRow("no identity-card number") << QString() << QStringLiteral("2") << qint64(5001);
    QTest::newRow("blanks for a number") << QStringLiteral(" \t") << QStringLiteral("2") << qint64(5001);
    // Pins the order of the two checks: with both fields wrong, 5001 is thrown and 5002 is not
    // reached.
    QTest::newRow("both wrong: the number first") << QString() << QStringLiteral("0") << qint64(5001);
    QTest::newRow("no nights") << QStringLiteral("3171") << QString() << qint64(5002);
    QTest::newRow("nights beyond the column") << QStringLiteral("3171") << QStringLiteral("2147483648") << qint64(5002);
}

void TestBillChecks::billIsCheckedBeforeWriting()
{
    QFETCH(QString, noktp);
    QFETCH(QString, lamainap);
    QFETCH(qint64, refusal);
    QCOMPARE(thrownFailureNumber([&] { checkBillBeforeWriting(noktp, lamainap); }), refusal);
}

QTEST_GUILESS_MAIN(TestBillChecks)
#include "tst_billchecks.moc"
