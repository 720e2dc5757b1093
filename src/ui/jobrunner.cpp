/*
 * Runs each job's work on a pool thread and brings its result back to the window's thread. start()
 * makes a Job with its dialog, poll timer and watcher, and shares a block of atomics with the
 * worker: the worker writes its progress there, the dialog's cancel sets the flag that the worker
 * reads. The watcher's finished signal leads to end(), which takes the job off the list, runs its
 * finish step or shows its failure, and then emits finished and, with no job left, idle.
 * cancelAllAndWait() calls end() directly instead of waiting for those signals.
 */
#include "ui/jobrunner.h"

#include "failure/caught.h"
#include "ui/failuremessage.h"
#include "ui/savefile.h"

#include <QFutureWatcher>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <atomic>
#include <limits>
#include <optional>

namespace {

constexpr int ShowAfterMilliseconds = 500;
constexpr int ProgressShownEveryMilliseconds = 100;

// What the worker and the window's thread share of a running job.
struct SharedProgress
{
    std::atomic<qint64> done{0};
    std::atomic<qint64> total{0};
    std::atomic<bool> cancelled{false};
};

}  // namespace

struct JobRunner::Job
{
    // The window may have deleted the dialog first, or end() may have: the QPointer is then null
    // and the delete does nothing.
    ~Job() { delete dialog; }

    QString label;
    Finish finish;
    QString savesFile;
    std::shared_ptr<SharedProgress> progress = std::make_shared<SharedProgress>();
    QFutureWatcher<Caught<WorkOutcome>> *watcher = nullptr;  // a child of the runner, let go at the end
    QPointer<QProgressDialog> dialog;                        // a child of the window
    QTimer poll;
};

JobRunner::JobRunner(QWidget *window) : QObject(window), m_window(window)
{
    setObjectName(QStringLiteral("JobRunner"));
}

JobRunner::~JobRunner()
{
    // Every flag is set before the wait, so that the jobs stop side by side. Work that does not
    // look at its flag holds the destructor until it is through. No finish step runs here, as
    // end() is not called.
    for (const auto &job : m_jobs)
        job->progress->cancelled = true;
    m_pool.waitForDone();
}

void JobRunner::start(const QString &label, Work work, Finish finish, const QString &savesFile)
{
    auto job = std::make_unique<Job>();
    // The list takes over the unique_ptr below. The Job itself stays at its address when the
    // vector grows, so this pointer can serve the signal until end() frees the Job.
    Job *started = job.get();
    job->label = label;
    job->finish = std::move(finish);
    job->savesFile = savesFile;

    auto *dialog = new QProgressDialog(m_window);
    dialog->setObjectName(QStringLiteral("WorkProgress"));
    auto *shownLabel = new QLabel(dialog);
    shownLabel->setTextFormat(Qt::PlainText);  // it names a file as chosen
    dialog->setLabel(shownLabel);
    dialog->setLabelText(label);
    dialog->setCancelButtonText(tr("Cancel"));
    dialog->setRange(0, 0);
    dialog->setWindowModality(Qt::NonModal);
    // The work may still be busy when the bar reaches its maximum; the dialog stays until end()
    // deletes it.
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    dialog->setMinimumDuration(ShowAfterMilliseconds);
    dialog->setValue(0);  // starts the half second
    job->dialog = dialog;
    // The lambdas hold their own share of the progress, so it lives as long as the worker needs
    // it, even after the Job is gone.
    const std::shared_ptr<SharedProgress> progress = job->progress;
    connect(dialog, &QProgressDialog::canceled, this, [progress] { progress->cancelled = true; });

    // The bar is brought up to date from time to time, not at every step
    // the worker tells.
    job->poll.setInterval(ProgressShownEveryMilliseconds);
    // With the dialog as the receiver, the connection goes when the dialog does, and the bare
    // pointer is not used after that.
    connect(&job->poll, &QTimer::timeout, dialog, [dialog, progress] {
        const qint64 total = progress->total;
        if (total <= 0 || progress->cancelled)
            return;
        // The bar counts in int: large totals are scaled down.
        const qint64 scale = total / std::numeric_limits<int>::max() + 1;
        // A total of 5,000,000,000 gives a scale of 3 and a maximum of 1,666,666,666; at
        // 2,500,000,000 done the bar stands at 833,333,333. Smaller totals that fit an int with
        // room to spare keep the scale 1.
        if (dialog->maximum() != int(total / scale))
            dialog->setMaximum(int(total / scale));
        dialog->setValue(int(std::min<qint64>(progress->done, total) / scale));
    });
    job->poll.start();

    job->watcher = new QFutureWatcher<Caught<WorkOutcome>>(this);
    // Connected, and the job listed, before the future is set: work that ends at once still finds
    // its way to end().
    connect(job->watcher, &QFutureWatcherBase::finished, this, [this, started] { end(started); });
    m_jobs.push_back(std::move(job));
    started->watcher->setFuture(QtConcurrent::run(&m_pool, [progress, work = std::move(work)] {
        const WorkProgress tell = [progress](qint64 done, qint64 total) {
            progress->total = total;
            progress->done = done;
            return !progress->cancelled;
        };
        return Caught<WorkOutcome>::run([&] { return work(tell); });
    }));
}

