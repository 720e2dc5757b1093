// The clerk's actions on a normal day among ten years of bills, beside the
// same day alone in the table, and the plans the server picks for the
// program's statements.
#include "benchday.h"
#include "measures.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTextStream>

#include <stdexcept>

namespace {

// The program's reads, with a day and a key written in, for EXPLAIN: the day
// list, one bill, one room, the report's select (tagihan_select's body) and
// the month at a glance.
QStringList explainedStatements(QDate day)
{
    const QString date = day.toString(Qt::ISODate);
    const QString month = QDate(day.year(), day.month(), 1).toString(Qt::ISODate);
    // For 2024-02-17 this gives 2024-02-29 and the line above 2024-02-01; "between" takes in both
    // ends, so the month is read whole.
    const QString monthEnd = QDate(day.year(), day.month(), day.daysInMonth()).toString(Qt::ISODate);
    return {
        QStringLiteral("select tanggalcekout, noktp, namatamu, kamar, tarif, lamainap, tarif * lamainap as tagihan"
                       " from bill left join kamar on kamar.idkamar = bill.idkamar where tanggalcekout = '%1'")
            .arg(date),
        QStringLiteral("select tanggalcekout, noktp, namatamu, bill.idkamar, kamar, tarif, lamainap,"
                       " tarif * lamainap as tagihan from bill left join kamar on kamar.idkamar = bill.idkamar"
                       " where noktp = '9800000000001996' and tanggalcekout = '%1'")
            .arg(date),
        QStringLiteral("select kamar, tarif from kamar where idkamar = '101'"),
        QStringLiteral("select row_number() over (order by bill.noktp) as no, bill.noktp, bill.namatamu, kamar.kamar,"
                       " kamar.tarif, bill.lamainap, kamar.tarif * bill.lamainap as tagihan from bill"
                       " left join kamar on kamar.idkamar = bill.idkamar where bill.tanggalcekout = '%1'"
                       " order by bill.noktp")
            .arg(date),
        QStringLiteral("select tanggalcekout, count(*) as jumlah, sum(tarif * lamainap) as total from bill"
                       " left join kamar on kamar.idkamar = bill.idkamar where tanggalcekout between '%1' and '%2'"
                       " group by tanggalcekout order by tanggalcekout")
            .arg(month, monthEnd),
    };
}

// The four actions in a bench_frontdesk of their own, which prints them.
DayActions measureDayActionsInOwnProcess(QDate day)
{
    // The child must print lines in the form printDayActions writes, since they are parsed below.
    QStringList arguments{QStringLiteral("--day-actions-of"), day.toString(Qt::ISODate)};
    // The child gets only the arguments listed here, so "--quick" has to be handed on or its runs
    // would not follow the parent's.
    if (QCoreApplication::arguments().contains(QStringLiteral("--quick")))
        arguments << QStringLiteral("--quick");
    QProcess bench;
    // The child's messages go straight to this process's error stream, while its standard output
    // stays captured for the figures.
    bench.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    bench.start(QCoreApplication::applicationFilePath(), arguments);
    // Waits up to 15 minutes. A child that did not start, ran out of time, crashed or returned a
    // code other than 0 ends the measurement with the exception.
    if (!bench.waitForFinished(900000) || bench.exitStatus() != QProcess::NormalExit || bench.exitCode() != 0)
        throw std::runtime_error("the day's actions could not be measured in a process of their own");
    DayActions actions;
    // The piece after the last line break is empty; splitting it still yields one empty field, so
    // fields[0] exists for it too.
    for (const QByteArray &line : bench.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        // A line that starts with another word gets a null pointer, and the loop below then passes
        // over it.
        Samples *samples = fields[0] == "tampil"   ? &actions.tampil
                           : fields[0] == "lookup" ? &actions.lookup
                           : fields[0] == "load"   ? &actions.load
                           : fields[0] == "report" ? &actions.report
                                                   : nullptr;
        // Field 0 is the name: "tampil 1200 1500" adds 1200 and 1500 to actions.tampil.
        for (qsizetype field = 1; samples && field < fields.size(); ++field)
            samples->add(fields[field].toLongLong());
    }
    // A child can exit with 0 and still print nothing usable; this stops before measureScale
    // divides by medians of no samples.
    if (actions.tampil.count() == 0 || actions.report.count() == 0)
        throw std::runtime_error("the day's actions printed no figures");
    return actions;
}

}  // namespace

