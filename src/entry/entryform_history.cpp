// "Riwayat": the recorded changes of the listed day's bills, opened from the
// list's context menu or by its shortcut, in a window of its own.
#include "entry/entryform.h"

#include "history/historywindow.h"
#include "ui_entryform.h"

#include <QAction>

namespace {

const QKeySequence RiwayatShortcut(Qt::CTRL | Qt::Key_H);

} // namespace

void EntryForm::addHistoryAction()
{
    auto *riwayat = new QAction(QStringLiteral("Riwayat"), m_ui->ListView);
    riwayat->setObjectName(QStringLiteral("RiwayatAction"));
    riwayat->setShortcut(RiwayatShortcut);
    riwayat->setShortcutContext(Qt::WindowShortcut);  // anywhere in the entry window
    riwayat->setShortcutVisibleInContextMenu(true);
    m_ui->ListView->addAction(riwayat);
    m_ui->ListView->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_ui->ListView->setToolTip(QStringLiteral("Riwayat hari yang ditampilkan: %1 atau klik kanan")
                                   .arg(RiwayatShortcut.toString(QKeySequence::NativeText)));
    connect(riwayat, &QAction::triggered, this, [this] { runAction([this] { RiwayatAction_Triggered(); }); });
}

void EntryForm::RiwayatAction_Triggered()
{
    if (!m_history)
        m_history = std::make_unique<HistoryWindow>(m_formConnection);
    m_history->open(listedDay());
}

QDate EntryForm::listedDay() const
{
    return m_lastListedDay.isValid() ? m_lastListedDay : m_ui->ListViewDTPicker->date();
}
