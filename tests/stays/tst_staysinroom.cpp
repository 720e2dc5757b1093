// The stays in a room against the test database: the other bills a stay
// would share its room with (at the edges a stay ending the day another
// begins shares no night; a room code in another case is the same room; a
// long stay checking out months later still reaches back; the bill itself
// and room-less bills left out), the rooms sold twice that a day's report
// names (the day's own bills named first, nights of the same bills run
// together, rooms not in kamar never sold), and the nights of a range with
// the long stay's day closed at another rate than now.
#include "projectscripts.h"
#include "soldtwicerows.h"

#include "db/connection.h"
#include "db/desk.h"
#include "stays/staystatements.h"

#include <QtTest>

namespace {

// A bill as stored: identity card, check-out day, room code (empty: Null),
// nights (0: Null).
struct StoredBill
{
    const char *noktp;
    QDate checkout;
    const char *room;
    int nights;
};

const QDate Tenth(2034, 3, 10);
const QDate Twentieth(2034, 3, 20);

const StoredBill Bills[] = {
    {"T01", Tenth.addDays(-3), "S7", 2},     // the 5th and 6th: ends as the stay asked about begins
    {"T02", Tenth.addDays(-2), "S7", 2},     // the 6th and 7th
    {"T03", Tenth.addDays(2), "S7", 3},      // the 9th to the 11th
    {"T04", Tenth.addDays(3), "S7", 3},      // the 10th to the 12th: begins on the check-out day
    {"T05", Tenth.addDays(-1), "s7", 1},     // the 8th, the room's code in another case
    {"T06", Tenth.addDays(-1), "S8", 2},     // another room
    {"T07", QDate(2034, 5, 1), "S7", 60},    // 2 March to 30 April
    {"T08", Tenth.addDays(-1), "S7", 0},     // nights unknown
    {"T09", Tenth, "S7", 3},                 // the stay asked about: the 7th to the 9th
    {"T10", Tenth.addDays(-1), "X0", 3},     // a room not in kamar
    {"U01", Twentieth, "S8", 3},             // the 17th to the 19th
    {"U02", Twentieth.addDays(1), "S8", 3},  // the 18th to the 20th
    {"U03", Twentieth, "", 3},               // no room
    {"U04", Twentieth, "X0", 3},             // two bills in a room not in kamar
    {"U05", Twentieth.addDays(-1), "X0", 2},
};

QString sqlDay(QDate day)
{
    return day.toString(Qt::ISODate);
}

QString sqlText(const char *text)
{
    return *text ? QStringLiteral("'%1'").arg(QLatin1String(text)) : QStringLiteral("null");
}

}  // namespace

class TestStaysInRoom : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void otherStaysInRoom_data();
    void otherStaysInRoom();
    void roomsSoldTwiceOnTheDay_data();
    void roomsSoldTwiceOnTheDay();
    void nightsOfARange_data();
    void nightsOfARange();

private:
    Connection m_connection;
};

void TestStaysInRoom::initTestCase()
{
    QStringList values;
    for (const StoredBill &bill : Bills)
        values << QStringLiteral("('%1', '%2', 'Tamu %1', %3, %4)")
                      .arg(QLatin1String(bill.noktp), sqlDay(bill.checkout), sqlText(bill.room),
                           bill.nights > 0 ? QString::number(bill.nights) : QStringLiteral("null"));
    administer(
        QStringLiteral("delete from kamar where idkamar in ('S7', 'S8'); "
                       "insert into kamar values ('S7', 'Kamar Tujuh', 300000), ('S8', 'Kamar Delapan', 500000); "
                       "insert into bill (noktp, tanggalcekout, namatamu, idkamar, lamainap) values ")
        + values.join(QStringLiteral(", ")));
    openWindowConnection(m_connection);
    // T07's day closed at Rp300.000 a night; S7 then costs Rp350.000.
    m_connection.execute(QStringLiteral("{ CALL tutuphari_tutup(?, NULL) }"), {sqlDay(QDate(2034, 5, 1))});
    administer(QStringLiteral("update kamar set tarif = 350000 where idkamar = 'S7'"));
}

void TestStaysInRoom::cleanupTestCase()
{
    QStringList keys;
    for (const StoredBill &bill : Bills)
        keys << QStringLiteral("('%1', '%2')").arg(QLatin1String(bill.noktp), sqlDay(bill.checkout));
    openEveryDayAndAdminister(QStringLiteral("delete from bill where (noktp, tanggalcekout) in (%1); "
                                             "delete from kamar where idkamar in ('S7', 'S8')")
                                  .arg(keys.join(QStringLiteral(", "))));
}

