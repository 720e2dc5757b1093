#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

// Answers the program's failure messages while a test drives the window: each
// modal message is recorded and closed, so the action that showed it goes on.
class FailureCatcher
{
public:
    FailureCatcher()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (box && box->objectName() == QLatin1String("FailureMessage")) {
                m_messages << box->text();
                box->accept();
            }
        });
        m_timer.start();
    }

    // The texts of the messages shown so far, oldest first; forgets them.
    QStringList take() { return std::exchange(m_messages, {}); }

private:
    QTimer m_timer;
    QStringList m_messages;
};
