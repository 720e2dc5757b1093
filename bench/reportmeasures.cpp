// The daily income report rendered to PDF, beside a bare QPdfWriter drawing
// the same strings at the same places.
#include "barereport.h"
#include "benchday.h"
#include "measures.h"

#include "bandreport/reportformat.h"
#include "bandreport/reportlayout.h"
#include "bandreport/reportrenderer.h"
#include "dailyreport/laporandataenvironment.h"
#include "dailyreport/laporanlayout.h"
#include "dailyreport/reportwindow.h"
#include "db/desk.h"
#include "ui/jobrunner.h"

#include <QEventLoop>
#include <QTimer>

#include <QLocale>
#include <QTemporaryDir>

#include <algorithm>
#include <optional>
#include <stdexcept>

// Reads one running timer after fetch, layout and export, so the three parts of a run add up
// exactly to its total. The bare side repeats the strings recorded from the first run's report,
// and the verdict compares the two medians.
void measureReportPdf(const Runs &runs, int bills, std::vector<BenchRow> &table)
{
    const ReportLayout &layout = laporanDataReportLayout();
    const QPageLayout paper = defaultReportPageLayout();
    const QString heading = reportDateHeading(BenchDay::date(), QLocale::system());
    QTemporaryDir folder;
    const QString reportFile = folder.filePath(QStringLiteral("report.pdf"));
    const QString bareFile = folder.filePath(QStringLiteral("bare.pdf"));

    // The report's procedure on a connection like the report's own, as its
    // worker runs it; the first fetch is not measured.
    Connection connection;
    openWindowConnection(connection);
    tagihanSelect(connection, BenchDay::date());

    Samples fetch, layOut, render, total, bare;
    int pages = 0;
    // Empty until the first run's report has been exported. drawBare dereferences it, so the first
    // run must have an even index, which puts its bare drawing after the recording.
    std::optional<RecordedReport> recorded;
    const auto drawBare = [&] {
        drawBarePdf(*recorded, bareFile, paper, layout.settings.title.toString(), layout.settings.name.toString());
    };
    for (RunCounter run(runs.reports, runs.budgetMilliseconds); run.more();) {
        // Every other run draws the bare baseline first, so that neither
        // side always follows the other.
        const bool bareFirst = run.index() % 2 == 1;
        if (bareFirst)
            bare.time(drawBare);
        // Started after a bare drawing that goes first, so that drawing never counts towards the
        // report.
        QElapsedTimer timer;
        timer.start();
        RowSet rows = tagihanSelect(connection, BenchDay::date());
        const qint64 fetched = timer.nsecsElapsed();
        // The rows are moved, not copied, and the fetch reading is already taken, so building the
        // renderer counts as layout.
        ReportRenderer report(layout, std::move(rows));
        report.setCaption(u"HeaderSection", u"TanggalLabel", heading);
        pages = report.paginate(paperSizeTwips(paper).height()).pageCount();
        const qint64 laidOut = timer.nsecsElapsed();
        exportReportToPdf(report, reportFile, paper);
        const qint64 rendered = timer.nsecsElapsed();
        // The readings are cumulative. With 2 ms, 5 ms and 30 ms on the timer, fetch gets 2,
        // layout 3, rendering 25 and the total 30.
        fetch.add(fetched);
        layOut.add(laidOut - fetched);
        render.add(rendered - laidOut);
        total.add(rendered);

        // Recorded once, after the last reading, so its cost falls into none of the samples.
        if (!recorded)
            recorded = recordReport(report, paper);
        if (!bareFirst)
            bare.time(drawBare);
    }

    const QString count = formatCount(bills);
    const QString n = QString::number(total.count());
    const double ratio = total.median() / bare.median();
    table.push_back({QStringLiteral("Report to PDF: fetch, lay out, render every page (%1 pages)").arg(pages),
                     count,
                     n,
                     formatDuration(total.median()),
                     {},
                     QStringLiteral("bare QPdfWriter, same %1 strings %2")
                         .arg(formatCount(qint64(recorded->strokeCount())), formatDuration(bare.median())),
                     ratio,
                     QStringLiteral("<= 1.2x"),
                     ratio <= 1.2});
    // Adds a row with no baseline, ratio or verdict. Each part has its own median, possibly from
    // different runs, so the printed parts need not add up to the printed total.
    const auto part = [&](const QString &what, const Samples &samples) {
        table.push_back({what, count, n, formatDuration(samples.median()), {}, {}, std::nullopt, {}, std::nullopt});
    };
    part(QStringLiteral("  of which fetch (tagihan_select, own connection)"), fetch);
    part(QStringLiteral("  of which lay out (bind, format, count pages)"), layOut);
    part(QStringLiteral("  of which render to PDF"), render);
    table.push_back({QStringLiteral("  report time per page"),
                     count,
                     n,
                     formatDuration(total.median() / pages),
                     {},
                     QStringLiteral("bare per page %1").arg(formatDuration(bare.median() / pages)),
                     std::nullopt,
                     {},
                     std::nullopt});
}

