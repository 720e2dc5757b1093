#include "stays/staystatements.h"

#include "db/connection.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace {

// Stays of up to this many nights are found by their check-out day near the
// nights asked for (the day index, the room's index; for a range of nights
// no further than the longest stay of any bill); longer ones, which are few,
// through the index of nights (sql/menginap.sql).
constexpr int LongStay = 31;

// DATE's range begins here: no night before it is asked for.
const QDate EarliestNight(1000, 1, 1);

// Every room, and the day it was retired (Null: in use).
const QString SelectRooms = QStringLiteral(
    "select kamar.idkamar, date(kamarpensiun.dipensiunkan) as dipensiunkan from kamar "
    "left join kamarpensiun on kamarpensiun.idkamar = kamar.idkamar order by kamar.idkamar");

// The longest stay of any bill: how far after the nights asked for a stay
// may check out and still occupy one of them.
const QString SelectLongestStay = QStringLiteral("select max(lamainap) as lamainap from bill");

// The bills occupying a night from ? to ?, as groups of bills alike (check-out
// day, nights, room code and amount) with how many they are and the first two
// identity-card numbers as a JSON array, priced as the report prices their
// day: an open day's bills by the rooms' rates now; a closed day's as its
// close kept them (hariditutup names the close; one range of
// tagihanditutup's key per day); then the
// longer stays checking out later. Bound for each of the three selects: the
// first night, the last plus the reach, the last; for the longer stays the
// reach, the last plus the reach, the last.
const QString SelectStaysOfNights = QStringLiteral(
    "select kamar.idkamar as kamar, menginap.tanggalcekout, menginap.lamainap, menginap.jumlah, menginap.noktp, "
    "if(menginap.ditutup, menginap.tagihan, kamar.tarif * menginap.lamainap) as tagihan "
    "from (select bill.tanggalcekout, bill.lamainap, bill.idkamar, false as ditutup, null as tagihan, "
    "count(*) as jumlah, json_arrayagg(bill.noktp order by bill.noktp limit 2) as noktp "
    "from bill force index (bill_tanggalcekout_noktp) "
    "where bill.tanggalcekout > ? and bill.tanggalcekout <= ? and bill.lamainap >= 1 "
    "and bill.tanggalcekout - interval bill.lamainap day <= ? "
    "and not exists (select 1 from hariditutup ditutup where ditutup.tanggalcekout = bill.tanggalcekout) "
    "group by bill.tanggalcekout, bill.lamainap, bill.idkamar "
    "union all select disimpan.tanggalcekout, disimpan.lamainap, disimpan.idkamar, true, disimpan.tagihan, "
    "count(*), json_arrayagg(disimpan.noktp order by disimpan.noktp limit 2) "
    "from hariditutup ditutup join tagihanditutup disimpan on disimpan.idtutuphari = ditutup.idtutuphari "
    "where ditutup.tanggalcekout > ? and ditutup.tanggalcekout <= ? and disimpan.lamainap >= 1 "
    "and disimpan.tanggalcekout - interval disimpan.lamainap day <= ? "
    "group by disimpan.tanggalcekout, disimpan.lamainap, disimpan.idkamar, disimpan.tagihan "
    "union all select bill.tanggalcekout, bill.lamainap, bill.idkamar, ditutup.idtutuphari is not null, "
    "disimpan.tagihan, count(*), json_arrayagg(bill.noktp order by bill.noktp limit 2) "
    "from bill force index (bill_lamainap_tanggalcekout) "
    "left join hariditutup ditutup on ditutup.tanggalcekout = bill.tanggalcekout "
    "left join tagihanditutup disimpan on disimpan.idtutuphari = ditutup.idtutuphari "
    "and disimpan.noktp = bill.noktp "
    "where bill.lamainap > ? and bill.tanggalcekout > ? and bill.tanggalcekout - interval bill.lamainap day <= ? "
    "group by bill.tanggalcekout, bill.lamainap, bill.idkamar, ditutup.idtutuphari, disimpan.tagihan) menginap "
    "left join kamar on kamar.idkamar = menginap.idkamar");