// The child's side of measureDayActionsInOwnProcess: one line per action, its name and then its
// samples, separated by spaces. The day's bills have to be in the table already, as measureScale
// seeds them before it starts the child.
void printDayActions(const Runs &runs, QDate day)
{
    const DayActions actions = measureDayActions(runs, day, BenchYears::measuredDayBills());
    QTextStream out(stdout);
    // These names are the words the reader compares with; one changed here alone would be skipped
    // there as unknown.
    const std::pair<const char *, const Samples *> lines[] = {
        {"tampil", &actions.tampil}, {"lookup", &actions.lookup}, {"load", &actions.load}, {"report", &actions.report}};
    for (const auto &[name, samples] : lines) {
        out << name;
        // Each sample is written rather than a summary, because the parent works out the median
        // and p99 itself.
        for (const qint64 value : samples->values())
            out << ' ' << value;
        out << '\n';
    }
}

// Measures the same day twice with the same child command, so that what differs is the table:
// first the day's bills alone, then with the other days added. The month and the plans follow on
// the full table.
void measureScale(const Runs &runs, std::vector<BenchRow> &table)
{
    QTextStream out(stdout);
    BenchYears years;
    const QDate day = BenchYears::measuredDay();
    const int bills = BenchYears::measuredDayBills();
    out << "seeding " << formatCount(bills) << " bills on " << day.toString(Qt::ISODate) << "\n" << Qt::flush;
    years.seedMeasuredDay();
    // Has to come before seedOtherDays, as it is the baseline each ratio divides by.
    const DayActions alone = measureDayActionsInOwnProcess(day);
    out << "seeding " << formatCount(BenchYears::Bills) << " bills from "
        << BenchYears::firstDay().toString(Qt::ISODate) << " to " << BenchYears::lastDay().toString(Qt::ISODate) << "\n"
        << Qt::flush;
    years.seedOtherDays();
    const DayActions among = measureDayActionsInOwnProcess(day);
    qint64 monthBills = 0;
    // Runs in this process, and fills monthBills with the sum of the month's daily bill counts.
    const Samples month = measureMonthWindow(runs, day, monthBills);
    out << "\nEXPLAIN with " << formatCount(BenchYears::Bills) << " bills in the table:\n";
    // Asked only now because the server's choice of plan depends on how many rows the table holds.
    for (const QString &statement : explainedStatements(day))
        out << statement << "\n" << years.explain(statement) << "\n";
    out << Qt::flush;

    const QString size = formatCount(bills);
    const auto row = [&](const QString &action, const Samples &big, const Samples &small) {
        // A median of 12 ms against 10 ms gives 1.2 and still meets the target; 13 ms gives 1.3
        // and misses it.
        const double ratio = big.median() / small.median();
        table.push_back({QStringLiteral("With 5,000,000 bills: %1").arg(action), size, formatCount(qint64(big.count())),
                         formatDuration(big.median()), formatDuration(big.p99()),
                         QStringLiteral("the day alone in the table %1").arg(formatDuration(small.median())), ratio,
                         QStringLiteral("<= 1.2x"), ratio <= 1.2});
    };
    // The full table's samples go first and the lone day's second; swapped, a slowdown would show
    // as a ratio below 1.
    row(QStringLiteral("Tampil of the day"), among.tampil, alone.tampil);
    row(QStringLiteral("room lookup per keystroke"), among.lookup, alone.lookup);
    row(QStringLiteral("loading one listed bill (click)"), among.load, alone.load);
    row(QStringLiteral("Laporan of the day to first page, window open"), among.report, alone.report);
    // In nanoseconds, as the samples are: 200e6 is 200 ms, and a median of exactly that misses the
    // target.
    const double monthTarget = 200e6;
    table.push_back({QStringLiteral("With 5,000,000 bills: Bulanan of the day's month (statement, chart, table)"),
                     formatCount(monthBills), formatCount(qint64(month.count())), formatDuration(month.median()),
                     formatDuration(month.p99()), QString(), std::nullopt, QStringLiteral("< 200 ms"),
                     month.median() < monthTarget});
    // Comes last, so nothing it does to the table can reach the figures taken above.
    measureSaveAmongClosedYears(runs, table);
}
