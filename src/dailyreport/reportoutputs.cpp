/*
 * Prints and exports the report in background jobs and keeps a seal of what was put out for a day.
 * A job takes its report, day and file name by value at the start, and the worker leaves what it
 * printed in a shared holder that the finishing step reads and passes on to be sealed. Sealing
 * runs on a database worker and, when the day shown was among those sealed, reads its latest seal
 * back to renew the notice. Showing a report starts a comparison with the last seal, and a counter
 * drops the answers that come too late.
 */
#include "dailyreport/reportoutputs.h"

#include "close/closestatements.h"

#include "bandreport/reportrenderer.h"
#include "dailyreport/laporandataenvironment.h"
#include "db/connection.h"
#include "db/desk.h"
#include "dbworker/databaseworker.h"
#include "export/reportexport.h"
#include "failure/failure.h"
#include "stays/staystatements.h"
#include "ui/failuremessage.h"
#include "ui/jobrunner.h"
#include "ui/language.h"

#include <QPrinter>
#include <QWidget>

#include <algorithm>

namespace {

QStringView sealWayOf(ReportOutputs::FileKind kind)
{
    switch (kind) {
    case ReportOutputs::FileKind::Pdf: return SealWay::Pdf;
    case ReportOutputs::FileKind::Xlsx: return SealWay::Xlsx;
    case ReportOutputs::FileKind::Csv: return SealWay::Csv;
    }
    return {};
}

// nights, taxDays: the workbook's sheets of nights and of tax, none when empty.
WorkOutcome writeDays(ReportOutputs::FileKind kind, const ReportLayout &layout, const std::vector<ReportDay> &days,
                      const QString &fileName, const WorkProgress &progress,
                      const std::vector<NightOccupancy> &nights = {}, const std::vector<DayTax> &taxDays = {})
{
    // Whatever is not XLSX is written as CSV, so both callers sort PDF out before they come here.
    // Nights and tax days reach the XLSX writer alone.
    return kind == ReportOutputs::FileKind::Xlsx ? exportDaysToXlsx(layout, days, fileName, progress, nights, taxDays)
                                                 : exportDaysToCsv(layout, days, fileName, progress);
}

}  // namespace

QString ReportOutputs::kindName(FileKind kind)
{
    return sealWayOf(kind).toString();
}

// What the comparison hands back.
struct SealCheck
{
    PrintedDay printed;
    std::optional<Seal> latest;
};

ReportOutputs::ReportOutputs(const ReportLayout &layout, QWidget *window)
    : QObject(window)
    , m_layout(layout)
    , m_window(window)
    , m_jobs(new JobRunner(window))
{}

ReportOutputs::~ReportOutputs() = default;

void ReportOutputs::setDataEnvironment(LaporanDataEnvironment *environment)
{
    m_environment = environment;
}

void ReportOutputs::setShown(std::shared_ptr<const ReportRenderer> report, QDate day)
{
    m_shown = std::move(report);
    m_day = day;
    // The old figures and notice go before the comparison starts, so that nothing about the
    // earlier report stands over the new one while the worker is busy.
    m_printed.reset();
    emit noticeChanged({});
    checkSeal();
}

