/*
 * Keeps the SQL for bills, rooms, guest stays and closed days, and runs it on the connection the
 * caller passes in; nothing is remembered between calls. Values are bound by position, so the
 * order of each value list must follow the '?' markers of its statement, and a date goes through
 * FormatSqlDate or callWithDate. Some reads hand the rows straight on, others copy them into plain
 * values. Inserts, updates and deletes of bills run as lambdas under sentAgainIfUndone, whose
 * result is the row count where one is returned.
 */
#include "entry/entrystatements.h"

#include "conversions/conversions.h"
#include "db/undoneagain.h"

namespace {

// Each text is sent exactly as written here, line breaks CR LF; the '?'
// markers take the values that the clerk's fields give.

const QString DayBillsStatement = QStringLiteral(
    "select\r\n"
    "   tanggalcekout\r\n"
    "   , noktp\r\n"
    "   , namatamu\r\n"
    "   , kamar\r\n"
    "   , tarif\r\n"
    "   , lamainap\r\n"
    "   , tarif * lamainap as tagihan\r\n"
    "from bill\r\n"
    "   left join kamar on kamar.idkamar = bill.idkamar where tanggalcekout = ?");

// Both tables have idkamar, so it needs the "bill." prefix here. The left join keeps a bill whose
// code matches no room; its kamar, tarif and tagihan are then Null.
const QString OneBillStatement = QStringLiteral("select \r\n"
                                                "tanggalcekout \r\n"
                                                ", noktp \r\n"
                                                ", namatamu \r\n"
                                                ", bill.idkamar \r\n"
                                                ", kamar \r\n"
                                                ", tarif \r\n"
                                                ", lamainap \r\n"
                                                ", tarif * lamainap as tagihan \r\n"
                                                "from bill \r\n"
                                                "   left join kamar on kamar.idkamar = bill.idkamar\r\n"
                                                "where noktp = ?\r\n"
                                                "   and tanggalcekout = ?");

const QString TagihanViewCall = QStringLiteral("{ CALL tagihan_select( ?) }");

const QString DayRoomCodesStatement = QStringLiteral("select noktp, idkamar from bill where tanggalcekout = ?");

// What the close that closed the day kept of its bills, in the report's
// order: hariditutup names that close (the server keeps it so).
const QString ClosedDayBillsStatement = QStringLiteral(
    "select noktp, namatamu, kamar, tarif, lamainap, tagihan, idkamar from tagihanditutup "
    "where idtutuphari = (select idtutuphari from hariditutup where tanggalcekout = ?) order by noktp");

const QString DayClosedStatement = QStringLiteral("select tutuphari_ditutup(?) as ditutup");

// The count before the limit: one statement, as the room look-up is.
const QString GuestStaysStatement = QStringLiteral(
    "select namatamu, tanggalcekout, idkamar, count(*) over () as kali from bill where noktp = ? "
    "order by tanggalcekout desc limit %1");

const QString OneRoomStatement = QStringLiteral("select kamar , tarif from kamar where idkamar = ?");

const QString RoomRetiredStatement = QStringLiteral(
    "select date(dipensiunkan) as dipensiunkan from kamarpensiun where idkamar = ?");

const QString TakeDueRatesCall = QStringLiteral("{ CALL kamar_terapkan_tarif() }");

const QString InsertStatement = QStringLiteral(
    "insert into bill (noktp, tanggalcekout, namatamu, idkamar, lamainap)values (?, ?, ?, ?, ?)");

// The key markers come last, so noktp and the day are bound after the new values, unlike in the
// insert, where they come first.
const QString UpdateStatement = QStringLiteral("update bill \r\n"
                                               "   set namatamu = ?\r\n"
                                               "   , idkamar = ?\r\n"
                                               "   , lamainap = ?\r\n"
                                               "where noktp = ?\r\n"
                                               "   and tanggalcekout = ?");

// The first two markers take the new pair and the last two the old one; swapped, the update would
// look for the bill under its new key.
const QString KeyChangeStatement = QStringLiteral(
    "update bill set noktp = ?, tanggalcekout = ? where noktp = ? and tanggalcekout = ?");

const QString DeleteStatement = QStringLiteral("delete from bill \r\n"
                                               "where noktp = ?\r\n"
                                               "   and tanggalcekout = ?");

}  // namespace

ResultSet selectDayBills(Connection &connection, QDate day)
{
    return connection.query(DayBillsStatement, {FormatSqlDate(day)});
}

RowSet tagihanSelect(Connection &connection, QDate checkout, const FirstRows &firstRows)
{
    return connection.callWithDate(TagihanViewCall, checkout, firstRows);
}

