#include "month/monthtoolbar.h"

#include "ui/datetyping.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateEdit>
#include <QMainWindow>
#include <QToolBar>

MonthToolBar addMonthToolBar(QMainWindow &window, const QString &title, QDateEdit *month, const QString &printName,
                             const QString &exportPdfName)
{
    QToolBar *bar = window.addToolBar(title);
    bar->setMovable(false);
    QAction *previous = bar->addAction(QCoreApplication::translate("MonthWindow", "Previous Month"));
    previous->setObjectName(QStringLiteral("PreviousMonth"));
    previous->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp));
    month->setObjectName(QStringLiteral("Month"));
    month->setDisplayFormat(QStringLiteral("MM/yyyy"));
    typeDatesAsWhole(month);
    bar->addWidget(month);
    QAction *next = bar->addAction(QCoreApplication::translate("MonthWindow", "Next Month"));
    next->setObjectName(QStringLiteral("NextMonth"));
    next->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown));
    bar->addSeparator();
    QAction *print = bar->addAction(QCoreApplication::translate("MonthWindow", "Print..."));
    print->setObjectName(printName);
    print->setShortcut(QKeySequence::Print);
    QAction *exportPdf = bar->addAction(QCoreApplication::translate("MonthWindow", "Export to PDF..."));
    exportPdf->setObjectName(exportPdfName);
    exportPdf->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    return {bar, previous, next, print, exportPdf};
}
