#pragma once

#include "renderedtext.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

// Answers the program's messages while a test drives the window: each modal
// failure message is recorded and closed, so the action that showed it goes
// on, and each question the program asks before saving a room-less bill,
// deleting a bill or dropping typed fields (a box named "...Question") is
// recorded and answered, "Yes" unless the test says otherwise; an offer a
// message makes is taken when the test says so.
class FailureCatcher
{
public:
    FailureCatcher()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            if (box->objectName() == QLatin1String("FailureMessage")) {
                m_messages << renderedText(box->text(), box->textFormat());
                auto *offer = box->findChild<QAbstractButton *>(QStringLiteral("OfferCommand"));
                if (offer && m_takeOffers) {
                    m_offers << offer->text();
                    offer->click();
                } else {
                    box->accept();
                }
            } else if (box->objectName().endsWith(QLatin1String("Question"))) {
                m_questions << box->objectName() + u'|' + renderedText(box->text(), box->textFormat());
                box->button(m_answer)->click();
            }
        });
        m_timer.start();
    }

    // The texts of the messages shown so far as a person reads them (see
    // renderedText), oldest first; forgets them.
    QStringList take() { return std::exchange(m_messages, {}); }
    // The questions asked so far, each "objectName|text"; forgets them.
    QStringList takeQuestions() { return std::exchange(m_questions, {}); }
    void answerQuestions(QMessageBox::StandardButton answer) { m_answer = answer; }
    // Whether a message that offers a way out (its button "OfferCommand")
    // is answered by taking the offer; else it is closed as any other.
    void takeOffers(bool take) { m_takeOffers = take; }
    // The offers taken so far, their buttons' texts; forgets them.
    QStringList takeOffered() { return std::exchange(m_offers, {}); }

private:
    QTimer m_timer;
    QStringList m_messages;
    QStringList m_questions;
    QStringList m_offers;
    QMessageBox::StandardButton m_answer = QMessageBox::Yes;
    bool m_takeOffers = false;
};
