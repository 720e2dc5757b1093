// The front desk's figures in one table: the room lookup per keystroke,
// "Tampil", the report to PDF and on screen, start-up and peak memory, each
// run several times and shown as medians beside what it is compared with.
// It seeds the local database "hotel" with bills on a day of its own
// (BenchDay) and removes them again.
//
// Usage: bench_frontdesk [--quick] [--only NAME,...] [--bills N,...] [--history-bills N] [--guest-bills N]
//   --quick  few runs, for a trial
//   --only   some of startup, lookup, list, opening, receipt, pdf, background, payment, close, memory, scale (for
//            a profiler),
//            and history, guests and month, which are not run unless named: they seed millions of bills;
//            shift (Laporan Shift of 2,000 payments), also only when named
//   --bills  other day sizes than 100,1000,32766
//   --history-bills  bills (and trail rows) under "Riwayat", 5,000,000 unless given
//   --guest-bills  stays among which "Cari Tamu" searches, 5,000,000 unless given
//   --day-actions-of DAY  (used by the scale measurement) the four actions on DAY, every sample printed
// Run it through scripts/bench, on the offscreen platform.
#include "benchday.h"
#include "measures.h"

#include "failure/failure.h"

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <exception>

namespace {

// The first line of a /proc file that starts with key, after the key.
QString procField(const QString &file, const QString &key)
{
    QFile proc(file);
    if (!proc.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray &line : proc.readAll().split('\n')) {
        if (line.startsWith(key.toLatin1()))
            return QString::fromLatin1(line.mid(key.size())).remove(u':').trimmed();
    }
    return {};
}

// What the figures were measured on; the load average tells whether other
// work shared the machine.
QString machine()
{
    return QStringLiteral("%1 cores (%2), %3 GiB; locale %4; load average %5")
        .arg(QThread::idealThreadCount())
        .arg(procField(QStringLiteral("/proc/cpuinfo"), QStringLiteral("model name")))
        .arg(procField(QStringLiteral("/proc/meminfo"), QStringLiteral("MemTotal")).split(u' ').value(0).toDouble()
                 / (1024 * 1024),
             0, 'f', 1)
        .arg(QLocale::system().name(), procField(QStringLiteral("/proc/loadavg"), {}).section(u' ', 0, 2));
}

}  // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QTextStream out(stdout);
    const QStringList arguments = application.arguments();
    const auto option = [&](const char *name, const QString &fallback) {
        const qsizetype at = arguments.indexOf(QLatin1String(name));
        return at > 0 ? arguments.value(at + 1) : fallback;
    };
    Runs runs;
    if (arguments.contains(QStringLiteral("--quick")))
        runs = Runs{.lookups = 200, .lists = 3, .reports = 1, .openings = 2, .startups = 3, .budgetMilliseconds = 0};
    if (const QString day = option("--day-actions-of", {}); !day.isEmpty()) {
        printDayActions(runs, QDate::fromString(day, Qt::ISODate));
        return 0;
    }
    const QStringList only
        = option("--only",
                 QStringLiteral("startup,lookup,list,opening,receipt,pdf,background,payment,close,memory,scale"))
              .split(u',');
    const auto wanted = [&](const char *name) { return only.contains(QLatin1String(name)); };
    std::vector<int> dayBills;
    for (const QString &size : option("--bills", QStringLiteral("100,1000,32766")).split(u','))
        dayBills.push_back(size.toInt());

    out << "at start: " << machine() << "\n" << Qt::flush;
    std::vector<BenchRow> table;
    try {
        BenchDay day;
        if (wanted("startup"))
            measureStartup(runs, table);
        if (wanted("lookup"))
            measureRoomLookup(runs, table);
        std::vector<double> listMedians;
        for (const int bills : dayBills) {
            if (!wanted("list") && !wanted("opening") && !wanted("receipt") && !wanted("pdf") && !wanted("background")
                && !wanted("close") && !wanted("memory") && !wanted("payment"))
                break;
            out << "seeding " << bills << " bills\n" << Qt::flush;
            day.seed(bills);
            if (wanted("list"))
                listMedians.push_back(measureDayList(runs, day, bills, table));
            if (wanted("opening"))
                measureReportOpening(runs, bills, table);
            if (wanted("receipt"))
                measureReceiptOpening(runs, bills, table);
            if (wanted("pdf"))
                measureReportPdf(runs, bills, table);
            if (wanted("background") && bills == dayBills.back())
                measureBackgroundExport(runs, bills, table);
            if (wanted("payment") && bills == dayBills.back())
                measurePayment(runs, day, bills, table);
            if (wanted("close") && bills == dayBills.back()) {
                measureCloseDay(runs, bills, table);
                measureClosedDayReads(runs, bills, table);
            }
        }
        // How "Tampil" grows: time per bill at each size, compared with the
        // second size; linear growth keeps it level.
        for (std::size_t size = 0; size < listMedians.size(); ++size) {
            const double perBill = listMedians[size] / dayBills[size];
            const bool compared = size >= 2;
            const double perBillBefore = listMedians[std::min<std::size_t>(size, 1)]
                                         / dayBills[std::min<std::size_t>(size, 1)];
            table.push_back(
                {QStringLiteral("Tampil time per bill"),
                 formatCount(dayBills[size]),
                 {},
                 formatDuration(perBill),
                 {},
                 compared
                     ? QStringLiteral("per bill at %1: %2").arg(formatCount(dayBills[1]), formatDuration(perBillBefore))
                     : QString(),
                 compared ? std::optional<double>(perBill / perBillBefore) : std::nullopt,
                 compared ? QStringLiteral("linear: <= 1.25x") : QString(),
                 compared ? std::optional<bool>(perBill / perBillBefore <= 1.25) : std::nullopt});
        }
        if (wanted("memory"))
            measurePeakMemory(dayBills.back(), table);
        if (wanted("scale"))
            measureScale(runs, table);
        if (wanted("month"))
            measureMonthOccupancy(runs, table);
        if (wanted("shift"))
            measureShiftPage(runs, table);
        if (wanted("history")) {
            out << "seeding the trail of many bills (minutes)\n" << Qt::flush;
            measureHistory(runs, day, option("--history-bills", QStringLiteral("5000000")).toInt(), table);
        }
        if (wanted("guests")) {
            out << "seeding the stays of many guests (minutes)\n" << Qt::flush;
            measureGuestSearch(runs, day, option("--guest-bills", QStringLiteral("5000000")).toInt(), table);
        }
    } catch (const Failure &failure) {
        std::fprintf(stderr, "bench_frontdesk: %s\n", qPrintable(failure.description()));
        return 1;
    } catch (const std::exception &failure) {
        std::fprintf(stderr, "bench_frontdesk: %s\n", failure.what());
        return 1;
    }
    out << "at end:   " << machine() << "\n\n" << markdownTable(table);
    return 0;
}