// The rooms of kamar with bills checking out on the day, and each room's
// longest of those stays.
const QString SelectDayRooms = QStringLiteral(
    "select kamar.idkamar, max(bill.lamainap) as lamainap from bill join kamar on kamar.idkamar = bill.idkamar "
    "where bill.tanggalcekout = ? and bill.lamainap >= 1 group by kamar.idkamar order by kamar.idkamar");

// The bills occupying the room ? on a night from ? to ?, but the one bill
// whose key is given: first those checking out within LongStay nights after
// the last night, then the longer stays checking out later. Bound, for each
// of the two selects: the room; the first night, the last plus LongStay, the
// last, or LongStay, the last plus LongStay, the last; the key left out.
const QString SelectStaysInRoom = QStringLiteral(
    "select bill.noktp, bill.namatamu, bill.tanggalcekout, bill.lamainap "
    "from kamar join bill force index (bill_idkamar_tanggalcekout) on bill.idkamar = kamar.idkamar "
    "where kamar.idkamar = ? and bill.tanggalcekout > ? and bill.tanggalcekout <= ? and bill.lamainap >= 1 "
    "and bill.tanggalcekout - interval bill.lamainap day <= ? "
    "and not (bill.noktp = ? and bill.tanggalcekout = ?) "
    "union all select bill.noktp, bill.namatamu, bill.tanggalcekout, bill.lamainap "
    "from kamar join bill force index (bill_lamainap_tanggalcekout) on bill.idkamar = kamar.idkamar "
    "where kamar.idkamar = ? and bill.lamainap > ? and bill.tanggalcekout > ? "
    "and bill.tanggalcekout - interval bill.lamainap day <= ? "
    "and not (bill.noktp = ? and bill.tanggalcekout = ?) "
    "order by tanggalcekout, noktp");

// The same bills as groups of bills alike (check-out day, nights) with how
// many they are and the first two identity-card numbers as a JSON array,
// none left out: what a day's rooms sold twice need of a room, read from the
// room's index alone. Bound as SelectStaysInRoom without the keys.
const QString SelectStayGroupsInRoom = QStringLiteral(
    "select bill.tanggalcekout, bill.lamainap, count(*) as jumlah, "
    "json_arrayagg(bill.noktp order by bill.noktp limit 2) as noktp "
    "from kamar join bill force index (bill_idkamar_tanggalcekout) on bill.idkamar = kamar.idkamar "
    "where kamar.idkamar = ? and bill.tanggalcekout > ? and bill.tanggalcekout <= ? and bill.lamainap >= 1 "
    "and bill.tanggalcekout - interval bill.lamainap day <= ? group by bill.tanggalcekout, bill.lamainap "
    "union all select bill.tanggalcekout, bill.lamainap, count(*), "
    "json_arrayagg(bill.noktp order by bill.noktp limit 2) "
    "from kamar join bill force index (bill_lamainap_tanggalcekout) on bill.idkamar = kamar.idkamar "
    "where kamar.idkamar = ? and bill.lamainap > ? and bill.tanggalcekout > ? "
    "and bill.tanggalcekout - interval bill.lamainap day <= ? group by bill.tanggalcekout, bill.lamainap");

QString sqlDate(QDate day)
{
    return day.toString(Qt::ISODate);
}

QDate dateOf(const DbValue &value)
{
    return QDate::fromString(value.text.value_or(QString()), Qt::ISODate);
}

// The bills occupying one room on one night: how many, and the first two
// named, preferred ones first, then by identity-card number.
struct RoomNight
{
    qint64 bills = 0;
    std::vector<std::pair<bool, QString>> named;  // (not preferred, noktp), at most two

    void add(qint64 count, bool preferred, const QStringList &noktp)
    {
        bills += count;
        for (const QString &number : noktp)
            named.emplace_back(!preferred, number);
        std::sort(named.begin(), named.end());
        named.resize(std::min<std::size_t>(named.size(), 2));
    }
    QStringList noktp() const
    {
        QStringList numbers;
        for (const auto &[notPreferred, number] : named)
            numbers << number;
        return numbers;
    }
};

