// A stay's nights without a database: which nights two stays share (at the
// edges, across a month's start), a bill's amount spread over its nights
// (remainders, one night, amounts at the ends of the range), the figures a
// hotel tracks through the one rounding, and the text naming rooms sold
// twice.
#include "amountchecks.h"

#include "stays/nightfigures.h"
#include "stays/stay.h"

#include <QTest>

using namespace AmountChecks;

// Drives four free functions and three figure calculations with tables of literal values, so no
// row depends on another or on outside state. Qt Test pairs a slot with the one of the same name
// ending in _data, calls that first to fill the table, then runs the test once per row. Columns
// are fetched by name and type, so a column and its QFETCH must change together. Row names mostly
// word the mistake a failure would reveal, not the expected result. The slots share names with the
// functions they test, which is why the calls inside them carry a leading ::.
class TestStay : public QObject
{
    Q_OBJECT

private slots:
    void sharedNights_data();
    void sharedNights();
    void spreadOverNights_data();
    void spreadOverNights();
    void figures_data();
    void figures();
    void roomsSoldTwiceText_data();
    void roomsSoldTwiceText();
};

void TestStay::sharedNights_data()
{
    QTest::addColumn<QDate>("checkout");
    QTest::addColumn<int>("nights");
    QTest::addColumn<QDate>("otherCheckout");
    QTest::addColumn<int>("otherNights");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<int>("count");

    const QDate tenth(2034, 3, 10);
    // A stay holds the nights from check-out minus nights up to the day before check-out. Here
    // that is the 8th and 9th against the 10th and 11th, so nothing is shared and the first shared
    // night is a null date.
    QTest::newRow("a stay ending the day another begins shares its last night")
        << tenth << 2 << tenth.addDays(2) << 2 << QDate() << 0;
    // The 8th and 9th against the 9th and 10th leave the 9th alone in common.
    QTest::newRow("one night in common at the edge missed")
        << tenth << 2 << tenth.addDays(1) << 2 << tenth.addDays(-1) << 1;
    // The 10th to the 19th enclose the 13th and 14th, so the shared part is the whole shorter
    // stay.
    QTest::newRow("a stay within another cut short")
        << tenth.addDays(10) << 10 << tenth.addDays(5) << 2 << tenth.addDays(3) << 2;
    QTest::newRow("the same stay counted a night less") << tenth << 3 << tenth << 3 << tenth.addDays(-3) << 3;
    QTest::newRow("the check-out day counted as a night") << tenth << 1 << tenth.addDays(1) << 1 << QDate() << 0;
    // Three nights ending 2 February are 30 January, 31 January and 1 February; the other stay
    // holds just 31 January.
    QTest::newRow("across the month's start lost")
        << QDate(2034, 2, 2) << 3 << QDate(2034, 2, 1) << 1 << QDate(2034, 1, 31) << 1;
    // Zero stands for unknown nights and must give no overlap, even with a stay that has the same
    // check-out day.
    QTest::newRow("unknown nights occupying a night") << tenth << 0 << tenth << 2 << QDate() << 0;
}

void TestStay::sharedNights()
{
    QFETCH(QDate, checkout);
    QFETCH(int, nights);
    QFETCH(QDate, otherCheckout);
    QFETCH(int, otherNights);
    QFETCH(QDate, first);
    QFETCH(int, count);
    const SharedNights shared = ::sharedNights(checkout, nights, otherCheckout, otherNights);
    QCOMPARE(shared.count, count);
    // Two null dates compare equal, so this check also holds for rows that share nothing.
    QCOMPARE(shared.first, first);
    // Either way round.
    const SharedNights turned = ::sharedNights(otherCheckout, otherNights, checkout, nights);
    QCOMPARE(turned.count, count);
    QCOMPARE(turned.first, first);
}

