/*
 * Reads a day's bill changes and receipt prints from the database, newest first. Both readers bind
 * the day as SQL date text, run one fixed statement and copy the rows into structs, so callers
 * need not keep the result set.
 */
#include "history/dayhistory.h"

#include "conversions/conversions.h"
#include "db/connection.h"

namespace {

// Both halves of the union share this list, so their columns line up. A bill moved from 3 to 5 May
// comes from the first half when the 3rd is asked, from the second for the 5th; one whose date
// stayed comes from the first only. An insert has no old date: <=> keeps its row, where a plain =
// would give Null and drop it.
const QString TrailColumns = QStringLiteral(
    "select idriwayat, date_format(waktu, '%Y-%m-%d %H:%i:%s.%f') as waktu, akun, meja, tindakan\r\n"
    "   , noktp_lama, tanggalcekout_lama, namatamu_lama, idkamar_lama, lamainap_lama, tagihan_lama\r\n"
    "   , noktp_baru, tanggalcekout_baru, namatamu_baru, idkamar_baru, lamainap_baru, tagihan_baru\r\n"
    "from riwayat\r\n");

// Each half is served by the index on its day column.
const QString DayHistoryStatement
    = TrailColumns
      + QStringLiteral("where tanggalcekout_lama = ?\r\n"
                       "union all\r\n")
      + TrailColumns
      + QStringLiteral("where tanggalcekout_baru = ? and not (tanggalcekout_lama <=> tanggalcekout_baru)\r\n"
                       "order by waktu desc, idriwayat desc");

// Indexed by BillField, so the names must keep that enum's order.
constexpr const char16_t *beforeColumns[BillFieldCount] = {u"noktp_lama",   u"tanggalcekout_lama", u"namatamu_lama",
                                                           u"idkamar_lama", u"lamainap_lama",      u"tagihan_lama"};
constexpr const char16_t *afterColumns[BillFieldCount] = {u"noktp_baru",   u"tanggalcekout_baru", u"namatamu_baru",
                                                          u"idkamar_baru", u"lamainap_baru",      u"tagihan_baru"};

const QString DayReceiptPrints = QStringLiteral(
    "select date_format(waktu, '%Y-%m-%d %H:%i:%s.%f') as waktu, akun, meja, nokuitansi, noktp, salinan "
    "from kuitansicetak where tanggalcekout = ? order by idcetak desc");

}  // namespace

std::vector<TrailEntry> readDayHistory(Connection &connection, QDate day)
{
    const QString sqlDay = FormatSqlDate(day);
    ResultSet rows = connection.query(DayHistoryStatement, {sqlDay, sqlDay});
    // Column positions are looked up once, before the loop, instead of by name for each value.
    int before[BillFieldCount], after[BillFieldCount];
    for (int field = 0; field < BillFieldCount; ++field) {
        before[field] = rows.columnIndex(beforeColumns[field]);
        after[field] = rows.columnIndex(afterColumns[field]);
    }
    const int time = rows.columnIndex(u"waktu"), account = rows.columnIndex(u"akun"), desk = rows.columnIndex(u"meja"),
              action = rows.columnIndex(u"tindakan");
    std::vector<TrailEntry> entries;
    while (rows.next()) {
        TrailEntry entry{rows.value(time).text.value_or(QString()),
                         rows.value(account).text.value_or(QString()),
                         rows.value(desk).text,
                         rows.value(action).text.value_or(QString()),
                         {},
                         {},
                         {}};
        // Null is kept here, unlike in time, account and action, so a missing side stays distinct
        // from an empty text.
        for (int field = 0; field < BillFieldCount; ++field) {
            entry.before[field] = rows.value(before[field]);
            entry.after[field] = rows.value(after[field]);
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::vector<ReceiptPrint> readDayReceiptPrints(Connection &connection, QDate day)
{
    ResultSet rows = connection.query(DayReceiptPrints, {FormatSqlDate(day)});
    std::vector<ReceiptPrint> prints;
    // A Null salinan is unequal to "1" and so counts as no copy; a Null nokuitansi becomes 0.
    while (rows.next())
        prints.push_back({rows.value(u"waktu").text.value_or(QString()), rows.value(u"akun").text.value_or(QString()),
                          rows.value(u"meja").text, rows.value(u"nokuitansi").text.value_or(QString()).toLongLong(),
                          rows.value(u"noktp").text.value_or(QString()),
                          rows.value(u"salinan").text == QStringLiteral("1")});
    return prints;
}
