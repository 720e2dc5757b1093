#include "dailyreport/reportoutputs.h"

#include "close/closestatements.h"

#include "bandreport/reportrenderer.h"
#include "dailyreport/laporandataenvironment.h"
#include "db/connection.h"
#include "db/desk.h"
#include "export/reportexport.h"
#include "failure/failure.h"
#include "ui/failuremessage.h"
#include "ui/jobrunner.h"
#include "ui/language.h"

#include <QFutureWatcher>
#include <QPrinter>
#include <QWidget>
#include <QtConcurrent/QtConcurrentRun>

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

WorkOutcome writeDays(ReportOutputs::FileKind kind, const ReportLayout &layout, const std::vector<ReportDay> &days,
                      const QString &fileName, const WorkProgress &progress)
{
    return kind == ReportOutputs::FileKind::Xlsx ? exportDaysToXlsx(layout, days, fileName, progress)
                                                 : exportDaysToCsv(layout, days, fileName, progress);
}

}  // namespace

QString ReportOutputs::kindName(FileKind kind)
{
    return sealWayOf(kind).toString();
}

// What the comparison's worker hands back.
struct ReportOutputs::SealCheck
{
    std::optional<PrintedDay> printed;
    std::optional<Failure> failure;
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
    m_printed.reset();
    emit noticeChanged({});
    checkSeal();
}

void ReportOutputs::checkSeal()
{
    // An earlier day's comparison may go on in its worker; its end is no
    // longer heard.
    delete m_sealCheck;
    m_sealCheck = nullptr;
    if (!m_environment || !m_day.isValid() || !m_shown)
        return;
    m_sealCheck = new QFutureWatcher<SealCheck>(this);
    connect(m_sealCheck, &QFutureWatcherBase::finished, this, [this, day = m_day] {
        SealCheck check = m_sealCheck->result();
        m_sealCheck->deleteLater();
        m_sealCheck = nullptr;
        runShowingFailure(m_window, [&] {
            if (check.failure)
                throw *check.failure;
            emit noticeChanged(
                sealNotice(latestSeal(m_environment->hotelConnection(), day), *check.printed, speechLocale()));
            m_printed = std::move(check.printed);
        });
        emit sealChecked();
    });
    // Formatting and hashing every line of a busy day takes a while: it runs
    // beside the window, on the report the window shows (read only).
    m_sealCheck->setFuture(QtConcurrent::run([report = m_shown] {
        SealCheck check;
        try {
            check.printed = printedDay(report->layout(), report->rows());
        } catch (const Failure &failure) {
            check.failure = failure;
        }
        return check;
    }));
}

void ReportOutputs::seal(QDate day, const PrintedDay &printed, QStringView way)
{
    if (!m_environment || !day.isValid())
        return;
    recordSeal(m_environment->hotelConnection(), day, printed, way);
    if (day == m_day && m_printed)
        emit noticeChanged(sealNotice(latestSeal(m_environment->hotelConnection(), day), *m_printed, speechLocale()));
}

void ReportOutputs::print(std::shared_ptr<QPrinter> printer, const QString &label)
{
    startShownDayJob(label, SealWay::Printed,
                     [printer = std::move(printer)](const ReportRenderer &report, const WorkProgress &progress) {
                         return printReport(report, *printer, progress);
                     });
}

void ReportOutputs::startShownDayJob(const QString &label, QStringView way, ReportOutput output)
{
    const std::shared_ptr<const ReportRenderer> shown = m_shown;
    if (!shown)
        return;
    const QDate day = m_day;
    const bool sealed = m_environment && day.isValid();
    // Filled by the worker once the output is complete, read after it ended.
    auto printed = std::make_shared<std::optional<PrintedDay>>();
    m_jobs->start(
        label,
        [shown, output = std::move(output), sealed, printed](const WorkProgress &progress) {
            // A copy: its fonts are this thread's, while the window paints with the shown one's.
            const ReportRenderer own(*shown);  // NOLINT(performance-unnecessary-copy-initialization)
            const WorkOutcome outcome = output(own, progress);
            if (outcome == WorkOutcome::Done && sealed)
                *printed = printedDay(own.layout(), own.rows());
            return outcome;
        },
        [this, day, way, printed] {
            if (*printed)
                seal(day, **printed, way);
        });
}

void ReportOutputs::exportShownDayTo(FileKind kind, const QString &fileName, const QString &label)
{
    const QDate day = m_day;
    // Whether the day is closed, as the file says, read when the export starts.
    bool closed = false;
    if (m_environment && day.isValid() && kind != FileKind::Pdf && !runShowingFailure(m_window, [&] {
            const std::optional<DayClosing> latest = latestDayClosing(m_environment->hotelConnection(), day);
            closed = latest && latest->closed;
        }))
        return;
    startShownDayJob(
        label, sealWayOf(kind),
        [kind, day, closed, fileName](const ReportRenderer &report, const WorkProgress &progress) {
            if (kind == FileKind::Pdf)
                return exportReportToPdf(report, fileName, defaultReportPageLayout(), progress);
            return writeDays(kind, report.layout(), {ReportDay{day, &report.rows(), closed}}, fileName, progress);
        });
}

void ReportOutputs::exportDaysTo(QDate from, QDate to, FileKind kind, const QString &fileName, const QString &label)
{
    if (!m_environment || kind == FileKind::Pdf || !from.isValid() || to < from)
        return;
    struct Sealed
    {
        QDate day;
        PrintedDay printed;
    };
    // Filled by the worker once the file is complete, read after it ended.
    auto sealed = std::make_shared<std::vector<Sealed>>();
    const ReportLayout &layout = m_layout;
    m_jobs->start(
        label,
        [&layout, from, to, kind, fileName, sealed](const WorkProgress &progress) {
            // The days are fetched on a connection of the job's own.
            Connection connection;
            openWindowConnection(connection);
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
                days.push_back({day, &rows[i], std::binary_search(closed.cbegin(), closed.cend(), day)});
            }
            const WorkOutcome outcome = writeDays(kind, layout, days, fileName, progress);
            if (outcome == WorkOutcome::Done) {
                for (const ReportDay &day : days)
                    sealed->push_back({day.day, printedDay(layout, *day.rows)});
            }
            return outcome;
        },
        [this, sealed, kind] {
            for (const Sealed &day : *sealed)
                seal(day.day, day.printed, sealWayOf(kind));
        });
}
