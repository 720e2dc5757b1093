/*
 * Builds the toolbar of a window that shows one month and keeps its picker, its actions and its
 * readings in step. A step or a typed month calls the window's show, which has to call begin()
 * before it asks for the data and answered() once the answer is in. The number raised by begin()
 * ties the two together, so that an overtaken answer changes nothing here.
 */
#include "month/monthtoolbar.h"

#include "ui/datetyping.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateEdit>
#include <QMainWindow>
#include <QSignalBlocker>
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

MonthPaging::MonthPaging(const MonthToolBar &bar, QDateEdit *month, const std::function<void(QDate dayInMonth)> &show,
                         QObject *parent)
    : QObject(parent)
    , m_month(month)
    , m_outputs{bar.print, bar.exportPdf}
{
    // Steps count from the month in the picker, so two quick clicks on next from 01/2024 ask for
    // 02/2024 and then 03/2024.
    connect(bar.previous, &QAction::triggered, this, [this, show] { show(m_month->date().addMonths(-1)); });
    connect(bar.next, &QAction::triggered, this, [this, show] { show(m_month->date().addMonths(1)); });
    connect(month, &QDateEdit::dateChanged, this, [this, show](QDate date) {
        // An invalid m_shown has year and month 0, so before the first answer any date typed asks
        // for its month.
        if (date.year() != m_shown.year() || date.month() != m_shown.month())
            show(date);
    });
}

QDate MonthPaging::begin(QDate dayInMonth)
{
    const QDate first(dayInMonth.year(), dayInMonth.month(), 1);
    {
        // Unblocked, setDate() would emit dateChanged and ask for the month a second time.
        const QSignalBlocker blocker(m_month);
        m_month->setDate(first);  // the month asked for, the paging's next step from it
    }
    ++m_readingsAsked;
    for (QAction *output : std::as_const(m_outputs))
        output->setEnabled(false);
    return first;
}

void MonthPaging::answered(int reading, bool failed, QDate shown)
{
    if (!isLatest(reading))
        return;
    m_shown = shown;
    // With no month shown yet there is nothing to go back to: the picker keeps the month asked for
    // and the outputs stay off.
    if (failed && shown.isValid()) {
        const QSignalBlocker blocker(m_month);
        m_month->setDate(shown);  // the window stays on the month it shows
    }
    for (QAction *output : std::as_const(m_outputs))
        output->setEnabled(shown.isValid());
}
