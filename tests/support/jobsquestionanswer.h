#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QTimer>

// Answers the question asked when a window closes while a job runs, with
// the button of that caption, as soon as it is asked.
class JobsQuestionAnswer
{
public:
    explicit JobsQuestionAnswer(QString button) : m_button(std::move(button))
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || box->objectName() != QLatin1String("JobsRunning"))
                return;
            m_question = box->text();
            for (QAbstractButton *button : box->buttons()) {
                if (button->text() == m_button)
                    button->click();
            }
        });
        m_timer.start();
    }
    QString question() const { return m_question; }  // empty when none was asked

private:
    QString m_button;
    QString m_question;
    QTimer m_timer;
};
