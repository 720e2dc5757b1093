// "Riwayat": the list's context menu and a shortcut ask for the recorded
// changes of the listed day's bills; the window that shows them lives above
// the entry window (src/history) and answers historyRequested.
#include "entry/entryform.h"

#include "ui_entryform.h"

#include <QAction>

namespace {

const QKeySequence RiwayatShortcut(Qt::CTRL | Qt::Key_H);

}  // namespace

void EntryForm::addHistoryAction()
{
    auto *riwayat = new QAction(tr("History"), m_ui->ListView);
    riwayat->setObjectName(QStringLiteral("RiwayatAction"));
    riwayat->setShortcut(RiwayatShortcut);
    riwayat->setShortcutContext(Qt::WindowShortcut);  // anywhere in the entry window
    riwayat->setShortcutVisibleInContextMenu(true);
    m_ui->ListView->addAction(riwayat);
    m_ui->ListView->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_ui->ListView->setToolTip(
        tr("History of the listed day: %1 or right-click").arg(RiwayatShortcut.toString(QKeySequence::NativeText)));
    connect(riwayat, &QAction::triggered, this, [this] { emit historyRequested(listedDay()); });
}

QDate EntryForm::listedDay() const
{
    return m_listedDay.isValid() ? m_listedDay : m_ui->ListViewDTPicker->date();
}