void ReportOutputs::checkSeal()
{
    // An earlier report's comparison may still be under way; its answer is
    // no longer heard.
    const int check = ++m_sealChecksAsked;
    m_checkingSeal = false;
    // The counter has gone up by now, so showing no report also silences a comparison still
    // running. Leaving here emits no sealChecked.
    if (!m_environment || !m_day.isValid() || !m_shown)
        return;
    m_checkingSeal = true;
    // Formatting and hashing every line of a busy day takes a while: it runs
    // on the worker's thread, on the report the window shows (read only).
    m_environment->worker().ask(
        this,
        [report = m_shown, day = m_day](Connection &connection) {
            return SealCheck{printedDay(report->layout(), report->rows()),
                             latestSeal(openedWindowConnection(connection), day)};
        },
        [this, check](Caught<SealCheck> result) {
            // With checks 4 and 5 asked, the answer to 4 finds 5 in the counter and leaves;
            // m_checkingSeal stays as the newer check set it.
            if (check != m_sealChecksAsked)
                return;
            m_checkingSeal = false;
            runShowingFailure(m_window, [&] {
                SealCheck compared = result.take();
                emit noticeChanged(sealNotice(compared.latest, compared.printed, speechLocale()));
                // Moved last, as the notice is made from it first. After setShown it stays empty
                // until this point, and seal() renews no notice meanwhile.
                m_printed = std::move(compared.printed);
            });
            emit sealChecked();
        });
}

void ReportOutputs::seal(std::vector<PutOut> days, QStringView way)
{
    if (!m_environment || days.empty())
        return;
    const QDate shownDay = m_day;
    DatabaseWorker &recorder = m_clerkWorker ? *m_clerkWorker : m_environment->worker();
    recorder.ask(
        this,
        [days = std::move(days), way = way.toString(), shownDay](Connection &connection) {
            Connection &opened = openedWindowConnection(connection);
            bool shownSealed = false;
            for (const PutOut &day : days) {
                recordSeal(opened, day.day, day.printed, way);
                shownSealed = shownSealed || day.day == shownDay;
            }
            // Read back only for the shown day: with 2 March shown, an export of 1 to 3 March
            // records three seals and reads the latest of 2 March; with 5 March shown it reads
            // none.
            return shownSealed ? latestSeal(opened, shownDay) : std::optional<Seal>();
        },
        [this, shownDay](Caught<std::optional<Seal>> latest) {
            runShowingFailure(m_window, [&] {
                const std::optional<Seal> shownSeal = latest.take();
                // The clerk may have opened another day since, whose notice must not change, and
                // without m_printed there is nothing to compare the seal with.
                if (shownSeal && shownDay == m_day && m_printed)
                    emit noticeChanged(sealNotice(shownSeal, *m_printed, speechLocale()));
            });
        });
}

void ReportOutputs::print(std::shared_ptr<QPrinter> printer, const QString &label)
{
    // ReportOutput is a std::function, whose target must be copyable; the shared pointer allows
    // that and keeps the printer alive as long as the job holds the function.
    startDayJob(m_shown, m_day, label, SealWay::Printed,
                [printer = std::move(printer)](const ReportRenderer &report, const WorkProgress &progress) {
                    return printReport(report, *printer, progress);
                });
}

void ReportOutputs::startDayJob(const std::shared_ptr<const ReportRenderer> &report, QDate day, const QString &label,
                                QStringView way, ReportOutput output, const QString &savesFile)
{
    if (!report)
        return;
    const bool sealed = m_environment && day.isValid();
    // Filled by the worker once the output is complete, read after it ended.
    auto printed = std::make_shared<std::optional<PrintedDay>>();
    m_jobs->start(
        label,
        [report, output = std::move(output), sealed, printed](const WorkProgress &progress) {
            // A copy: its fonts are this thread's, while the window paints with the shown one's.
            const ReportRenderer own(*report);  // NOLINT(performance-unnecessary-copy-initialization)
            const WorkOutcome outcome = output(own, progress);
            // Taken from the same copy the output was made from, so the seal describes what went
            // out even if the window shows another report by now.
            if (outcome == WorkOutcome::Done && sealed)
                *printed = printedDay(own.layout(), own.rows());
            return outcome;
        },
        [this, day, way, printed] {
            if (*printed)
                seal({PutOut{day, **printed}}, way);
        },
        savesFile);
}