void JobRunner::end(Job *job)
{
    // The pointer is only compared, not followed, until it is found in the list: a job already
    // ended is passed over.
    const auto found = std::ranges::find_if(m_jobs, [job](const auto &running) { return running.get() == job; });
    if (found == m_jobs.end())
        return;
    std::unique_ptr<Job> ended = std::move(*found);
    // Off the list before anything below opens a message box or runs the finish step, since other
    // jobs may start or end meanwhile and change the vector.
    m_jobs.erase(found);
    // A finished signal still to come for this job must not reach end() again, where a newer Job
    // could have the same address.
    ended->watcher->disconnect(this);
    ended->watcher->deleteLater();
    Caught<WorkOutcome> work = ended->watcher->future().result();
    delete ended->dialog;

    std::optional<Failure> failure = work.failure();
    // A failed job is reported as Cancelled, and so is one whose finish step throws; neither has
    // its file announced.
    WorkOutcome outcome = failure ? WorkOutcome::Cancelled : work.take();
    if (outcome == WorkOutcome::Done && ended->finish) {
        try {
            ended->finish();
        } catch (const Failure &finishFailure) {
            outcome = WorkOutcome::Cancelled;
            failure = finishFailure;
        }
    }
    if (failure)
        showFailure(m_window, *failure);
    else if (outcome == WorkOutcome::Done && !ended->savesFile.isEmpty())
        announceSavedFile(m_window, ended->savesFile);
    emit finished(outcome);
    if (m_jobs.empty())
        emit idle();
}

// Work that was done before it saw the flag still counts as done, so its finish step runs and its
// file is announced from here.
void JobRunner::cancelAllAndWait()
{
    for (const auto &job : m_jobs)
        job->progress->cancelled = true;
    m_pool.waitForDone();
    // Each has ended: its end is taken now rather than when its signal comes.
    while (!m_jobs.empty())
        end(m_jobs.front().get());
}

bool JobRunner::mayClose(QWidget *closing)
{
    if (m_jobs.empty())
        return true;
    QStringList running;
    for (const auto &job : m_jobs)
        running << job->label;
    QMessageBox question(QMessageBox::Question, m_window->windowTitle(),
                         tr("Still running:\n%1\n\nStop it, or wait until it is done?").arg(running.join(u'\n')),
                         QMessageBox::NoButton, m_window);
    question.setObjectName(QStringLiteral("JobsRunning"));
    question.setTextFormat(Qt::PlainText);  // the jobs' labels name files as chosen
    QPushButton *stop = question.addButton(tr("Stop"), QMessageBox::DestructiveRole);
    QPushButton *wait = question.addButton(tr("Wait"), QMessageBox::AcceptRole);
    question.addButton(tr("Keep Open"), QMessageBox::RejectRole);
    question.setDefaultButton(wait);
    question.exec();
    if (question.clickedButton() == stop) {
        cancelAllAndWait();
        return true;
    }
    if (question.clickedButton() != wait)
        return false;
    // The jobs may have ended while the question was open.
    if (m_jobs.empty())
        return true;
    // With closing as the receiver, nothing is called if that widget is destroyed before the jobs
    // end.
    connect(this, &JobRunner::idle, closing, &QWidget::close, Qt::SingleShotConnection);
    return false;
}
