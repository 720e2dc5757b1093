#include "tax/daytax.h"

#include "db/connection.h"
#include "failure/failure.h"
#include "tax/taxsettings.h"

namespace {

// The days' bills as groups of alike amounts, with how many they are: a
// bill's split depends on its amount and its day's rates alone, so a group
// splits as one bill times its count. Open days by the rooms' rates now
// (the report's), closed days as their close kept them (hariditutup names
// the close), and the closed days without bills. Bound: from, to, three
// times.
const QString SelectDayAmounts = QStringLiteral(
    "select bill.tanggalcekout, kamar.tarif * bill.lamainap as tagihan, count(*) as jumlah, 0 as ditutup "
    "from bill left join kamar on kamar.idkamar = bill.idkamar "
    "where bill.tanggalcekout between ? and ? "
    "and not exists (select 1 from hariditutup where hariditutup.tanggalcekout = bill.tanggalcekout) "
    "group by bill.tanggalcekout, tagihan "
    "union all select disimpan.tanggalcekout, disimpan.tagihan, count(*), 1 "
    "from hariditutup join tagihanditutup disimpan on disimpan.idtutuphari = hariditutup.idtutuphari "
    "where hariditutup.tanggalcekout between ? and ? "
    "group by disimpan.tanggalcekout, disimpan.tagihan "
    "union all select tanggalcekout, null, 0, 1 from hariditutup where tanggalcekout between ? and ?");

}  // namespace

std::vector<DayTax> daysTax(Connection &connection, QDate from, QDate to)
{
    const std::vector<TaxSetting> settings = taxSettings(connection);
    std::vector<DayTax> days(std::size_t(std::max<qint64>(from.daysTo(to) + 1, 0)));
    for (std::size_t i = 0; i < days.size(); ++i) {
        days[i].day = from.addDays(qint64(i));
        const TaxSetting *setting = settingOn(settings, days[i].day);
        days[i].rated = setting != nullptr;
        days[i].rates = setting ? setting->rates : TaxRates{};
    }
    const QString first = from.toString(Qt::ISODate);
    const QString last = to.toString(Qt::ISODate);
    ResultSet rows = connection.query(SelectDayAmounts, {first, last, first, last, first, last});
    while (rows.next()) {
        const QDate day = QDate::fromString(rows.value(u"tanggalcekout").text.value_or(QString()), Qt::ISODate);
        if (!day.isValid() || day < from || day > to)
            continue;
        DayTax &tax = days[std::size_t(from.daysTo(day))];
        bool counted = false;
        const qint64 count = rows.value(u"jumlah").text.value_or(QString()).toLongLong(&counted);
        if (!counted)
            throw Failure::typeMismatch();
        tax.bills += count;
        tax.closed = tax.closed || rows.value(u"ditutup").text == u"1";
        const DbValue amount = rows.value(u"tagihan");
        if (amount.isNull())
            continue;
        const Amount each = Amount::fromDecimalText(*amount.text);
        tax.income += each * Amount::fromUnits(count);
        tax.split += splitAmount(each, tax.rates).times(count);
    }
    return days;
}

DayTax addedUp(const std::vector<DayTax> &days)
{
    DayTax total;
    for (const DayTax &day : days) {
        total.bills += day.bills;
        total.income += day.income;
        total.split += day.split;
    }
    return total;
}