// Times the window's own PDF export from the call until its job reports the end, then the same
// export called directly on this thread. A ticker on this thread records how long the window could
// not handle events meanwhile.
void measureBackgroundExport(const Runs &runs, int bills, std::vector<BenchRow> &table)
{
    const ReportLayout &layout = laporanDataReportLayout();
    const QPageLayout paper = defaultReportPageLayout();
    const QString heading = reportDateHeading(BenchDay::date(), QLocale::system());
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("report.pdf"));
    Connection connection;
    openWindowConnection(connection);
    // Kept and passed to both the renderer and the window, so the two exports work on the same
    // rows under the same heading.
    const RowSet rows = tagihanSelect(connection, BenchDay::date());
    ReportRenderer report(layout, rows);
    report.setCaption(u"HeaderSection", u"TanggalLabel", heading);
    const int pages = report.paginate(paperSizeTwips(paper).height()).pageCount();
    // No data environment: nothing is sealed, the export alone is measured.
    ReportWindow window(layout);
    window.setReport(rows, heading);
    window.show();

    // An event every 10 ms on the window's thread: how late the worst came.
    constexpr qint64 TickNanoseconds = 10'000'000;
    QTimer ticker;
    // Qt's default coarse timer may be 5% off its interval, which would show up here as lateness.
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(10);
    QElapsedTimer sinceTick;
    qint64 worstLateness = 0;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        // A tick that comes 37 ms after the one before is 27 ms late. An early tick gives a
        // negative value, which the maximum leaves out because the worst starts at 0.
        worstLateness = std::max(worstLateness, sinceTick.nsecsElapsed() - TickNanoseconds);
        sinceTick.restart();
    });
    QEventLoop untilDone;
    WorkOutcome outcome = WorkOutcome::Cancelled;
    // With untilDone as the context object the handler runs on this thread. It stores the outcome
    // before it quits the loop, so the check after exec reads the result of the current run.
    QObject::connect(window.outputs().jobs(), &JobRunner::finished, &untilDone, [&](WorkOutcome ended) {
        outcome = ended;
        untilDone.quit();
    });

    Samples background, lateness, onThisThread;
    for (RunCounter run(runs.reports, runs.budgetMilliseconds); run.more();) {
        worstLateness = 0;
        background.time([&] {
            // Started before the export is requested, so time the request itself spends on this
            // thread counts towards the first tick's lateness.
            sinceTick.start();
            ticker.start();
            window.exportShownDayTo(ReportWindow::FileKind::Pdf, file);
            // The finished signal has to arrive while this loop runs, because a quit before exec
            // is lost.
            untilDone.exec();
            ticker.stop();
        });
        // An export that stopped early would give a short time that looks like a good one, so the
        // measurement ends here instead.
        if (outcome != WorkOutcome::Done)
            throw std::runtime_error("the background export did not complete");
        lateness.add(worstLateness);
        onThisThread.time([&] { exportReportToPdf(report, file, paper); });
    }

    const QString count = formatCount(bills);
    const QString n = QString::number(background.count());
    const double ratio = background.median() / onThisThread.median();
    table.push_back(
        {QStringLiteral("PDF export in the background (%1 pages): start to file complete").arg(pages),
         count,
         n,
         formatDuration(background.median()),
         {},
         QStringLiteral("the same export on the window's thread %1").arg(formatDuration(onThisThread.median())),
         ratio,
         QStringLiteral("<= 1.1x"),
         ratio <= 1.1});
    // The row prints the median and the largest lateness, while the verdict reads the 99th
    // percentile against 50e6 ns, which is 50 ms.
    table.push_back({QStringLiteral("  the window thread's worst lateness meanwhile (an event every 10 ms)"), count, n,
                     formatDuration(lateness.median()),
                     formatDuration(double(*std::max_element(lateness.values().begin(), lateness.values().end()))),
                     QStringLiteral("on the window's thread it waited a page at a time: %1 per page")
                         .arg(formatDuration(onThisThread.median() / pages)),
                     std::nullopt, QStringLiteral("< 50 ms"), lateness.p99() < 50e6});
}
