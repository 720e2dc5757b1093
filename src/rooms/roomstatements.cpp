// The statements of the room list (see roomstatements.h).
#include "rooms/roomstatements.h"

#include "db/connection.h"

namespace {

// The left join keeps the rooms without a row in kamarpensiun; their dipensiunkan is null and ends
// up as an empty retiredSince. date_format fixes the text's shape, because showRooms cuts the day
// out of its first ten characters.
const QString Rooms = QStringLiteral(
    "select kamar.idkamar, kamar.kamar, kamar.tarif, "
    "date_format(kamarpensiun.dipensiunkan, '%Y-%m-%d %H:%i:%s') as dipensiunkan "
    "from kamar left join kamarpensiun on kamarpensiun.idkamar = kamar.idkamar order by kamar.idkamar");
// A null diterapkan marks a rate that still waits. Ordering by idtarifkamar last settles the order
// of several rates for one room and day.
const QString ScheduledRates = QStringLiteral(
    "select idkamar, tarif, berlaku, akun, date_format(waktu, '%Y-%m-%d %H:%i:%s') as waktu from tarifkamar "
    "where diterapkan is null order by berlaku, idkamar, idtarifkamar");
// The question marks are filled by position, so the order of the values in each function below
// must match the procedure's parameters.
const QString AddRoom = QStringLiteral("{ CALL kamar_tambah(?, ?, ?) }");
const QString RenameRoom = QStringLiteral("{ CALL kamar_ganti_nama(?, ?) }");
const QString RateRoomFrom = QStringLiteral("{ CALL kamar_ubah_tarif(?, ?, ?) }");
const QString RetireRoom = QStringLiteral("{ CALL kamar_pensiunkan(?) }");
const QString DaysRepriced = QStringLiteral("{ CALL kamar_hari_terbuka(?, ?) }");
const QString SimilarCodes = QStringLiteral("select kamar_mirip(?) as mirip");

// The null test comes first because a null value has no text to dereference; null reads as a
// default Amount.
Amount amountOf(const DbValue &value)
{
    return value.isNull() ? Amount() : Amount::fromDecimalText(*value.text);
}

// Null and empty text become the same here. Where the difference matters, as for dipensiunkan, the
// caller takes the optional text itself.
QString textOf(const DbValue &value)
{
    return value.text.value_or(QString());
}

}  // namespace

std::vector<ListedRoom> readRooms(Connection &connection)
{
    std::vector<ListedRoom> rooms;
    ResultSet rows = connection.query(Rooms, {});
    while (rows.next())
        rooms.push_back({textOf(rows.value(u"idkamar")), textOf(rows.value(u"kamar")), amountOf(rows.value(u"tarif")),
                         rows.value(u"dipensiunkan").text});
    return rooms;
}

// A berlaku that is not an ISO date gives an invalid QDate and no failure.
std::vector<DatedRate> readScheduledRates(Connection &connection)
{
    std::vector<DatedRate> rates;
    ResultSet rows = connection.query(ScheduledRates, {});
    while (rows.next())
        rates.push_back({textOf(rows.value(u"idkamar")), amountOf(rows.value(u"tarif")),
                         QDate::fromString(textOf(rows.value(u"berlaku")), Qt::ISODate), textOf(rows.value(u"akun")),
                         textOf(rows.value(u"waktu"))});
    return rates;
}

// The rate is bound as decimal text, so no floating-point rounding comes between the Amount and
// the statement.
void addRoom(Connection &connection, const QString &code, const QString &name, Amount rate)
{
    connection.execute(AddRoom, {code, name, rate.toDecimalText()});
}

void renameRoom(Connection &connection, const QString &code, const QString &name)
{
    connection.execute(RenameRoom, {code, name});
}

void rateRoomFrom(Connection &connection, const QString &code, Amount rate, QDate from)
{
    connection.execute(RateRoomFrom, {code, rate.toDecimalText(), from.toString(Qt::ISODate)});
}

void retireRoom(Connection &connection, const QString &code)
{
    connection.execute(RetireRoom, {code});
}

// Called through query, not execute, because this procedure answers with rows, one per day.
std::vector<RepricedDay> daysRepricedBy(Connection &connection, const QString &code, Amount rate)
{
    std::vector<RepricedDay> days;
    ResultSet rows = connection.query(DaysRepriced, {code, rate.toDecimalText()});
    while (rows.next())
        days.push_back({QDate::fromString(textOf(rows.value(u"tanggalcekout")), Qt::ISODate),
                        amountOf(rows.value(u"total_sekarang")), amountOf(rows.value(u"total_baru"))});
    return days;
}

// No row and a null answer both give an empty string, which the window takes as no similar codes.
QString similarRoomCodes(Connection &connection, const QString &code)
{
    ResultSet rows = connection.query(SimilarCodes, {code});
    return rows.next() ? textOf(rows.value(u"mirip")) : QString();
}
