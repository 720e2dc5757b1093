#pragma once

#include "ui/workprogress.h"

#include <QObject>
#include <QString>
#include <QThreadPool>

#include <functional>
#include <memory>
#include <vector>

class QWidget;

// Runs a window's long work (printing, exports) in a worker thread, so that
// every window keeps repainting and answering while it runs. Each job has
// its own progress dialog, named after what it puts out, which appears once
// the job has run half a second and whose "Cancel" stops it. Jobs started
// one after another run side by side, each with its own dialog.
//
// The work gets everything it uses in its own hands (a snapshot that
// nothing in a window changes or frees) and touches no widget and no
// connection of a window. When it has ended, on the window's thread: a
// Failure it threw is shown to the clerk over the window, or, when it was
// done, its finish step runs (e.g. recording a seal), whose Failure is
// shown the same way.
class JobRunner : public QObject
{
    Q_OBJECT

public:
    // Runs in a worker thread; tells its progress and stops when told to.
    // May throw Failure.
    using Work = std::function<WorkOutcome(const WorkProgress &progress)>;
    // Runs on the window's thread after the work was done. May throw Failure.
    using Finish = std::function<void()>;

    // The dialogs and failure messages show over window, which owns the runner.
    explicit JobRunner(QWidget *window);
    // Stops what still runs and waits for it: nothing of a job outlives its runner.
    ~JobRunner() override;

    // label names what the job puts out ("Exporting 12 December 2026 to PDF");
    // a job that writes a file names it (savesFile), which is announced over
    // the window once the job is done (announceSavedFile).
    void start(const QString &label, Work work, Finish finish = {}, const QString &savesFile = {});

    bool isBusy() const { return !m_jobs.empty(); }
    // Tells every job to stop and waits until each has (they look between
    // pages or every few hundred bills). Their dialogs go.
    void cancelAllAndWait();

    // Asked when the window (or the program, closing) wants to close while
    // jobs run: the clerk stops them (true: they have ended), waits for them
    // (false: closing is closed again once the last has ended), or keeps
    // the window open (false). True at once when nothing runs.
    bool mayClose(QWidget *closing);

signals:
    // Each job, when it has ended and its finish step or failure message is
    // through: Done only when the work and its finish step both were.
    void finished(WorkOutcome outcome);
    // The last running job has ended.
    void idle();

private:
    struct Job;
    void end(Job *job);

    QWidget *m_window;
    QThreadPool m_pool;
    std::vector<std::unique_ptr<Job>> m_jobs;
};
