/*
 * Builds row sets in memory, each value a text or Null beside the kind its column declares; a row
 * follows from its index and nullRow alone, so the same arguments give the same rows.
 */
#include "dayofbills.h"

namespace {

qint64 rateOf(int row)
{
    return 150000 + 125000 * (row % 4);
}
// Nights repeat every 5 rows and rates every 4, so a pair of both comes again only after 20 rows.
int nightsOf(int row)
{
    return 1 + row % 5;
}

}  // namespace

RowSet dayOfBills(int count, int nullRow)
{
    RowSet rows({{QStringLiteral("tagihan"), DbValue::Kind::Decimal},
                 {QStringLiteral("idkamar"), DbValue::Kind::Text},
                 {QStringLiteral("lamainap"), DbValue::Kind::Integer},
                 {QStringLiteral("namatamu"), DbValue::Kind::Text},
                 {QStringLiteral("noktp"), DbValue::Kind::Text},
                 {QStringLiteral("no"), DbValue::Kind::Integer},
                 {QStringLiteral("kamar"), DbValue::Kind::Text},
                 {QStringLiteral("tarif"), DbValue::Kind::Decimal}});
    for (int i = 0; i < count; ++i) {
        const bool noRoom = i == nullRow;
        // Only tagihan, kamar and tarif pass through this; idkamar stays filled, as the code that
        // matches no room.
        const auto orNull = [noRoom](const QString &text) { return noRoom ? std::nullopt : std::optional(text); };
        // Values stand in the order of the columns above. Amounts are whole numbers with the
        // decimals appended as text: row 6 gives 400000 * 2, "800000.0000".
        rows.appendRow({orNull(QStringLiteral("%1.0000").arg(rateOf(i) * nightsOf(i))),
                        QStringLiteral("K%1").arg(i % 4), QString::number(nightsOf(i)),
                        QStringLiteral("Tamu %1").arg(i + 1),
                        QStringLiteral("3175%1").arg(i + 1, 6, 10, QLatin1Char(u'0')), QString::number(i + 1),
                        orNull(QStringLiteral("Kamar %1").arg(QChar(u'A' + i % 4))),
                        orNull(QStringLiteral("%1.0000").arg(rateOf(i)))});
    }
    return rows;
}

RowSet printedColumnsOfBills()
{
    return RowSet({{QStringLiteral("no"), DbValue::Kind::Integer},
                   {QStringLiteral("noktp"), DbValue::Kind::Text},
                   {QStringLiteral("namatamu"), DbValue::Kind::Text},
                   {QStringLiteral("kamar"), DbValue::Kind::Text},
                   {QStringLiteral("tarif"), DbValue::Kind::Decimal},
                   {QStringLiteral("lamainap"), DbValue::Kind::Integer},
                   {QStringLiteral("tagihan"), DbValue::Kind::Decimal}});
}
