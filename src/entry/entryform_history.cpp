// The list's context menu, whose actions' shortcuts work anywhere in the
// window; its "Riwayat" asks for the recorded changes of the listed day's
// bills, which the window above the entry window (src/history) shows when it
// answers historyRequested.
#include "entry/entryform.h"

#include "ui_entryform.h"

#include <QAction>
#include <QHeaderView>

namespace {

const QKeySequence HistoryShortcut(Qt::CTRL | Qt::Key_H);

}  // namespace

QAction *EntryForm::addListAction(const QString &objectName, const QString &text, const QKeySequence &shortcut)
{
    auto *action = new QAction(text, m_ui->ListView);
    action->setObjectName(objectName);
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setShortcutVisibleInContextMenu(true);
    m_ui->ListView->addAction(action);
    m_ui->ListView->setContextMenuPolicy(Qt::ActionsContextMenu);
    return action;
}

void EntryForm::addHistoryAction()
{
    QAction *history = addListAction(QStringLiteral("RiwayatAction"), tr("History"), HistoryShortcut);
    // On the header: a cell's own tooltip shows its whole text.
    m_ui->ListView->header()->setToolTip(
        tr("History of the listed day: %1 or right-click").arg(HistoryShortcut.toString(QKeySequence::NativeText)));
    connect(history, &QAction::triggered, this, [this] { emit historyRequested(listedDay()); });
}

void EntryForm::addGuestSearchAction()
{
    QAction *search = addListAction(QStringLiteral("CariAction"), tr("Find Guest..."),
                                    QKeySequence(Qt::CTRL | Qt::Key_F));
    connect(search, &QAction::triggered, this, &EntryForm::guestSearchRequested);
}

QDate EntryForm::listedDay() const
{
    return m_listedDay.isValid() ? m_listedDay : m_ui->ListViewDTPicker->date();
}
