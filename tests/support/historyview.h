#pragma once

#include "entrywindow.h"

#include "history/historywindow.h"

#include <QApplication>
#include <QTreeWidget>

// The "Riwayat" window the entry window opened, if any.
inline HistoryWindow *shownHistory()
{
    HistoryWindow *found = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("RiwayatWindow")) {
            if (found)
                qFatal("more than one history window");
            found = qobject_cast<HistoryWindow *>(widget);
        }
    }
    return found;
}

inline QTreeWidget *historyView(const HistoryWindow *history)
{
    return history->findChild<QTreeWidget *>(QStringLiteral("RiwayatView"));
}

// The history's rows without their time, each cell joined by '|'.
inline QStringList historyRows(const HistoryWindow *history)
{
    const QTreeWidget *view = historyView(history);
    QStringList rows;
    for (int row = 0; row < view->topLevelItemCount(); ++row) {
        const QTreeWidgetItem *item = view->topLevelItem(row);
        QStringList cells;
        for (int column = HistoryWindow::AkunColumn; column < HistoryWindow::ColumnCount; ++column)
            cells << item->text(column);
        rows << cells.join(u'|');
    }
    return rows;
}

// Lists the day at a desk whose window has "Riwayat" attached and presses
// Ctrl+H there, as the clerk would; the rows of the history that opened,
// none when it did not open.
inline QStringList listedDayHistory(EntryWindow &desk, QDate day)
{
    desk.picker("ListViewDTPicker")->setDate(day);
    desk.click("TampilCommand");
    QApplication::setActiveWindow(desk.window.get());  // a report window may have taken it
    QTest::keyClick(desk.window.get(), Qt::Key_H, Qt::ControlModifier);
    const HistoryWindow *history = shownHistory();
    return history ? historyRows(history) : QStringList();
}
