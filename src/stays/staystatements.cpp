#include "stays/staystatements.h"

#include "db/connection.h"

#include <QHash>

#include <algorithm>

namespace {

// Stays of up to this many nights are found by their check-out day near the
// nights asked for (the day index, the room's index); longer ones, which are
// few, through the index of nights (sql/menginap.sql).
constexpr int LongStay = 31;

// DATE's range begins here: no night before it is asked for.
const QDate EarliestNight(1000, 1, 1);

// Every room, and the day it was retired (Null: in use).
const QString SelectRooms = QStringLiteral(
    "select kamar.idkamar, date(kamarpensiun.dipensiunkan) as dipensiunkan from kamar "
    "left join kamarpensiun on kamarpensiun.idkamar = kamar.idkamar order by kamar.idkamar");

// The bills occupying a night from ? to ?, priced as the report prices
// their day: first those checking out within LongStay nights after the last
// night, then the longer stays checking out later. Bound: the first night,
// the last plus LongStay, the last; LongStay, the last plus LongStay, the
// last.
const QString SelectStaysOfNights = QStringLiteral(
    "select kamar.idkamar as kamar, menginap.noktp, menginap.tanggalcekout, menginap.lamainap, "
    "if(tutup.idtutuphari is null, kamar.tarif * menginap.lamainap, disimpan.tagihan) as tagihan "
    "from (select noktp, tanggalcekout, idkamar, lamainap from bill "
    "where tanggalcekout > ? and tanggalcekout <= ? and lamainap >= 1 "
    "and tanggalcekout - interval lamainap day <= ? "
    "union all select noktp, tanggalcekout, idkamar, lamainap from bill "
    "where lamainap > ? and tanggalcekout > ? and tanggalcekout - interval lamainap day <= ?) menginap "
    "left join kamar on kamar.idkamar = menginap.idkamar "
    "left join tutuphari tutup on tutup.idtutuphari = (select terakhir.idtutuphari from tutuphari terakhir "
    "where terakhir.tanggalcekout = menginap.tanggalcekout order by terakhir.idtutuphari desc limit 1) "
    "and tutup.tindakan = 'close' "
    "left join tagihanditutup disimpan on disimpan.idtutuphari = tutup.idtutuphari "
    "and disimpan.noktp = menginap.noktp");

// The rooms of kamar with bills checking out on the day, and each room's
// longest of those stays.
const QString SelectDayRooms = QStringLiteral(
    "select kamar.idkamar, max(bill.lamainap) as lamainap from bill join kamar on kamar.idkamar = bill.idkamar "
    "where bill.tanggalcekout = ? and bill.lamainap >= 1 group by kamar.idkamar order by kamar.idkamar");

// The bills occupying the room ? on a night from ? to ?, but the one bill
// whose key is given, as SelectStaysOfNights finds them. Bound, for each of
// its two parts: the room; the first night, the last plus LongStay, the
// last, or LongStay, the last plus LongStay, the last; the key left out.
const QString SelectStaysInRoom = QStringLiteral(
    "select bill.noktp, bill.namatamu, bill.tanggalcekout, bill.lamainap "
    "from kamar join bill on bill.idkamar = kamar.idkamar "
    "where kamar.idkamar = ? and bill.tanggalcekout > ? and bill.tanggalcekout <= ? and bill.lamainap >= 1 "
    "and bill.tanggalcekout - interval bill.lamainap day <= ? "
    "and not (bill.noktp = ? and bill.tanggalcekout = ?) "
    "union all select bill.noktp, bill.namatamu, bill.tanggalcekout, bill.lamainap "
    "from kamar join bill on bill.idkamar = kamar.idkamar "
    "where kamar.idkamar = ? and bill.lamainap > ? and bill.tanggalcekout > ? "
    "and bill.tanggalcekout - interval bill.lamainap day <= ? "
    "and not (bill.noktp = ? and bill.tanggalcekout = ?) "
    "order by tanggalcekout, noktp");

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
    std::pair<bool, QString> first;  // (not preferred, noktp)
    std::pair<bool, QString> second;

