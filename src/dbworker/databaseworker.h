#pragma once

#include "db/connection.h"
#include "failure/caught.h"

#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QPromise>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <memory>
#include <type_traits>
#include <utility>

class QThreadPool;

// A window's database work, off the window's thread. The worker owns one
// connection and one thread (a one-thread pool); the requests it is given (a
// callable that gets the connection and returns plain values, never a
// cursor) run on that thread one after another, in the order given, and each
// answer comes back on the thread the worker lives in, the window's. The
// window asks and goes on; it never waits for the server.
//
// The connection's own time-outs bound each request (see openWindowConnection);
// the worker adds none and never sends a request again.
class DatabaseWorker : public QObject
{
    Q_OBJECT

public:
    explicit DatabaseWorker(QObject *parent = nullptr);
    // With no request under way: closes the connection and ends the thread.
    // With one still waiting for the server: the requests not yet begun are
    // dropped, no answer comes any more, and the thread and the connection
    // are left to end by themselves (when the server answers, or with the
    // process; see endProcessIfLeftWaiting), so that closing a window never
    // waits for a server that does not answer.
    ~DatabaseWorker() override;

    // Runs request(connection) on the worker's thread after what was asked
    // before and blocks until it has ended; gives what it returned or throws
    // its Failure. Only for a window's start, before it shows (opening its
    // connection, bounded by the login time-out).
    template <typename Request>
    std::invoke_result_t<Request, Connection &> runNow(Request request)
    {
        using Result = std::invoke_result_t<Request, Connection &>;
        return QtConcurrent::run(m_pool, wrapped<Result>(std::move(request))).result().take();
    }

    // Runs request(connection) on the worker's thread after what was asked
    // before; then answer(Caught<result>) on the worker's own thread, unless
    // the worker has gone meanwhile.
    template <typename Request, typename Answer>
    void ask(Request request, Answer answer)
    {
        using Result = std::invoke_result_t<Request, Connection &>;
        auto *watcher = new QFutureWatcher<Caught<Result>>(this);
        noteAsked();
        connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, answer = std::move(answer)]() mutable {
            watcher->deleteLater();
            noteAnswer();
            answer(watcher->future().result());
            if (m_unanswered == 0)
                emit idle();
        });
        watcher->setFuture(QtConcurrent::run(m_pool, wrapped<Result>(std::move(request))));
    }

    // As ask(), for an answer that belongs to receiver (on the same thread):
    // dropped when receiver has gone by the time it comes.
    template <typename Request, typename Answer>
    void ask(QObject *receiver, Request request, Answer answer)
    {
        using Result = std::invoke_result_t<Request, Connection &>;
        ask(std::move(request),
            [receiver = QPointer<QObject>(receiver), answer = std::move(answer)](Caught<Result> result) mutable {
                if (receiver)
                    answer(std::move(result));
            });
    }

    // As ask(), for a request whose answer comes in parts as it reads:
    // request(connection, give) calls give(Part) on the worker's thread for
    // each part, in order, and each part reaches answer(Caught<Part>) on the
    // worker's own thread as soon as it is given, in that order, unless the
    // worker has gone by then. A request that throws ends with one more
    // answer, its Failure. The worker counts as answered (isBusy, idle) after
    // the last part; every part counts as the server answering (serverAnswers).
    template <typename Part, typename Request, typename Answer>
    void askInParts(Request request, Answer answer)
    {
        auto *watcher = new QFutureWatcher<Caught<Part>>(this);
        noteAsked();
        connect(watcher, &QFutureWatcherBase::resultReadyAt, this,
                [this, watcher, answer = std::move(answer)](int index) mutable {
                    noteServerAnswered();
                    answer(watcher->future().resultAt(index));
                });
        connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
            watcher->deleteLater();
            noteAnswer();
            if (m_unanswered == 0)
                emit idle();
        });
        watcher->setFuture(QtConcurrent::run(
            m_pool, [connection = m_connection, request = std::move(request)](QPromise<Caught<Part>> &promise) mutable {
                try {
                    request(*connection,
                            [&promise](Part part) { promise.addResult(Caught<Part>::holding(std::move(part))); });
                } catch (const Failure &failure) {
                    promise.addResult(Caught<Part>::failed(failure));
                }
            }));
    }

    // Whether an answer is still to come.
    bool isBusy() const { return m_unanswered > 0; }

    // After the program's windows have closed: when a worker was left
    // waiting for a server that does not answer, its thread is still inside
    // the driver, and the static destructors that end a process would free
    // what it uses. The process then ends here with status, without them;
    // otherwise this returns.
    static void endProcessIfLeftWaiting(int status);

    // How long the worker waits for an answer before it says the server is
    // silent.
    static constexpr int SilentAfterMilliseconds = 5000;

signals:
    // A request was given while no answer was awaited.
    void waiting();
    // The last answer asked for has come and been taken.
    void idle();
    // No answer has come for SilentAfterMilliseconds while one was awaited.
    void serverSilent();
    // The first answer after serverSilent (before that answer is taken).
    void serverAnswers();

private:
    template <typename Result, typename Request>
    auto wrapped(Request request)
    {
        return [connection = m_connection, request = std::move(request)]() mutable {
            return Caught<Result>::run([&] { return request(*connection); });
        };
    }

    void noteAsked();
    void noteAnswer();
    void noteServerAnswered();  // an answer came, and more are awaited

    QThreadPool *m_pool;
    QTimer m_silence;  // runs while an answer is awaited, from the last answer or the first request
    bool m_silent = false;
    // Used on the pool's thread only; each request holds it too, so that one
    // left waiting keeps it until it ends.
    std::shared_ptr<Connection> m_connection = std::make_shared<Connection>();
    int m_unanswered = 0;
};
