#pragma once

#include "seal/reportseal.h"
#include "ui/savefile.h"
#include "ui/workprogress.h"

#include <QDate>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class DatabaseWorker;
class JobRunner;
class LaporanDataEnvironment;
class QPrinter;
class QWidget;
class ReportRenderer;
struct ReportLayout;

// What the report window puts out, apart from the window itself: printing
// and the exports, run in the background (see JobRunner) each on a copy of
// the report taken when the clerk starts it, and the seals. With a data
// environment every day put out is sealed once its output is complete, and
// the shown day is compared with its last seal (noticeChanged).
class ReportOutputs : public QObject
{
    Q_OBJECT

public:
    using FileKind = SavedFileKind;
    static QString kindName(FileKind kind);  // "PDF", "XLSX", "CSV"

    // window: the window the jobs' progress and failures show over. Keeps
    // the layout by reference; it lives for the whole run.
    ReportOutputs(const ReportLayout &layout, QWidget *window);
    ~ReportOutputs() override;

    // Where seals are read and recorded and other days fetched. Not owned;
    // it must outlive this. Without one nothing is sealed and exports of
    // several days are not made.
    void setDataEnvironment(LaporanDataEnvironment *environment);
    LaporanDataEnvironment *dataEnvironment() const { return m_environment; }
    // The worker whose connection records the seals, so that they name the
    // clerk who put the days out (EntryForm::clerkWorker); not owned.
    // Without one (nullptr) the environment's worker records them.
    void setClerkWorker(DatabaseWorker *worker) { m_clerkWorker = worker; }

    // The report the window now shows and its check-out day (invalid: none):
    // with a data environment it is compared with the day's last seal in the
    // background; a failure there is shown over the window.
    void setShown(std::shared_ptr<const ReportRenderer> report, QDate day);

    // Each starts a job on the shown report (nothing without one): to the
    // printer, set up by the caller and owned by the job; to a file.
    void print(std::shared_ptr<QPrinter> printer, const QString &label);
    void exportShownDayTo(FileKind kind, const QString &fileName, const QString &label);
    // Every day from `from` to `to`, fetched afresh on a connection of the
    // job's own, to one XLSX or CSV file; the XLSX file with a second sheet
    // of the nights from `from` to `to` (exportDaysToXlsx).
    void exportDaysTo(QDate from, QDate to, FileKind kind, const QString &fileName, const QString &label);

    // Compares the shown day with its last seal again (after a seal recorded
    // elsewhere, as closing the day records one).
    void recheckSeal() { checkSeal(); }

    JobRunner *jobs() const { return m_jobs; }
    bool isCheckingSeal() const { return m_checkingSeal; }

signals:
    void noticeChanged(const QString &notice);  // empty: no notice
    void sealChecked();

private:
    // What a job does with its own copy of the report.
    using ReportOutput = std::function<WorkOutcome(const ReportRenderer &report, const WorkProgress &progress)>;
    // A job on the report of the day given (the one shown when the clerk
    // started it), sealed once complete.
    // savesFile: the file the output writes (empty for a print).
    void startDayJob(const std::shared_ptr<const ReportRenderer> &report, QDate day, const QString &label,
                     QStringView way, ReportOutput output, const QString &savesFile = {});
    // A day put out, with what it printed, for its seal.
    struct PutOut
    {
        QDate day;
        PrintedDay printed;
    };
    // Asks the clerk's worker to record the seals of the days put out,
    // in one request; for the shown day the notice is then read again. A
    // failure is shown over the window.
    void seal(std::vector<PutOut> days, QStringView way);
    void checkSeal();

    const ReportLayout &m_layout;
    QWidget *m_window;
    LaporanDataEnvironment *m_environment = nullptr;
    DatabaseWorker *m_clerkWorker = nullptr;
    std::shared_ptr<const ReportRenderer> m_shown;
    QDate m_day;
    std::optional<PrintedDay> m_printed;  // the shown day's, with a data environment
    JobRunner *m_jobs;
    int m_sealChecksAsked = 0;  // so that only the comparison of the report shown is heard
    bool m_checkingSeal = false;
};