void TestStay::spreadOverNights_data()
{
    QTest::addColumn<Amount>("amount");
    QTest::addColumn<int>("nights");
    QTest::addColumn<Amount>("eachNight");
    QTest::addColumn<Amount>("lastNight");

    QTest::newRow("a whole rate per night not kept")
        << Amount::fromUnits(1350000) << 3 << Amount::fromUnits(450000) << Amount::fromUnits(450000);
    // count takes ten-thousandths: 100 units are 1000000 of them, three nights of 333333 make
    // 999999, and the one left over goes to the last night.
    QTest::newRow("remainder not on the last night") << Amount::fromUnits(100) << 3 << count(333333) << count(333334);
    // 1234567891 ten-thousandths over 7 give 176366841 a night, which makes 1234567887 and leaves
    // 4 for the last.
    QTest::newRow("remainder of a kept amount lost")
        << Amount::fromDecimalText(u"123456.7891") << 7 << count(176366841) << count(176366841 + 4);
    QTest::newRow("one night split") << count(4500001) << 1 << count(4500001) << count(4500001);
    // 2 divided by 3 is 0, so the last night carries the whole amount and the others nothing.
    QTest::newRow("an amount below the nights lost") << count(2) << 3 << Amount() << count(2);
    QTest::newRow("a negative remainder of the other sign") << count(-1000000) << 3 << count(-333333) << count(-333334);
    // Halving an odd maximum leaves 1 over, hence the + 1 on the last night.
    QTest::newRow("the maximum overflowing its nights")
        << count(Maximum) << 2 << count(Maximum / 2) << count(Maximum / 2 + 1);
    QTest::newRow("the maximum over a long stay")
        << count(Maximum) << 365 << count(Maximum / 365) << count(Maximum / 365 + Maximum % 365);
    // C++ division truncates toward zero and the remainder takes the dividend's sign, so adding
    // Minimum % 7 moves the last night further below zero.
    QTest::newRow("the minimum overflowing its nights")
        << count(Minimum) << 7 << count(Minimum / 7) << count(Minimum / 7 + Minimum % 7);
}

void TestStay::spreadOverNights()
{
    QFETCH(Amount, amount);
    QFETCH(int, nights);
    QFETCH(Amount, eachNight);
    QFETCH(Amount, lastNight);
    const NightShares shares = ::spreadOverNights(amount, nights);
    QCOMPARE(shares.eachNight, eachNight);
    QCOMPARE(shares.lastNight, lastNight);
    // The nights add up to the bill exactly, night by night as the month adds them.
    Amount total = shares.lastNight;
    // Starts at 1 because the total already holds the last night, so a one-night stay adds nothing
    // more. The shares have the sign of the amount, so the running total approaches it from zero
    // and cannot overflow on the way, even in the rows at the ends of the range.
    for (int night = 1; night < nights; ++night)
        total += shares.eachNight;
    QCOMPARE(total, amount);
}

void TestStay::figures_data()
{
    QTest::addColumn<qint64>("rooms");
    QTest::addColumn<qint64>("occupied");
    QTest::addColumn<qint64>("sold");
    QTest::addColumn<Amount>("income");
    QTest::addColumn<qint64>("occupancy");  // tenths of a percent, -1 for none
    QTest::addColumn<Amount>("adr");        // -1 ten-thousandth for none
    QTest::addColumn<Amount>("revpar");

    const Amount none = count(-1);
    // Occupancy divides by distinct rooms occupied, 1 of 3 or 33.3%, while ADR divides by rooms
    // sold, 900000 / 2 = 450000. RevPAR divides the same income by all 3 rooms.
    QTest::newRow("a room sold twice counted as two rooms occupied")
        << qint64(3) << qint64(1) << qint64(2) << Amount::fromUnits(900000) << qint64(333) << Amount::fromUnits(450000)
        << Amount::fromUnits(300000);
    QTest::newRow("occupancy truncated to the tenth")
        << qint64(7) << qint64(6) << qint64(6) << Amount::fromUnits(700000) << qint64(857) << count(1166666667)
        << Amount::fromUnits(100000);
    // 5 ten-thousandths over 2 sold are 2.5 and round up to 3; over 4 rooms they are 1.25 and
    // round down to 1.
    QTest::newRow("ADR's half a ten-thousandth truncated")
        << qint64(4) << qint64(2) << qint64(2) << count(5) << qint64(500) << count(3) << count(1);
    QTest::newRow("a night without rooms divided by zero")
        << qint64(0) << qint64(0) << qint64(0) << Amount() << qint64(-1) << none << none;
    // With rooms but none sold, occupancy is a real 0 and RevPAR is 50000 / 2, yet ADR has no
    // divisor and must be empty.
    QTest::newRow("income of room-less bills given an ADR")
        << qint64(2) << qint64(0) << qint64(0) << Amount::fromUnits(50000) << qint64(0) << none
        << Amount::fromUnits(25000);
}

