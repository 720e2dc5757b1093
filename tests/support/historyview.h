#pragma once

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
