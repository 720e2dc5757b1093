// "Riwayat": the list's context menu and a shortcut ask for the recorded
// changes of the listed day's bills; the window that shows them lives above
// the entry window (src/history) and answers historyRequested.
#include "entry/entryform.h"

#include "ui_entryform.h"

#include <QAction>
#include <QHeaderView>

namespace {

const QKeySequence HistoryShortcut(Qt::CTRL | Qt::Key_H);

}  // namespace

void EntryForm::addHistoryAction()
{
    auto *history = new QAction(tr("History"), m_ui->ListView);
    history->setObjectName(QStringLiteral("RiwayatAction"));
    history->setShortcut(HistoryShortcut);
    history->setShortcutContext(Qt::WindowShortcut);  // anywhere in the entry window
    history->setShortcutVisibleInContextMenu(true);
    m_ui->ListView->addAction(history);
    m_ui->ListView->setContextMenuPolicy(Qt::ActionsContextMenu);
    // On the header: a cell's own tooltip shows its whole text.
    m_ui->ListView->header()->setToolTip(
        tr("History of the listed day: %1 or right-click").arg(HistoryShortcut.toString(QKeySequence::NativeText)));
    connect(history, &QAction::triggered, this, [this] { emit historyRequested(listedDay()); });
}

QDate EntryForm::listedDay() const
{
    return m_listedDay.isValid() ? m_listedDay : m_ui->ListViewDTPicker->date();
}