// A JSON array of texts as the server's json_arrayagg writes it.
QStringList textsOf(const DbValue &array)
{
    QStringList texts;
    const QJsonArray values = QJsonDocument::fromJson(array.text.value_or(QString()).toUtf8()).array();
    for (const auto &text : values)
        texts << text.toString();
    return texts;
}

// The bounds of a room's bills occupying a night from first to last, for
// each of the two selects of SelectStaysInRoom: the room, then the first night,
// the last plus LongStay and the last, or LongStay, the last plus LongStay
// and the last.
std::pair<QStringList, QStringList> roomBounds(const QString &room, QDate first, QDate last)
{
    const QString longStaysEnd = sqlDate(last.addDays(LongStay));
    return {{room, sqlDate(first), longStaysEnd, sqlDate(last)},
            {room, QString::number(LongStay), longStaysEnd, sqlDate(last)}};
}

std::vector<OtherStay> staysInRoom(Connection &connection, const QString &room, QDate first, QDate last,
                                   const QString &excludeNoktp, QDate excludeCheckout)
{
    const QStringList leftOut{excludeNoktp, sqlDate(excludeCheckout)};
    const auto [shortStays, longStays] = roomBounds(room, first, last);
    ResultSet rows = connection.query(SelectStaysInRoom, shortStays + leftOut + longStays + leftOut);
    std::vector<OtherStay> stays;
    while (rows.next()) {
        stays.push_back({rows.value(u"noktp").text.value_or(QString()),
                         rows.value(u"namatamu").text.value_or(QString()),
                         dateOf(rows.value(u"tanggalcekout")),
                         rows.value(u"lamainap").text.value_or(QString()).toInt(),
                         {}});
    }
    return stays;
}

}  // namespace

std::vector<OtherStay> otherStaysInRoom(Connection &connection, const QString &idkamar, QDate checkout, int nights,
                                        const QString &excludeNoktp, QDate excludeCheckout)
{
    if (idkamar.isEmpty() || nights < 1 || !checkout.isValid())
        return {};
    std::vector<OtherStay> stays = staysInRoom(connection, idkamar,
                                               std::max(firstNight(checkout, nights), EarliestNight),
                                               checkout.addDays(-1), excludeNoktp, excludeCheckout);
    for (OtherStay &stay : stays)
        stay.shared = sharedNights(checkout, nights, stay.tanggalcekout, stay.lamainap);
    return stays;
}

std::vector<RoomSoldTwice> roomsSoldTwiceOn(Connection &connection, QDate day)
{
    std::vector<std::pair<QString, int>> rooms;  // each with its longest stay of the day
    {
        ResultSet rows = connection.query(SelectDayRooms, {sqlDate(day)});
        while (rows.next())
            rooms.emplace_back(rows.value(u"idkamar").text.value_or(QString()),
                               rows.value(u"lamainap").text.value_or(QString()).toInt());
    }
    std::vector<RoomSoldTwice> soldTwice;
    for (const auto &[room, longest] : rooms) {
        const QDate first = std::max(firstNight(day, longest), EarliestNight);
        const QDate last = day.addDays(-1);
        std::vector<RoomNight> nights(std::size_t(first.daysTo(last) + 1));
        const auto [shortStays, longStays] = roomBounds(room, first, last);
        ResultSet groups = connection.query(SelectStayGroupsInRoom, shortStays + longStays);
        while (groups.next()) {
            const QDate checkout = dateOf(groups.value(u"tanggalcekout"));
            const int stayNights = groups.value(u"lamainap").text.value_or(QString()).toInt();
            const qint64 bills = groups.value(u"jumlah").text.value_or(QString()).toLongLong();
            const QStringList noktp = textsOf(groups.value(u"noktp"));
            const QDate from = std::max(firstNight(checkout, stayNights), first);
            const QDate to = std::min(checkout.addDays(-1), last);
            for (QDate night = from; night <= to; night = night.addDays(1))
                nights[std::size_t(first.daysTo(night))].add(bills, checkout == day, noktp);
        }
        for (std::size_t i = 0; i < nights.size(); ++i) {
            const RoomNight &shared = nights[i];
            if (shared.bills < 2)
                continue;
            const QDate night = first.addDays(qint64(i));
            if (!soldTwice.empty()) {
                RoomSoldTwice &before = soldTwice.back();
                if (before.room == room && before.lastNight.addDays(1) == night && before.bills == shared.bills
                    && before.noktp == shared.noktp()) {
                    before.lastNight = night;
                    continue;
                }
            }
            soldTwice.push_back({room, night, night, shared.bills, shared.noktp()});
        }
    }
    return soldTwice;
}

