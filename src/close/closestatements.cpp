// The statements of closing the day (see closestatements.h).
#include "close/closestatements.h"

#include "db/connection.h"
#include "db/desk.h"
#include "db/undoneagain.h"
#include "failure/failure.h"
#include "seal/reportseal.h"

#include <QStringView>

#include <algorithm>
#include <array>
#include <utility>

namespace {
// Both texts call the same procedure. Without a seal the NULL stands in the statement itself, so
// the value list then holds the day alone.
const QString CloseWithSeal = QStringLiteral("{ CALL tutuphari_tutup(?, ?) }");
const QString CloseWithoutSeal = QStringLiteral("{ CALL tutuphari_tutup(?, NULL) }");
// closeDayWritingSeal binds the five values in this order: day, bill count, total, digest and the
// lines in hexadecimal.
const QString CloseWritingSeal = QStringLiteral("{ CALL tutuphari_tutup_segel(?, ?, ?, ?, ?) }");
const QString Reopen = QStringLiteral("{ CALL tutuphari_buka(?, ?) }");
const QString DayClosings = QStringLiteral(
    "select idtutuphari, tanggalcekout, tindakan, date_format(waktu, '%Y-%m-%d %H:%i:%s.%f') as waktu, akun, meja, "
    "jumlahtagihan, total, idsegel, alasan from tutuphari where tanggalcekout = ? order by idtutuphari");
// Selects the same columns as DayClosings, so readClosings serves both. The where clause fixes the
// day, which leaves the highest idtutuphari to decide which row is the latest.
const QString LatestDayClosing = QStringLiteral(
    "select idtutuphari, tanggalcekout, tindakan, date_format(waktu, '%Y-%m-%d %H:%i:%s.%f') as waktu, akun, meja, "
    "jumlahtagihan, total, idsegel, alasan from tutuphari where tanggalcekout = ? "
    "order by tanggalcekout desc, idtutuphari desc limit 1");
// The day as the rooms price it now, which a reopened day shows again.
const QString PricedNow = QStringLiteral("select coalesce(sum(tarif * lamainap), 0) as total from bill "
                                         "left join kamar on kamar.idkamar = bill.idkamar where tanggalcekout = ?");
// The days of a range closed now, as the server keeps them (hariditutup).
const QString OpenDaysWithBills = QStringLiteral(
    "select d.tanggalcekout from (select distinct tanggalcekout from bill where tanggalcekout between ? and ?) d "
    "where not exists (select 1 from hariditutup ditutup where ditutup.tanggalcekout = d.tanggalcekout) "
    "order by d.tanggalcekout");
const QString ClosedDays = QStringLiteral(
    "select tanggalcekout from hariditutup where tanggalcekout between ? and ? order by tanggalcekout");

// The code points that show nothing, as ranges: the server's list
// (tutuphari_alasan_kosong in sql/tutuphari.sql).
constexpr std::array<std::pair<char32_t, char32_t>, 24> ShowingNothing{{
    {0x0009, 0x000D}, {0x0020, 0x0020}, {0x0085, 0x0085}, {0x00A0, 0x00A0},   {0x00AD, 0x00AD},   {0x034F, 0x034F},
    {0x061C, 0x061C}, {0x115F, 0x1160}, {0x1680, 0x1680}, {0x17B4, 0x17B5},   {0x180B, 0x180F},   {0x2000, 0x200F},
    {0x2028, 0x202F}, {0x205F, 0x206F}, {0x2800, 0x2800}, {0x3000, 0x3000},   {0x3164, 0x3164},   {0xFE00, 0xFE0F},
    {0xFEFF, 0xFEFF}, {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
}};

// The ISO form, yyyy-MM-dd, does not depend on the desk's locale. An invalid date gives an empty
// text.
QString sqlDate(QDate day)
{
    return day.toString(Qt::ISODate);
}

// Two desks closing the same day at once collide: on one server as a
// deadlock on the day's new row in hariditutup, on a Galera cluster at
// commit; sent again, the close finds the day as the other left it, and the
// desk is told that instead.
void executeUndoneAgain(Connection &connection, const QString &sql, const QStringList &values)
{
    // A repeat sends the same text with the same values, so the procedure must start from nothing
    // again. That holds because the server has undone the whole attempt before it reports the
    // collision.
    sentAgainIfUndone([&] { return connection.execute(sql, values); });
}

// Reads columns by name, so a statement passed here must name them as DayClosings does. A NULL
// number becomes 0 and a NULL text an empty one; the desk alone keeps the difference between NULL
// and empty.
std::vector<DayClosing> readClosings(Connection &connection, const QString &sql, QDate day)
{
    std::vector<DayClosing> result;
    ResultSet rows = connection.query(sql, {sqlDate(day)});
    while (rows.next()) {
        DayClosing closing;
        closing.id = rows.value(u"idtutuphari").text.value_or(QString()).toLongLong();
        closing.day = QDate::fromString(rows.value(u"tanggalcekout").text.value_or(QString()), Qt::ISODate);
        // Whatever is not exactly "close", NULL included, is taken as a reopening.
        closing.closed = rows.value(u"tindakan").text == QStringLiteral("close");
        closing.time = rows.value(u"waktu").text.value_or(QString());
        closing.account = rows.value(u"akun").text.value_or(QString());
        closing.desk = rows.value(u"meja").text;
        closing.bills = rows.value(u"jumlahtagihan").text.value_or(QString()).toLongLong();
        // A row without a total, or below without a seal, keeps the default of DayClosing.
        if (const std::optional<QString> total = rows.value(u"total").text)
            closing.total = Amount::fromDecimalText(*total);
        if (const std::optional<QString> seal = rows.value(u"idsegel").text)
            closing.seal = seal->toLongLong();
        closing.reason = rows.value(u"alasan").text.value_or(QString());
        result.push_back(std::move(closing));
    }
    return result;
}

// Reads column 0 by position, so the statement must select the day first and have two
// placeholders, first and last day. The order of the result is that of the statement.
std::vector<QDate> readDays(Connection &connection, const QString &sql, QDate first, QDate last)
{
    std::vector<QDate> days;
    ResultSet rows = connection.query(sql, {sqlDate(first), sqlDate(last)});
    while (rows.next())
        days.push_back(QDate::fromString(rows.value(0).text.value_or(QString()), Qt::ISODate));
    return days;
}
}  // namespace

void closeDay(Connection &connection, QDate day, std::optional<qint64> seal)
{
    if (seal)
        executeUndoneAgain(connection, CloseWithSeal, {sqlDate(day), QString::number(*seal)});
    else
        executeUndoneAgain(connection, CloseWithoutSeal, {sqlDate(day)});
}

void closeDayWritingSeal(Connection &connection, QDate day, const PrintedDay &printed)
{
    // The values must follow the placeholders of CloseWritingSeal. The seal's lines are raw bytes,
    // so they travel as hexadecimal text, two characters a byte: a byte 0x0A is sent as "0a".
    executeUndoneAgain(connection, CloseWritingSeal,
                       {sqlDate(day), QString::number(printed.billCount), printed.total.toDecimalText(), printed.digest,
                        QString::fromLatin1(printed.lines.toHex())});
}

// Compares whole code points, not UTF-16 units, since the list reaches beyond 0xFFFF: U+1D173 is
// two units in a QString but one entry after toUcs4. An empty reason never enters the loop and
// counts as blank. A space followed by U+200B is blank too, while a single "a" among them ends the
// search with false.
bool reasonIsBlank(QStringView reason)
{
    for (const char32_t point : reason.toUcs4()) {
        // Both ends of a range belong to it, so a single character is listed with first and last
        // equal.
        const bool showsNothing = std::any_of(
            ShowingNothing.cbegin(), ShowingNothing.cend(),
            [point](const auto &range) { return point >= range.first && point <= range.second; });
        if (!showsNothing)
            return false;
    }
    return true;
}

// The blank check comes before the call, so such a reason costs no round trip. The reason is
// otherwise bound as typed, with its outer spaces.
void reopenDay(Connection &connection, QDate day, const QString &reason)
{
    if (reasonIsBlank(reason))
        throw Failure(FailureNumber::ReopenWithoutReason, QStringLiteral("Alasan membuka kembali hari wajib diisi"));
    executeUndoneAgain(connection, Reopen, {sqlDate(day), reason});
}

std::vector<DayClosing> readDayClosings(Connection &connection, QDate day)
{
    return readClosings(connection, DayClosings, day);
}

std::optional<DayClosing> latestDayClosing(Connection &connection, QDate day)
{
    // The statement's limit leaves one row at most, so an empty list means that the day has no
    // close or reopening.
    std::vector<DayClosing> latest = readClosings(connection, LatestDayClosing, day);
    if (latest.empty())
        return std::nullopt;
    return std::move(latest.front());
}

Amount totalPricedNow(Connection &connection, QDate day)
{
    // A bill whose room is missing from kamar has a NULL rate through the left join, and sum skips
    // it: two nights at 300000 beside such a bill give 600000. A day without bills gives 0 through
    // coalesce.
    ResultSet rows = connection.query(PricedNow, {sqlDate(day)});
    if (!rows.next())
        return Amount();
    return Amount::fromDecimalText(rows.value(u"total").text.value_or(QStringLiteral("0")));
}

bool mayReopenDays(Connection &connection)
{
    return sessionIsManager(connection);
}

std::vector<QDate> openDaysWithBills(Connection &connection, QDate first, QDate last)
{
    // The range is inclusive at both ends, and a first day after the last finds nothing.
    return readDays(connection, OpenDaysWithBills, first, last);
}

std::vector<QDate> closedDays(Connection &connection, QDate first, QDate last)
{
    return readDays(connection, ClosedDays, first, last);
}
