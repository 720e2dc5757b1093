#pragma once

#include <QObject>
#include <QSet>
#include <QString>

class DatabaseWorker;
class QWidget;

// Shows on a window what its database workers wait for: a busy cursor from
// a request until every answer has come, and, while a worker says the
// server is silent, a title that says so after the window's caption. The
// window itself stays usable and can be closed meanwhile. A child object of
// the window.
class ServerWait : public QObject
{
    Q_OBJECT

public:
    ServerWait(QWidget *window, DatabaseWorker *worker, QString caption);

    // Another worker the window's requests go to (the entry window's, for
    // what the clerk's account records), shown alike.
    void watch(DatabaseWorker *worker);

    // The title while the server answers.
    void setCaption(const QString &caption);

private:
    void show();

    QWidget *m_window;
    QString m_caption;
    QSet<const QObject *> m_waiting;  // the workers between waiting and idle
    QSet<const QObject *> m_silent;   // the workers between serverSilent and serverAnswers
};
