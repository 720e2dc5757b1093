/*
 * Keeps one set of workers that wait and one of workers whose server is silent, and derives the
 * window's cursor and title from them. Every signal changes a set and then calls show(), which
 * works both out anew, so a repeated signal does no harm and the cursor stays busy until the last
 * waiting worker is idle.
 */
#include "ui/serverwait.h"

#include "dbworker/databaseworker.h"

#include <QWidget>

ServerWait::ServerWait(QWidget *window, DatabaseWorker *worker, QString caption)
    : QObject(window)
    , m_window(window)
    , m_caption(std::move(caption))
{
    watch(worker);
}

void ServerWait::watch(DatabaseWorker *worker)
{
    const auto follow = [this, worker](QSet<const QObject *> &set, bool in) {
        if (in)
            set.insert(worker);
        else
            set.remove(worker);
        show();
    };
    connect(worker, &DatabaseWorker::waiting, this, [follow, this] { follow(m_waiting, true); });
    connect(worker, &DatabaseWorker::idle, this, [follow, this] { follow(m_waiting, false); });
    connect(worker, &DatabaseWorker::serverSilent, this, [follow, this] { follow(m_silent, true); });
    connect(worker, &DatabaseWorker::serverAnswers, this, [follow, this] { follow(m_silent, false); });
    // A worker that goes without a last idle or serverAnswers would leave the cursor or title
    // stuck. Its pointer serves only as a key here.
    connect(worker, &QObject::destroyed, this, [this, worker] {
        m_waiting.remove(worker);
        m_silent.remove(worker);
        show();
    });
    show();
}

void ServerWait::setCaption(const QString &caption)
{
    m_caption = caption;
    show();
}

void ServerWait::show()
{
    if (m_waiting.isEmpty())
        m_window->unsetCursor();
    else
        m_window->setCursor(Qt::BusyCursor);
    m_window->setWindowTitle(m_silent.isEmpty() ? m_caption
                                                : tr("%1 - The database server is not answering.").arg(m_caption));
}
