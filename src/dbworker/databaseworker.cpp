#include "dbworker/databaseworker.h"

#include <QThreadPool>

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace {

// Workers whose thread was still waiting for the server when they went.
std::atomic<int> workersLeftWaiting{0};

}  // namespace

DatabaseWorker::DatabaseWorker(QObject *parent) : QObject(parent), m_pool(new QThreadPool)
{
    m_pool->setMaxThreadCount(1);
    m_pool->setExpiryTimeout(-1);  // the same thread for the connection's life
    m_silence.setSingleShot(true);
    m_silence.setInterval(SilentAfterMilliseconds);
    connect(&m_silence, &QTimer::timeout, this, [this] {
        m_silent = true;
        emit serverSilent();
    });
}

void DatabaseWorker::noteAsked()
{
    if (m_unanswered++ == 0) {
        m_silence.start();
        emit waiting();
    }
}

void DatabaseWorker::noteAnswer()
{
    --m_unanswered;
    noteServerAnswered();
    if (m_unanswered == 0)
        m_silence.stop();
}

void DatabaseWorker::noteServerAnswered()
{
    m_silence.start();
    if (std::exchange(m_silent, false))
        emit serverAnswers();
}

DatabaseWorker::~DatabaseWorker()
{
    // The answers' watchers go with this object, so no answer comes after this.
    m_pool->clear();
    if (m_pool->waitForDone(0)) {
        delete m_pool;
        return;
    }
    // The pool's thread is inside a request: the pool (whose destructor would
    // wait for it) is let go, and the request frees the connection when it ends.
    ++workersLeftWaiting;
}

void DatabaseWorker::endProcessIfLeftWaiting(int status)
{
    if (workersLeftWaiting == 0)
        return;
    std::fflush(nullptr);
    std::_Exit(status);
}
