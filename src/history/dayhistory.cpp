#include "history/dayhistory.h"

#include "conversions/conversions.h"
#include "db/connection.h"

namespace {

const QString RiwayatColumns = QStringLiteral(
    "select idriwayat, date_format(waktu, '%Y-%m-%d %H:%i:%s.%f') as waktu, akun, meja, tindakan\r\n"
    "   , noktp_lama, tanggalcekout_lama, namatamu_lama, idkamar_lama, lamainap_lama, tagihan_lama\r\n"
    "   , noktp_baru, tanggalcekout_baru, namatamu_baru, idkamar_baru, lamainap_baru, tagihan_baru\r\n"
    "from riwayat\r\n");

// Each half is served by the index on its day column.
const QString DayHistoryStatement
    = RiwayatColumns
      + QStringLiteral("where tanggalcekout_lama = ?\r\n"
                       "union all\r\n")
      + RiwayatColumns
      + QStringLiteral("where tanggalcekout_baru = ? and not (tanggalcekout_lama <=> tanggalcekout_baru)\r\n"
                       "order by waktu desc, idriwayat desc");

constexpr const char16_t *lamaColumns[BillFieldCount] = {u"noktp_lama",   u"tanggalcekout_lama", u"namatamu_lama",
                                                         u"idkamar_lama", u"lamainap_lama",      u"tagihan_lama"};
constexpr const char16_t *baruColumns[BillFieldCount] = {u"noktp_baru",   u"tanggalcekout_baru", u"namatamu_baru",
                                                         u"idkamar_baru", u"lamainap_baru",      u"tagihan_baru"};

}  // namespace

std::vector<RiwayatEntry> readDayHistory(Connection &connection, QDate day)
{
    const QString sqlDay = FormatSqlDate(day);
    ResultSet rows = connection.query(DayHistoryStatement, {sqlDay, sqlDay});
    int lama[BillFieldCount], baru[BillFieldCount];
    for (int field = 0; field < BillFieldCount; ++field) {
        lama[field] = rows.columnIndex(lamaColumns[field]);
        baru[field] = rows.columnIndex(baruColumns[field]);
    }
    const int waktu = rows.columnIndex(u"waktu"), akun = rows.columnIndex(u"akun"), meja = rows.columnIndex(u"meja"),
              tindakan = rows.columnIndex(u"tindakan");
    std::vector<RiwayatEntry> entries;
    while (rows.next()) {
        RiwayatEntry entry{rows.value(waktu).text.value_or(QString()),
                           rows.value(akun).text.value_or(QString()),
                           rows.value(meja).text,
                           rows.value(tindakan).text.value_or(QString()),
                           {},
                           {},
                           {}};
        for (int field = 0; field < BillFieldCount; ++field) {
            entry.lama[field] = rows.value(lama[field]);
            entry.baru[field] = rows.value(baru[field]);
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}