void TestStaysInRoom::otherStaysInRoom_data()
{
    QTest::addColumn<QString>("room");
    QTest::addColumn<QDate>("checkout");
    QTest::addColumn<int>("nights");
    QTest::addColumn<QString>("excludeNoktp");
    QTest::addColumn<QDate>("excludeCheckout");
    QTest::addColumn<QStringList>("expected");  // noktp|namatamu|tanggalcekout|lamainap|first shared night|count

    const QStringList neighbours{
        QStringLiteral("T02|Tamu T02|2034-03-08|2|2034-03-07|1"),
        QStringLiteral("T05|Tamu T05|2034-03-09|1|2034-03-08|1"),
        QStringLiteral("T03|Tamu T03|2034-03-12|3|2034-03-09|1"),
        QStringLiteral("T07|Tamu T07|2034-05-01|60|2034-03-07|3"),
    };
    QTest::newRow("edges, another case, a long stay and the bill itself mistaken")
        << QStringLiteral("S7") << Tenth << 3 << QStringLiteral("T09") << Tenth << neighbours;
    QTest::newRow("the code typed in another case taken for another room")
        << QStringLiteral("s7") << Tenth << 3 << QStringLiteral("T09") << Tenth << neighbours;
    QTest::newRow("a new bill's key leaving out a stored bill")
        << QStringLiteral("S7") << Tenth << 3 << QStringLiteral("BARU") << Tenth
        << QStringList{neighbours[0], neighbours[1], QStringLiteral("T09|Tamu T09|2034-03-10|3|2034-03-07|3"),
                       neighbours[2], neighbours[3]};
    QTest::newRow("one night sharing the nights before and after")
        << QStringLiteral("S7") << Tenth.addDays(-2) << 1 << QStringLiteral("BARU") << Tenth.addDays(-2)
        << QStringList{QStringLiteral("T02|Tamu T02|2034-03-08|2|2034-03-07|1"),
                       QStringLiteral("T09|Tamu T09|2034-03-10|3|2034-03-07|1"),
                       QStringLiteral("T07|Tamu T07|2034-05-01|60|2034-03-07|1")};
    QTest::newRow("a room-less bill occupying a room")
        << QString() << Tenth << 3 << QStringLiteral("BARU") << Tenth << QStringList();
    QTest::newRow("a room not in kamar occupied")
        << QStringLiteral("X0") << Tenth << 3 << QStringLiteral("BARU") << Tenth << QStringList();
    QTest::newRow("no nights occupying the night before")
        << QStringLiteral("S7") << Tenth << 0 << QStringLiteral("BARU") << Tenth << QStringList();
}

void TestStaysInRoom::otherStaysInRoom()
{
    QFETCH(QString, room);
    QFETCH(QDate, checkout);
    QFETCH(int, nights);
    QFETCH(QString, excludeNoktp);
    QFETCH(QDate, excludeCheckout);
    QFETCH(QStringList, expected);
    QStringList found;
    for (const OtherStay &stay :
         ::otherStaysInRoom(m_connection, room, checkout, nights, excludeNoktp, excludeCheckout))
        found << QStringLiteral("%1|%2|%3|%4|%5|%6")
                     .arg(stay.noktp, stay.namatamu, sqlDay(stay.tanggalcekout))
                     .arg(stay.lamainap)
                     .arg(sqlDay(stay.shared.first))
                     .arg(stay.shared.count);
    QCOMPARE(found, expected);
}

void TestStaysInRoom::roomsSoldTwiceOnTheDay_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QStringList>("expected");  // room|first night|last night|bills|the two named

    QTest::newRow("the day's own bill not named first, every night its own")
        << Tenth
        << QStringList{QStringLiteral("S7|2034-03-07|2034-03-07|3|T09,T02"),
                       QStringLiteral("S7|2034-03-08|2034-03-08|3|T09,T05"),
                       QStringLiteral("S7|2034-03-09|2034-03-09|3|T09,T03")};
    QTest::newRow("nights of the same bills not run together, rooms not in kamar sold")
        << Twentieth << QStringList{QStringLiteral("S8|2034-03-18|2034-03-19|2|U01,U02")};
    QTest::newRow("a day without bills sold twice") << Twentieth.addDays(5) << QStringList();
}

void TestStaysInRoom::roomsSoldTwiceOnTheDay()
{
    QFETCH(QDate, day);
    QFETCH(QStringList, expected);
    QStringList found;
    for (const RoomSoldTwice &room : roomsSoldTwiceOn(m_connection, day))
        found << QStringLiteral("%1|%2|%3|%4|%5")
                     .arg(room.room, sqlDay(room.firstNight), sqlDay(room.lastNight))
                     .arg(room.bills)
                     .arg(room.noktp.join(u','));
    QCOMPARE(found, expected);
}

void TestStaysInRoom::nightsOfARange_data()
{
    QTest::addColumn<int>("night");  // of March 2034
    QTest::addColumn<qint64>("occupied");
    QTest::addColumn<qint64>("sold");
    QTest::addColumn<QString>("income");
    QTest::addColumn<QStringList>("soldTwice");  // room|bills|the two named

    // Eight rooms: the six sample rooms, S7 and S8.
    QTest::newRow("the long stay's closed day priced by the rate now")
        << 7 << qint64(2) << qint64(4) << QStringLiteral("1500000.0000") << QStringList{QStringLiteral("S7|3|T02,T07")};
    QTest::newRow("a room code in another case taken for another room")
        << 8 << qint64(2) << qint64(4) << QStringLiteral("1500000.0000") << QStringList{QStringLiteral("S7|3|T05,T07")};
    QTest::newRow("a stay checking out on the night counted")
        << 9 << qint64(1) << qint64(3) << QStringLiteral("1000000.0000") << QStringList{QStringLiteral("S7|3|T03,T07")};
}

void TestStaysInRoom::nightsOfARange()
{
    QFETCH(int, night);
    QFETCH(qint64, occupied);
    QFETCH(qint64, sold);
    QFETCH(QString, income);
    QFETCH(QStringList, soldTwice);
    const QDate first(2034, 3, 7);
    const std::vector<NightOccupancy> nights = nightsOccupancy(m_connection, first, first.addDays(2));
    QCOMPARE(nights.size(), std::size_t(3));
    const NightOccupancy &read = nights[std::size_t(night - 7)];
    QCOMPARE(read.night, QDate(2034, 3, night));
    QCOMPARE(read.figures.rooms, qint64(8));
    QCOMPARE(read.figures.occupied, occupied);
    QCOMPARE(read.figures.sold, sold);
    QCOMPARE(read.figures.income.toDecimalText(), income);
    QCOMPARE(soldTwiceRows(read), soldTwice);
}

QTEST_MAIN(TestStaysInRoom)
#include "tst_staysinroom.moc"