void ReportOutputs::exportShownDayTo(FileKind kind, const QString &fileName, const QString &label)
{
    // Held in locals because the question about closing is answered later, when m_shown and m_day
    // may belong to another day.
    const std::shared_ptr<const ReportRenderer> shown = m_shown;
    const QDate day = m_day;
    if (!shown)
        return;
    const auto start = [this, shown, day, kind, fileName, label](bool closed) {
        startDayJob(
            shown, day, label, sealWayOf(kind),
            [kind, day, closed, fileName](const ReportRenderer &report, const WorkProgress &progress) {
                if (kind == FileKind::Pdf)
                    return exportReportToPdf(report, fileName, defaultReportPageLayout(), progress);
                return writeDays(kind, report.layout(), {ReportDay{day, &report.rows(), closed}}, fileName, progress);
            },
            fileName);
    };
    // PDF output does not use the closed mark, and without an environment or a day it can't be
    // read; these start at once.
    if (!m_environment || !day.isValid() || kind == FileKind::Pdf) {
        start(false);
        return;
    }
    // Whether the day is closed, as the file says, read when the export starts.
    m_environment->worker().ask(
        this,
        [day](Connection &connection) {
            const std::optional<DayClosing> latest = latestDayClosing(openedWindowConnection(connection), day);
            // A day without a closing counts as open, and so does one whose latest entry is a
            // reopening.
            return latest && latest->closed;
        },
        [this, start](Caught<bool> closed) {
            if (closed.failure())
                showFailure(m_window, *closed.failure());
            else
                start(closed.take());
        });
}

void ReportOutputs::exportDaysTo(QDate from, QDate to, FileKind kind, const QString &fileName, const QString &label)
{
    // An invalid end date is caught too, as it compares as earlier than a valid one.
    if (!m_environment || kind == FileKind::Pdf || !from.isValid() || to < from)
        return;
    // Filled by the worker once the file is complete, read after it ended.
    auto sealed = std::make_shared<std::vector<PutOut>>();
    const ReportLayout &layout = m_layout;
    m_jobs->start(
        label,
        [&layout, from, to, kind, fileName, sealed](const WorkProgress &progress) {
            // The days are fetched on a connection of the job's own.
            Connection connection;
            openWindowConnection(connection);
            // Both ends count: from 1 to 3 March daysTo gives 2, so three days are fetched.
            const qint64 count = from.daysTo(to) + 1;
            std::vector<RowSet> rows;
            rows.reserve(std::size_t(count));
            for (QDate day = from; day <= to; day = day.addDays(1)) {
                rows.push_back(tagihanSelect(connection, day));
                if (!mayContinue(progress, qint64(rows.size()), count))
                    return WorkOutcome::Cancelled;
            }
            const std::vector<QDate> closed = closedDays(connection, from, to);
            std::vector<ReportDay> days;
            for (std::size_t i = 0; i < rows.size(); ++i) {
                const QDate day = from.addDays(qint64(i));
                // The pointers into rows hold because the vector no longer grows. Row set i
                // belongs to the day i after the first, since the loop stores one per day, and the
                // binary search needs closedDays in ascending order.
                days.push_back({day, &rows[i], std::binary_search(closed.cbegin(), closed.cend(), day)});
            }
            // The workbook's second sheet: the nights of the same days.
            const std::vector<NightOccupancy> nights = kind == FileKind::Xlsx ? nightsOccupancy(connection, from, to)
                                                                              : std::vector<NightOccupancy>();
            // And the sheet of the same days' tax and service.
            const std::vector<DayTax> taxDays = kind == FileKind::Xlsx ? daysTax(connection, from, to)
                                                                       : std::vector<DayTax>();
            const WorkOutcome outcome = writeDays(kind, layout, days, fileName, progress, nights, taxDays);
            if (outcome == WorkOutcome::Done) {
                for (const ReportDay &day : days)
                    sealed->push_back({day.day, printedDay(layout, *day.rows)});
            }
            return outcome;
        },
        [this, sealed, kind] { seal(std::move(*sealed), sealWayOf(kind)); }, fileName);
}