void TestStay::figures()
{
    QFETCH(qint64, rooms);
    QFETCH(qint64, occupied);
    QFETCH(qint64, sold);
    QFETCH(Amount, income);
    QFETCH(qint64, occupancy);
    QFETCH(Amount, adr);
    QFETCH(Amount, revpar);
    // Filled by position: the first three members are all counts, so swapping two would still
    // compile and only show up as wrong figures.
    const Occupancy figures{rooms, occupied, sold, income};
    // An empty result becomes -1, which keeps "no figure" apart from a true 0 in the comparison.
    QCOMPARE(occupancyTenthsOfPercent(figures).value_or(-1), occupancy);
    QCOMPARE(averageDailyRate(figures).value_or(count(-1)), adr);
    QCOMPARE(revenuePerAvailableRoom(figures).value_or(count(-1)), revpar);
}

void TestStay::roomsSoldTwiceText_data()
{
    QTest::addColumn<int>("rooms");      // copies of the room below
    QTest::addColumn<int>("lastNight");  // days after the first
    QTest::addColumn<qint64>("bills");
    QTest::addColumn<QString>("expected");

    QTest::newRow("a night's two bills not both named")
        << 1 << 0 << qint64(2) << QStringLiteral("room 101, night of 3/4/34: A100 and B200");
    QTest::newRow("nights run together lost their last") << 1 << 2 << qint64(2)
                                                         << QStringLiteral("room 101, nights of 3/4/34 to 3/6/34: "
                                                                           "A100 and B200");
    // Two bills are named and the rest counted: 4 - 2 gives "2 more".
    QTest::newRow("a third bill kept quiet")
        << 1 << 0 << qint64(4) << QStringLiteral("room 101, night of 3/4/34: A100, B200 and 2 more");
    // Five of the seven rooms are written out and the closing "and 2 more" counts rooms, not
    // bills, since every entry here has just its two named bills.
    QTest::newRow("more rooms than the clerk can read listed whole")
        << 7 << 0 << qint64(2)
        << QStringLiteral("room 101, night of 3/4/34: A100 and B200; room 101, night of 3/4/34: A100 and B200; "
                          "room 101, night of 3/4/34: A100 and B200; room 101, night of 3/4/34: A100 and B200; "
                          "room 101, night of 3/4/34: A100 and B200 and 2 more");
}

void TestStay::roomsSoldTwiceText()
{
    QFETCH(int, rooms);
    QFETCH(int, lastNight);
    QFETCH(qint64, bills);
    QFETCH(QString, expected);
    const QDate night(2034, 3, 4);
    // Parentheses choose the count-and-value constructor, giving identical copies; the expected
    // text lists them one by one, unmerged.
    const std::vector<RoomSoldTwice> soldTwice(std::size_t(rooms),
                                               RoomSoldTwice{QStringLiteral("101"),
                                                             night,
                                                             night.addDays(lastNight),
                                                             bills,
                                                             {QStringLiteral("A100"), QStringLiteral("B200")}});
    // The locale is fixed so that dates read 3/4/34 whatever the machine's own settings.
    QCOMPARE(::roomsSoldTwiceText(soldTwice, QLocale(QLocale::English, QLocale::UnitedStates)), expected);
}

// Runs without creating an application object, so a test added here that needs an event loop would
// require another main macro.
QTEST_APPLESS_MAIN(TestStay)
#include "tst_stay.moc"
