// "Bulanan" among ten years of bills: the month's window as it shows each
// night's occupancy, and what the nights' read adds to the month's reads,
// with the month's days open and then closed (their bills' amounts kept);
// "Rekap Pajak Bulanan" of the same month beside it, under a tax setting
// changed in mid-month.
#include "benchday.h"
#include "measures.h"

#include "close/closestatements.h"
#include "db/connection.h"
#include "db/desk.h"
#include "dbworker/databaseworker.h"
#include "month/monthincome.h"
#include "month/monthtaxwindow.h"
#include "month/monthwindow.h"
#include "stays/staystatements.h"
#include "tax/daytax.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

Samples measureMonthWindow(const Runs &runs, QDate day, qint64 &monthBills)
{
    MonthWindow month;
    month.show();
    const auto *worker = month.findChild<DatabaseWorker *>(QStringLiteral("BulananWorker"));
    const auto showMonth = [&] {
        month.showMonth(day);
        while (worker->isBusy())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        month.repaint();
    };
    showMonth();
    Samples samples;
    for (RunCounter run(runs.openings, runs.budgetMilliseconds); run.more();)
        samples.time(showMonth);
    monthBills = 0;
    for (const DayIncome &income : month.days())
        monthBills += income.bills;
    return samples;
}

Samples measureMonthTaxWindow(const Runs &runs, QDate day)
{
    MonthTaxWindow tax;
    tax.show();
    const auto *worker = tax.findChild<DatabaseWorker *>(QStringLiteral("RekapPajakWorker"));
    const auto showMonth = [&] {
        tax.showMonth(day);
        while (worker->isBusy())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        tax.repaint();
    };
    showMonth();
    Samples samples;
    for (RunCounter run(runs.openings, runs.budgetMilliseconds); run.more();)
        samples.time(showMonth);
    return samples;
}

