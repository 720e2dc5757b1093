/*
 * Lays a line of text, with an optional button, along the lower edge of a control and hides it
 * after a while. say() and sayOffering() fill the line, place it and restart the timer, so later
 * news replaces the earlier together with its offer. The button and the window's shortcut both
 * lead to choose(), which runs the stored callback once.
 */
#include "ui/noticeline.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

NoticeLine::NoticeLine(QWidget *window, QWidget *over, const QKeySequence &offerShortcut)
    : QFrame(window)
    , m_over(over)
    , m_offerShortcut(offerShortcut)
    , m_text(new QLabel(this))
    , m_offer(new QPushButton(this))
{
    setObjectName(QStringLiteral("NoticeLine"));
    setFrameShape(QFrame::StyledPanel);
    setStyleSheet(QStringLiteral("#NoticeLine { background: #fff8d6; border: 1px solid #c9b458; }"));
    m_text->setObjectName(QStringLiteral("NoticeText"));
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    m_offer->setObjectName(QStringLiteral("NoticeOffer"));
    m_offer->setFocusPolicy(Qt::NoFocus);  // the clerk's focus stays in the fields
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->addWidget(m_text, 1);
    layout->addWidget(m_offer);

    auto *offerKey = new QAction(this);
    offerKey->setShortcut(offerShortcut);
    offerKey->setShortcutContext(Qt::WindowShortcut);
    window->addAction(offerKey);
    // The action stays enabled while no offer shows, so the key is checked here and then does
    // nothing.
    connect(offerKey, &QAction::triggered, this, [this] {
        if (isVisible() && !m_offer->isHidden())
            choose();
    });
    connect(m_offer, &QPushButton::clicked, this, &NoticeLine::choose);
    m_hide.setSingleShot(true);
    m_hide.setInterval(ShownMilliseconds);
    connect(&m_hide, &QTimer::timeout, this, &QWidget::hide);
    // The control it lies over moves and grows with the window's scale.
    m_over->installEventFilter(this);
    hide();
}

void NoticeLine::say(const QString &text)
{
    sayOffering(text, {}, {});
}

void NoticeLine::sayOffering(const QString &text, const QString &offer, std::function<void()> chosen)
{
    m_text->setText(text);
    m_chosen = std::move(chosen);
    m_offer->setText(offer.isEmpty()
                         ? QString()
                         : QStringLiteral("%1 (%2)").arg(offer, m_offerShortcut.toString(QKeySequence::NativeText)));
    m_offer->setVisible(!offer.isEmpty());
    // Placed only once the text and the button are set, because the line's height follows from
    // them.
    place();
    show();
    raise();
    m_hide.start();
}

QString NoticeLine::text() const
{
    // isHidden() rather than isVisible(): a line told to show counts even while its window is not
    // on screen.
    return isHidden() ? QString() : m_text->text();
}

QString NoticeLine::offer() const
{
    return isHidden() || m_offer->isHidden() ? QString() : m_offer->text();
}

bool NoticeLine::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_over && (event->type() == QEvent::Move || event->type() == QEvent::Resize) && !isHidden())
        place();
    return QFrame::eventFilter(watched, event);
}

void NoticeLine::place()
{
    const QRect over = m_over->geometry();
    setFont(m_over->font());
    setFixedWidth(over.width());
    adjustSize();
    move(over.left(), over.bottom() + 1 - height());
}

void NoticeLine::choose()
{
    hide();
    m_hide.stop();
    // The callback is taken out before it runs, so it can say something new with an offer of its
    // own without that being cleared afterwards.
    if (const std::function<void()> chosen = std::exchange(m_chosen, {}))
        chosen();
}
