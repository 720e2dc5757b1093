#include "close/dayclosingbar.h"

#include "close/dayclosing.h"
#include "ui/failuremessage.h"
#include "ui/language.h"
#include "ui/question.h"
#include "ui/toolaction.h"

#include <QAction>
#include <QInputDialog>
#include <QLabel>
#include <QMainWindow>

#include <optional>

DayClosingBar::DayClosingBar(const ReportLayout &layout, DayRows dayRows, QMainWindow *window)
    : QToolBar(tr("Day"), window)
    , m_layout(layout)
    , m_dayRows(std::move(dayRows))
    , m_close(makeToolAction(window, QStringLiteral("CloseDay"), tr("Close Day"),
                             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T)))
    , m_reopen(makeToolAction(window, QStringLiteral("ReopenDay"), tr("Reopen Day"),
                              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_B)))
    , m_notice(new QLabel(window))
{
    setObjectName(QStringLiteral("DayToolBar"));
    setMovable(false);
    setFocusPolicy(Qt::NoFocus);
    addActions({m_close, m_reopen});
    m_notice->setObjectName(QStringLiteral("ClosedNotice"));
    m_notice->setTextFormat(Qt::PlainText);
    m_notice->setWordWrap(true);
    m_notice->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_notice->setStyleSheet(
        QStringLiteral("QLabel { background: #e2ecf7; color: #1d3a5c; border-bottom: 1px solid #9fb8d6;"
                       " padding: 6px 8px; }"));
    m_notice->hide();
    connect(m_close, &QAction::triggered, this, &DayClosingBar::closeShownDay);
    connect(m_reopen, &QAction::triggered, this, &DayClosingBar::reopenShownDay);
    updateActions();
}

void DayClosingBar::setConnectionSource(ConnectionSource connection)
{
    m_connection = std::move(connection);
    refresh();
}

void DayClosingBar::setDay(QDate day)
{
    m_day = day;
    refresh();
}

QString DayClosingBar::closedNotice() const
{
    return m_notice->isHidden() ? QString() : m_notice->text();
}

void DayClosingBar::refresh()
{
    m_dayClosed = false;
    m_mayReopen = false;
    QString notice;
    if (m_connection && m_day.isValid()) {
        runShowingFailure(parentWidget(), [&] {
            Connection &connection = m_connection();
            const std::optional<DayClosing> latest = latestDayClosing(connection, m_day);
            m_dayClosed = latest && latest->closed;
            m_mayReopen = mayReopenDays(connection);
            notice = closingNotice(latest, speechLocale());
        });
    }
    m_notice->setText(notice);
    m_notice->setVisible(!notice.isEmpty());
    updateActions();
}

void DayClosingBar::updateActions()
{
    const bool withDay = m_connection && m_day.isValid();
    m_close->setEnabled(withDay && !m_dayClosed);
    m_reopen->setEnabled(withDay && m_dayClosed && m_mayReopen);
}

void DayClosingBar::closeShownDay()
{
    if (!m_connection || !m_day.isValid())
        return;
    const QDate day = m_day;
    bool closed = false;
    runShowingFailure(parentWidget(), [&] {
        Connection &connection = m_connection();
        // The day as it stands now, which the seal and the close then record.
        const RowSet rows = m_dayRows(connection, day);
        const CloseReview review = reviewBeforeClosing(connection, m_layout, day, rows);
        if (!askClerk(parentWidget(), QStringLiteral("CloseDayQuestion"), closeQuestion(review, day, speechLocale())))
            return;
        closeDayWithSeal(connection, m_layout, day, rows);
        closed = true;
    });
    if (closed)
        emit dayClosed();
    refresh();
}

void DayClosingBar::reopenShownDay()
{
    if (!m_connection || !m_day.isValid())
        return;
    QInputDialog dialog(parentWidget());
    dialog.setObjectName(QStringLiteral("ReopenReason"));
    dialog.setWindowTitle(tr("Reopen Day"));
    dialog.setLabelText(tr("Why is %1 reopened? The reason is kept with the reopening.")
                            .arg(speechLocale().toString(m_day, QLocale::LongFormat)));
    dialog.setInputMode(QInputDialog::TextInput);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QDate day = m_day;
    runShowingFailure(parentWidget(), [&] { reopenDay(m_connection(), day, dialog.textValue()); });
    refresh();
}