namespace {

// Two tax settings for the measured month, inclusive rates from its first
// day and exclusive ones from its 16th, taken away again (only the
// administrator can, past the trigger that keeps them) when done.
class BenchTaxSettings
{
public:
    explicit BenchTaxSettings(QDate day)
        : m_before(administerHotel(QStringLiteral("select coalesce(max(idpajakhotel), 0) from pajakhotel"),
                                   {QStringLiteral("-N")})
                       .trimmed())
    {
        const QDate first(day.year(), day.month(), 1);
        administerHotel(QStringLiteral("call pajak_atur('%1', '10', '10', 'termasuk'); "
                                       "call pajak_atur('%2', '10', '5', 'tidak')")
                            .arg(first.toString(Qt::ISODate), first.addDays(15).toString(Qt::ISODate)));
    }
    ~BenchTaxSettings()
    {
        administerHotel(QStringLiteral("drop trigger if exists pajakhotel_tetap_delete; "
                                       "delete from pajakhotel where idpajakhotel > %1;\n"
                                       "source %2/sql/pajak.sql")
                            .arg(m_before, QLatin1String(FRONTDESK_SOURCE_DIR)));
    }
    BenchTaxSettings(const BenchTaxSettings &) = delete;
    BenchTaxSettings &operator=(const BenchTaxSettings &) = delete;

private:
    QString m_before;  // the largest setting's number before the bench's
};

// The rows of one state of the month's days ("open", "closed").
void measureMonthState(const Runs &runs, const QString &state, std::vector<BenchRow> &table)
{
    const QDate day = BenchYears::measuredDay();
    const QDate first(day.year(), day.month(), 1);
    const QDate last = first.addMonths(1).addDays(-1);
    qint64 monthBills = 0;
    const Samples window = measureMonthWindow(runs, day, monthBills);

    // The window's reads on a connection of the bench's own, the month as
    // it was read before and the nights, taking turns going first.
    Connection connection;
    openWindowConnection(connection);
    Samples before;
    Samples nights;
    const auto readBefore = [&] {
        monthIncome(connection, first.year(), first.month());
        closedDays(connection, first, last);
    };
    const auto readNights = [&] { nightsOccupancy(connection, first, last); };
    for (RunCounter run(runs.openings, runs.budgetMilliseconds); run.more();) {
        if (run.index() % 2 == 0) {
            before.time(readBefore);
            nights.time(readNights);
        } else {
            nights.time(readNights);
            before.time(readBefore);
        }
    }
    Samples withNights;
    for (std::size_t i = 0; i < before.count(); ++i)
        withNights.add(before.values()[i] + nights.values()[i]);

    const QString bills = formatCount(monthBills);
    const QString days = QStringLiteral("the month's other days %1").arg(state);
    table.push_back({QStringLiteral("With 5,000,000 bills: Bulanan with each night's occupancy (statements, chart, "
                                    "table), %1")
                         .arg(days),
                     bills, formatCount(qint64(window.count())), formatDuration(window.median()),
                     formatDuration(window.p99()),
                     QStringLiteral("the month's reads without the nights %1").arg(formatDuration(before.median())),
                     window.median() / before.median(), QStringLiteral("< 200 ms"), window.median() < 200e6});
    table.push_back({QStringLiteral("  the month's reads with the nights (income, closed days, nightsOccupancy)"),
                     bills, formatCount(qint64(withNights.count())), formatDuration(withNights.median()),
                     formatDuration(withNights.p99()),
                     QStringLiteral("without the nights %1").arg(formatDuration(before.median())),
                     withNights.median() / before.median(), QString(), std::nullopt});
    table.push_back({QStringLiteral("  of which the nights' read alone (nightsOccupancy)"), bills,
                     formatCount(qint64(nights.count())), formatDuration(nights.median()), formatDuration(nights.p99()),
                     QString(), std::nullopt, QString(), std::nullopt});

    const Samples tax = measureMonthTaxWindow(runs, day);
    Samples split;
    for (RunCounter run(runs.openings, runs.budgetMilliseconds); run.more();)
        split.time([&] { daysTax(connection, first, last); });
    table.push_back({QStringLiteral("With 5,000,000 bills: Rekap Pajak Bulanan (settings, the days' amounts split, "
                                    "table), %1")
                         .arg(days),
                     bills, formatCount(qint64(tax.count())), formatDuration(tax.median()), formatDuration(tax.p99()),
                     QStringLiteral("Bulanan of the same month %1").arg(formatDuration(window.median())),
                     tax.median() / window.median(), QStringLiteral("< 300 ms"), tax.median() < 300e6});
    table.push_back({QStringLiteral("  of which the days' split read alone (daysTax)"), bills,
                     formatCount(qint64(split.count())), formatDuration(split.median()), formatDuration(split.p99()),
                     QString(), std::nullopt, QString(), std::nullopt});
}

}  // namespace

void measureMonthOccupancy(const Runs &runs, std::vector<BenchRow> &table)
{
    QTextStream out(stdout);
    BenchYears years;
    out << "seeding " << formatCount(BenchYears::Bills) << " bills from "
        << BenchYears::firstDay().toString(Qt::ISODate) << " to " << BenchYears::lastDay().toString(Qt::ISODate) << "\n"
        << Qt::flush;
    years.seedMeasuredDay();
    years.seedOtherDays();
    const BenchTaxSettings settings(BenchYears::measuredDay());
    measureMonthState(runs, QStringLiteral("open"), table);

    // Closed by the server's own close, which keeps each bill's amount; the
    // measured day stays open, as a hotel's current day does.
    const QDate day = BenchYears::measuredDay();
    QStringList closes;
    for (QDate close(day.year(), day.month(), 1); close.month() == day.month(); close = close.addDays(1)) {
        if (close != day)
            closes << QStringLiteral("call tutuphari_tutup('%1', null)").arg(close.toString(Qt::ISODate));
    }
    out << "closing " << closes.size() << " days of the month\n" << Qt::flush;
    administerHotel(closes.join(QStringLiteral("; ")));
    measureMonthState(runs, QStringLiteral("closed"), table);
}
