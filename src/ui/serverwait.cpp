/*
 * Turns the worker's signals into the window's cursor and title; silence sets a flag, from which
 * the whole title is rebuilt.
 */
#include "ui/serverwait.h"

#include "dbworker/databaseworker.h"

#include <QWidget>

ServerWait::ServerWait(QWidget *window, DatabaseWorker *worker, QString caption)
    : QObject(window)
    , m_window(window)
    , m_caption(std::move(caption))
{
    // With the window as context object, these two connections end when it is destroyed.
    connect(worker, &DatabaseWorker::waiting, window, [window] { window->setCursor(Qt::BusyCursor); });
    connect(worker, &DatabaseWorker::idle, window, &QWidget::unsetCursor);
    connect(worker, &DatabaseWorker::serverSilent, this, [this] {
        m_serverSilent = true;
        showTitle();
    });
    connect(worker, &DatabaseWorker::serverAnswers, this, [this] {
        m_serverSilent = false;
        showTitle();
    });
    showTitle();
}

void ServerWait::setCaption(const QString &caption)
{
    // A caption changed while the server is silent keeps the notice behind it.
    m_caption = caption;
    showTitle();
}

void ServerWait::showTitle()
{
    m_window->setWindowTitle(m_serverSilent ? tr("%1 - The database server is not answering.").arg(m_caption)
                                            : m_caption);
}
