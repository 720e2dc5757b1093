#pragma once

#include <QFrame>
#include <QKeySequence>
#include <QTimer>

#include <functional>

class QLabel;
class QPushButton;

// A line of news laid over a window beside its controls, never over them
// and never taking the keyboard: what was just done, or why a key did
// nothing. It goes after ShownMilliseconds, or at the next news. It may
// offer one thing to do, by its button or by the window's shortcut for it.
// Its object name is "NoticeLine", its text "NoticeText" (plain text: it
// names guests as they are stored), its button "NoticeOffer".
class NoticeLine : public QFrame
{
    Q_OBJECT

public:
    static constexpr int ShownMilliseconds = 8000;

    // Lies over the control "over" of the window (its lower edge, its width);
    // the offer's shortcut works anywhere in the window while it is shown.
    NoticeLine(QWidget *window, QWidget *over, const QKeySequence &offerShortcut);

    // Shows the text alone.
    void say(const QString &text);
    // Shows the text with the offer (the button's caption) and what choosing it does.
    void sayOffering(const QString &text, const QString &offer, std::function<void()> chosen);

    QString text() const;   // empty when hidden
    QString offer() const;  // empty when none is offered

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place();
    void choose();

    QWidget *m_over;
    QKeySequence m_offerShortcut;
    QLabel *m_text;
    QPushButton *m_offer;
    QTimer m_hide;
    std::function<void()> m_chosen;
};
