#pragma once

#include <QObject>
#include <QString>

class DatabaseWorker;
class QWidget;

// Shows on a window what its database worker waits for: a busy cursor from
// a request until every answer has come, and, while the worker says the
// server is silent, a title that says so after the window's caption. The
// window itself stays usable and can be closed meanwhile. A child object of
// the window.
class ServerWait : public QObject
{
    Q_OBJECT

public:
    ServerWait(QWidget *window, DatabaseWorker *worker, QString caption);

    // The title while the server answers.
    void setCaption(const QString &caption);

private:
    void showTitle();

    QWidget *m_window;
    QString m_caption;
    bool m_serverSilent = false;  // between the worker's serverSilent and serverAnswers
};