std::vector<NightOccupancy> nightsOccupancy(Connection &connection, QDate firstNight, QDate lastNight)
{
    std::vector<NightOccupancy> nights(std::size_t(std::max<qint64>(firstNight.daysTo(lastNight) + 1, 0)));
    if (nights.empty())
        return nights;
    for (std::size_t i = 0; i < nights.size(); ++i)
        nights[i].night = firstNight.addDays(qint64(i));

    QStringList codes;
    std::vector<QDate> retired;  // invalid: in use
    QHash<QString, int> roomOf;
    {
        ResultSet rows = connection.query(SelectRooms, {});
        while (rows.next()) {
            const QString code = rows.value(u"idkamar").text.value_or(QString());
            roomOf.insert(code, int(codes.size()));
            codes << code;
            retired.push_back(dateOf(rows.value(u"dipensiunkan")));
        }
    }

    // Stays checking out more than `reach` days after the last night are
    // read as long stays: none when no bill stays longer.
    int reach = LongStay;
    {
        ResultSet rows = connection.query(SelectLongestStay, {});
        if (rows.next())
            reach = std::clamp(rows.value(u"lamainap").text.value_or(QString()).toInt(), 1, LongStay);
    }
    const std::size_t roomCount = std::size_t(codes.size());
    std::vector<RoomNight> roomNights(nights.size() * roomCount);
    const QString first = sqlDate(firstNight);
    const QString last = sqlDate(lastNight);
    const QString reachEnd = sqlDate(lastNight.addDays(reach));
    ResultSet stays = connection.query(
        SelectStaysOfNights, {first, reachEnd, last, first, reachEnd, last, QString::number(reach), reachEnd, last});
    while (stays.next()) {
        const QDate checkout = dateOf(stays.value(u"tanggalcekout"));
        const int stayNights = stays.value(u"lamainap").text.value_or(QString()).toInt();
        const qint64 bills = stays.value(u"jumlah").text.value_or(QString()).toLongLong();
        const DbValue amount = stays.value(u"tagihan");
        // The bills of a group are alike: each one's share, times how many.
        const NightShares shares = spreadOverNights(amount.isNull() ? Amount() : Amount::fromDecimalText(*amount.text),
                                                    stayNights);
        const Amount many = Amount::fromUnits(bills);
        const NightShares groupShares{shares.eachNight * many, shares.lastNight * many};
        const std::optional<QString> code = stays.value(u"kamar").text;
        const int room = code ? int(roomOf.value(*code, -1)) : -1;
        const QStringList noktp = room >= 0 ? textsOf(stays.value(u"noktp")) : QStringList();
        const QDate lastOfStay = checkout.addDays(-1);
        for (QDate night = std::max(::firstNight(checkout, stayNights), firstNight);
             night <= std::min(lastOfStay, lastNight); night = night.addDays(1)) {
            const std::size_t index = std::size_t(firstNight.daysTo(night));
            nights[index].figures.income += night == lastOfStay ? groupShares.lastNight : groupShares.eachNight;
            if (room >= 0)
                roomNights[index * roomCount + std::size_t(room)].add(bills, false, noktp);
        }
    }

    for (std::size_t i = 0; i < nights.size(); ++i) {
        NightOccupancy &night = nights[i];
        for (std::size_t room = 0; room < roomCount; ++room) {
            const RoomNight &sold = roomNights[i * roomCount + room];
            const bool inUse = !retired[room].isValid() || retired[room] > night.night;
            night.figures.rooms += inUse || sold.bills > 0 ? 1 : 0;
            night.figures.occupied += sold.bills > 0 ? 1 : 0;
            night.figures.sold += sold.bills;
            if (sold.bills > 1)
                night.soldTwice.push_back({codes[qsizetype(room)], night.night, night.night, sold.bills, sold.noktp()});
        }
    }
    return nights;
}