QHash<QString, QString> selectDayRoomCodes(Connection &connection, QDate day)
{
    // Within one day noktp alone identifies a bill, so it is enough as the key. A Null room code
    // is kept as the empty text.
    QHash<QString, QString> codes;
    ResultSet rows = connection.query(DayRoomCodesStatement, {FormatSqlDate(day)});
    const int noktp = rows.columnIndex(u"noktp"), idkamar = rows.columnIndex(u"idkamar");
    while (rows.next())
        codes.insert(NullToEmpty(rows.value(noktp)), NullToEmpty(rows.value(idkamar)));
    return codes;
}

ResultSet selectClosedDayBills(Connection &connection, QDate day)
{
    return connection.query(ClosedDayBillsStatement, {FormatSqlDate(day)});
}

bool dayIsClosed(Connection &connection, QDate day)
{
    ResultSet rows = connection.query(DayClosedStatement, {FormatSqlDate(day)});
    // The row must be fetched before its value is read. No row, a Null or any text but "1" counts
    // as not closed.
    return rows.next() && rows.value(u"ditutup").text == QStringLiteral("1");
}

GuestStays selectGuestStays(Connection &connection, const QString &noktp)
{
    GuestStays stays;
    // Only the limit is written into the text, from a constant; the card number is bound.
    ResultSet rows = connection.query(GuestStaysStatement.arg(GuestStaysShown), {noktp});
    while (rows.next()) {
        // Each row carries the same total, counted before the limit: a guest with 8 stays gives 5
        // rows, each with kali 8, so count is 8 while latest holds 5. Without rows count stays 0.
        stays.count = rows.value(u"kali").text->toLongLong();
        stays.latest.push_back({NullToEmpty(rows.value(u"namatamu")),
                                QDate::fromString(*rows.value(u"tanggalcekout").text, Qt::ISODate),
                                NullToEmpty(rows.value(u"idkamar"))});
    }
    return stays;
}

std::optional<StoredBill> selectBill(Connection &connection, const QString &noktp, QDate day)
{
    ResultSet rows = connection.query(OneBillStatement, {noktp, FormatSqlDate(day)});
    if (!rows.next())
        return std::nullopt;
    return StoredBill{NullToEmpty(rows.value(u"namatamu")), NullToEmpty(rows.value(u"idkamar")),
                      NullToEmpty(rows.value(u"lamainap"))};
}

std::optional<Room> selectRoom(Connection &connection, const QString &idkamar)
{
    std::optional<Room> room;
    {
        // The block ends this result set before the next query runs on the same connection; the
        // room is declared outside it to outlive it.
        ResultSet rows = connection.query(OneRoomStatement, {idkamar});
        if (!rows.next())
            return std::nullopt;
        const DbValue tarif = rows.value(u"tarif");
        // A Null rate stays without a value, so that a room without a rate can be told from one
        // whose rate is 0.
        room = Room{NullToEmpty(rows.value(u"kamar")),
                    tarif.isNull() ? std::nullopt : std::optional<Amount>(NullToZero(tarif)), std::nullopt};
    }
    ResultSet retired = connection.query(RoomRetiredStatement, {idkamar});
    // A row alone marks the room as retired: retiredSince then holds a value even if the date text
    // is Null, in which case the date is invalid.
    if (retired.next())
        room->retiredSince = QDate::fromString(retired.value(u"dipensiunkan").text.value_or(QString()), Qt::ISODate);
    return room;
}

void takeDueRates(Connection &connection)
{
    connection.execute(TakeDueRatesCall, {});
}

void insertBill(Connection &connection, const BillFields &bill)
{
    sentAgainIfUndone([&] {
        connection.insert(InsertStatement,
                          {bill.noktp, FormatSqlDate(bill.tanggalcekout), bill.namatamu, bill.idkamar, bill.lamainap});
    });
}

void insertBill(Connection &connection, const KeptBill &bill)
{
    // Optional elements let a Null in the kept bill reach the insert as Null instead of as empty
    // text. The order is that of InsertStatement.
    const std::optional<QString> values[] = {bill.noktp, FormatSqlDate(bill.tanggalcekout), bill.namatamu, bill.idkamar,
                                             bill.lamainap};
    sentAgainIfUndone([&] { connection.insert(InsertStatement, values); });
}

qint64 updateBill(Connection &connection, const BillFields &bill)
{
    return sentAgainIfUndone([&] {
        // The pair only finds the bill and is not changed here; changeBillKey does that.
        return connection.execute(UpdateStatement, {bill.namatamu, bill.idkamar, bill.lamainap, bill.noktp,
                                                    FormatSqlDate(bill.tanggalcekout)});
    });
}

qint64 changeBillKey(Connection &connection, const BillKey &from, const BillKey &to)
{
    return sentAgainIfUndone([&] {
        return connection.execute(KeyChangeStatement, {to.noktp, FormatSqlDate(to.tanggalcekout), from.noktp,
                                                       FormatSqlDate(from.tanggalcekout)});
    });
}

qint64 deleteBill(Connection &connection, const QString &noktp, QDate day)
{
    return sentAgainIfUndone([&] { return connection.execute(DeleteStatement, {noktp, FormatSqlDate(day)}); });
}