    void add(bool preferred, const QString &noktp)
    {
        const std::pair<bool, QString> named{!preferred, noktp};
        if (++bills == 1 || named < first)
            second = std::exchange(first, named);
        else if (bills == 2 || named < second)
            second = named;
    }
    QStringList named() const { return {first.second, second.second}; }
};

std::vector<OtherStay> staysInRoom(Connection &connection, const QString &room, QDate first, QDate last,
                                   const QString &excludeNoktp, QDate excludeCheckout)
{
    const QString longStaysEnd = sqlDate(last.addDays(LongStay));
    const QStringList leftOut{excludeNoktp, sqlDate(excludeCheckout)};
    ResultSet rows = connection.query(
        SelectStaysInRoom, QStringList{room, sqlDate(first), longStaysEnd, sqlDate(last)} + leftOut
                               + QStringList{room, QString::number(LongStay), longStaysEnd, sqlDate(last)} + leftOut);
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
        // No stay found checks out on the first night: nothing is left out.
        for (const OtherStay &stay : staysInRoom(connection, room, first, last, QString(), first)) {
            const QDate from = std::max(firstNight(stay.tanggalcekout, stay.lamainap), first);
            const QDate to = std::min(stay.tanggalcekout.addDays(-1), last);
            for (QDate night = from; night <= to; night = night.addDays(1))
                nights[std::size_t(first.daysTo(night))].add(stay.tanggalcekout == day, stay.noktp);
        }
        for (std::size_t i = 0; i < nights.size(); ++i) {
            const RoomNight &shared = nights[i];
            if (shared.bills < 2)
                continue;
            const QDate night = first.addDays(qint64(i));
            if (!soldTwice.empty()) {
                RoomSoldTwice &before = soldTwice.back();
                if (before.room == room && before.lastNight.addDays(1) == night && before.bills == shared.bills
                    && before.noktp == shared.named()) {
                    before.lastNight = night;
                    continue;
                }
            }
            soldTwice.push_back({room, night, night, shared.bills, shared.named()});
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

    const std::size_t roomCount = std::size_t(codes.size());
    std::vector<RoomNight> roomNights(nights.size() * roomCount);
    const QString longStaysEnd = sqlDate(lastNight.addDays(LongStay));
    ResultSet stays = connection.query(SelectStaysOfNights,
                                       {sqlDate(firstNight), longStaysEnd, sqlDate(lastNight),
                                        QString::number(LongStay), longStaysEnd, sqlDate(lastNight)});
    while (stays.next()) {
        const QDate checkout = dateOf(stays.value(u"tanggalcekout"));
        const int stayNights = stays.value(u"lamainap").text.value_or(QString()).toInt();
        const DbValue amount = stays.value(u"tagihan");
        const NightShares shares = spreadOverNights(amount.isNull() ? Amount() : Amount::fromDecimalText(*amount.text),
                                                    stayNights);
        const std::optional<QString> code = stays.value(u"kamar").text;
        const int room = code ? int(roomOf.value(*code, -1)) : -1;
        const QString noktp = room >= 0 ? stays.value(u"noktp").text.value_or(QString()) : QString();
        const QDate last = checkout.addDays(-1);
        for (QDate night = std::max(::firstNight(checkout, stayNights), firstNight); night <= std::min(last, lastNight);
             night = night.addDays(1)) {
            const std::size_t index = std::size_t(firstNight.daysTo(night));
            nights[index].figures.income += night == last ? shares.lastNight : shares.eachNight;
            if (room >= 0)
                roomNights[index * roomCount + std::size_t(room)].add(false, noktp);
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
                night.soldTwice.push_back({codes[qsizetype(room)], night.night, night.night, sold.bills, sold.named()});
        }
    }
    return nights;
}
