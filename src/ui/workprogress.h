#pragma once

#include <QtGlobal>

#include <functional>

// Told how far a long piece of work has come, as done steps of total, from
// time to time while it runs. Returns false when the user asks to stop: the
// work then stops at once, leaves no half-written file under the chosen name
// and reports that it was cancelled. An empty one is never asked.
using WorkProgress = std::function<bool(qint64 done, qint64 total)>;

enum class WorkOutcome { Done, Cancelled };

// Asks progress, when there is one; true when the work may go on.
inline bool mayContinue(const WorkProgress &progress, qint64 done, qint64 total)
{
    return !progress || progress(done, total);
}
