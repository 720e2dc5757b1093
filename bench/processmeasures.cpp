// Measurements of bench_startup as a process of its own: the program's
// start-up, and the peak memory of a clerk's day with its report open.
#include "benchclock.h"
#include "benchday.h"
#include "measures.h"

#include <QCoreApplication>
#include <QHash>
#include <QProcess>

#include <stdexcept>

namespace {

struct ProbeRun
{
    QHash<QByteArray, qint64> figures;  // bench_startup's "name value" lines
    qint64 wall = 0;                    // nanoseconds from start to exit
};

// Starts bench_startup, blocks until it ends and collects the figures it prints. A crash, an exit
// code other than 0 or more than 120 seconds throws, so a failed run leaves no samples.
ProbeRun runProbe(const QStringList &arguments)
{
    QProcess probe;
    // Setting an environment replaces the inherited one whole, so it starts as a copy of this
    // process's own.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const qint64 started = monotonicNanoseconds();
    // Hands the child the moment just before its start, which it could not find out by itself.
    environment.insert(QStringLiteral("BENCH_SPAWN_NS"), QString::number(started));
    probe.setProcessEnvironment(environment);
    probe.start(QCoreApplication::applicationDirPath() + QStringLiteral("/bench_startup"), arguments);
    const bool finished = probe.waitForFinished(120000);
    ProbeRun run;
    // Taken before the output is read and parsed, so that this work is not part of the wall time.
    run.wall = monotonicNanoseconds() - started;
    if (!finished || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
        throw std::runtime_error("bench_startup failed: " + probe.readAllStandardError().toStdString());
    // Only lines of two words split by one space count; the empty piece after the last newline is
    // passed over. A name that was not printed later reads as 0.
    for (const QByteArray &line : probe.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() == 2)
            run.figures.insert(parts[0], parts[1].toLongLong());
    }
    return run;
}

}  // namespace

void measureStartup(const Runs &runs, std::vector<BenchRow> &table)
{
    Samples atMain, application, shown, painted, wall;
    // Each run is a new process, so nothing held in memory by one start-up helps the next.
    for (int run = 0; run < runs.startups; ++run) {
        const ProbeRun probe = runProbe({});
        atMain.add(probe.figures.value("main"));
        application.add(probe.figures.value("application"));
        shown.add(probe.figures.value("shown"));
        painted.add(probe.figures.value("painted"));
        wall.add(probe.wall);
    }
    // Serves all the rows below, as each run adds one sample to every series.
    const QString n = QString::number(shown.count());
    table.push_back({QStringLiteral("Start-up: process start to window shown, connection open"),
                     {},
                     n,
                     formatDuration(shown.median()),
                     {},
                     {},
                     std::nullopt,
                     QStringLiteral("< 300 ms"),
                     shown.median() < 300e6});
    // The parts from process start overlap, since each counts from that same moment; they are not
    // to be added up.
    const auto part = [&](const QString &what, const Samples &samples) {
        table.push_back({what, {}, n, formatDuration(samples.median()), {}, {}, std::nullopt, {}, std::nullopt});
    };
    part(QStringLiteral("  of which process start to main()"), atMain);
    part(QStringLiteral("  of which process start to QApplication made"), application);
    part(QStringLiteral("  process start to first paint of the window"), painted);
    part(QStringLiteral("  QProcess wall time, start to exit"), wall);
}

void measurePeakMemory(int bills, std::vector<BenchRow> &table)
{
    // Peaks are high-water marks, which do not fall again within a process, so the report's figure
    // covers the listing before it.
    Samples shown, listed, report;  // KiB, not nanoseconds
    for (int run = 0; run < 3; ++run) {
        const ProbeRun probe = runProbe({QStringLiteral("--list-and-report"), BenchDay::date().toString(Qt::ISODate)});
        shown.add(probe.figures.value("peak_kib_shown"));
        listed.add(probe.figures.value("peak_kib_listed"));
        report.add(probe.figures.value("peak_kib_report"));
    }
    // Turns KiB into decimal megabytes: 78125 KiB is 80,000,000 bytes, shown as 80.0 MB. The
    // verdict below uses the same conversion, so exactly that much already misses the target.
    const auto megabytes = [](double kib) { return QStringLiteral("%1 MB").arg(kib * 1024 / 1e6, 0, 'f', 1); };
    const QString n = QString::number(report.count());
    table.push_back(
        {QStringLiteral("Peak memory (VmHWM): bills listed and their report open"),
         formatCount(bills),
         n,
         megabytes(report.median()),
         {},
         QStringLiteral("window only %1; listed %2").arg(megabytes(shown.median()), megabytes(listed.median())),
         std::nullopt,
         QStringLiteral("< 80 MB"),
         report.median() * 1024 < 80e6});
}
