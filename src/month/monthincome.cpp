/*
 * Reads a month's income per check-out day in one grouped statement and lays the rows over a
 * vector prepared with one entry per calendar day, so a day the database has no row for stays at
 * zero bills and a zero amount. The entries are in date order, index 0 being the first of the
 * month. The sum and the busiest-day search work on that vector alone, without the database.
 */
#include "month/monthincome.h"

#include "db/connection.h"

namespace {

// A closed day's total is its close's (the sum of the amounts the close
// kept; hariditutup names the close), an open day's the rooms' rates now
// times the nights.
const QString SelectMonthIncome = QStringLiteral(
    "select hari.tanggalcekout, hari.jumlah, if(tutup.idtutuphari is null, hari.total, tutup.total) as total\r\n"
    "from (select tanggalcekout, count(*) as jumlah, sum(tarif * lamainap) as total\r\n"
    "      from bill\r\n"
    "         left join kamar on kamar.idkamar = bill.idkamar\r\n"
    "      where tanggalcekout between ? and ?\r\n"
    "      group by tanggalcekout) hari\r\n"
    "   left join hariditutup ditutup on ditutup.tanggalcekout = hari.tanggalcekout\r\n"
    "   left join tutuphari tutup on tutup.idtutuphari = ditutup.idtutuphari\r\n"
    "order by hari.tanggalcekout");

}  // namespace

std::vector<DayIncome> monthIncome(Connection &connection, int year, int month)
{
    // Year and month must name a real month: an invalid date has 0 days, and days.back() below
    // needs at least one entry.
    const QDate first(year, month, 1);
    std::vector<DayIncome> days(std::size_t(first.daysInMonth()));
    for (std::size_t i = 0; i < days.size(); ++i)
        days[i].day = first.addDays(qint64(i));
    // Both dates are inside the range, since SQL's between includes its bounds, so the month's
    // last day counts.
    ResultSet rows = connection.query(SelectMonthIncome,
                                      {first.toString(Qt::ISODate), days.back().day.toString(Qt::ISODate)});
    while (rows.next()) {
        const QDate day = QDate::fromString(rows.value(u"tanggalcekout").text.value_or(QString()), Qt::ISODate);
        // This check has to come before the index below: a day outside the month would point
        // outside the vector.
        if (!day.isValid() || day < first || day > days.back().day)
            continue;
        // The 14th is 13 days after the first and so lands at index 13.
        DayIncome &income = days[std::size_t(first.daysTo(day))];
        income.bills = rows.value(u"jumlah").text.value_or(QStringLiteral("0")).toLongLong();
        const DbValue total = rows.value(u"total");
        // The sum is Null when none of the day's bills has an amount; the day then keeps its zero
        // total but still its count of bills.
        if (!total.isNull())
            income.total = Amount::fromDecimalText(*total.text);
    }
    return days;
}

Amount monthTotal(const std::vector<DayIncome> &days)
{
    Amount total;
    for (const DayIncome &day : days)
        total += day.total;
    return total;
}

std::optional<DayIncome> busiestDay(const std::vector<DayIncome> &days)
{
    std::optional<DayIncome> busiest;
    for (const DayIncome &day : days) {
        // Only a strictly better day replaces the one held, so of two days with 5 bills and the
        // same income the earlier stays.
        if (day.bills > 0
            && (!busiest || day.bills > busiest->bills || (day.bills == busiest->bills && day.total > busiest->total)))
            busiest = day;
    }
    return busiest;
}
