#pragma once

#include "entrywindow.h"

#include "history/historywindow.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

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

// The history's lines without their time: the account, the desk and the
// action as shown, then the bill's values before and after as the details
// show them (BillField order, Null empty), each joined by '|'.
inline QStringList historyRows(const HistoryWindow *history)
{
    const QTreeWidget *view = historyView(history);
    QStringList rows;
    for (int row = 0; row < view->topLevelItemCount(); ++row) {
        const QTreeWidgetItem *item = view->topLevelItem(row);
        QStringList cells{item->text(HistoryWindow::AccountColumn), item->text(HistoryWindow::DeskColumn),
                          item->text(HistoryWindow::ActionColumn)};
        cells << item->data(HistoryWindow::TimeColumn, HistoryWindow::BeforeRole).toStringList();
        cells << item->data(HistoryWindow::TimeColumn, HistoryWindow::AfterRole).toStringList();
        rows << cells.join(u'|');
    }
    return rows;
}

// The history's lines as a person reads them: the action, then the bill.
inline QStringList historyLines(const HistoryWindow *history)
{
    const QTreeWidget *view = historyView(history);
    QStringList lines;
    for (int row = 0; row < view->topLevelItemCount(); ++row) {
        const QTreeWidgetItem *item = view->topLevelItem(row);
        lines << item->text(HistoryWindow::ActionColumn) + QStringLiteral(" · ")
                     + item->text(HistoryWindow::BillColumn);
    }
    return lines;
}

// Selects the history's first line whose action is the one given, as a
// click would.
inline void selectFirst(HistoryWindow *history, const QString &action)
{
    QVERIFY(QTest::qWaitForWindowExposed(history));
    QTreeWidget *view = historyView(history);
    for (int row = 0; row < view->topLevelItemCount(); ++row) {
        QTreeWidgetItem *item = view->topLevelItem(row);
        if (item->text(HistoryWindow::ActionColumn) == action) {
            view->scrollToItem(item);
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(item).center());
            QCOMPARE(view->currentItem(), item);
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no line ") + action));
}

inline QTreeWidget *historyDetails(const HistoryWindow *history)
{
    return history->findChild<QTreeWidget *>(QStringLiteral("RiwayatDetailView"));
}

// Every text the history window shows or offers on hovering: its title,
// heading, the headers, cells and tooltips of the list and of the details,
// and the button's caption and tooltip.
inline QStringList historyTexts(const HistoryWindow *history)
{
    QStringList texts{history->windowTitle()};
    for (const QLabel *label : history->findChildren<QLabel *>())
        texts << label->text() << label->toolTip();
    for (const QPushButton *button : history->findChildren<QPushButton *>())
        texts << button->text() << button->toolTip();
    for (const QTreeWidget *view : {historyView(history), historyDetails(history)}) {
        texts << view->toolTip();
        QList<const QTreeWidgetItem *> items{view->headerItem()};
        for (int row = 0; row < view->topLevelItemCount(); ++row)
            items << view->topLevelItem(row);
        for (const QTreeWidgetItem *item : items) {
            for (int column = 0; column < item->columnCount(); ++column)
                texts << item->text(column) << item->toolTip(column);
        }
    }
    texts.removeAll(QString());
    return texts;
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
    desk.waitForAnswers();
    const HistoryWindow *history = shownHistory();
    return history ? historyRows(history) : QStringList();
}
