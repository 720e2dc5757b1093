#pragma once

#include <QDate>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QDateEdit;
class QMainWindow;
class QToolBar;

// What a month's window pages and prints with, on its toolbar.
struct MonthToolBar
{
    QToolBar *bar;
    QAction *previous;   // "PreviousMonth", Ctrl+PgUp
    QAction *next;       // "NextMonth", Ctrl+PgDown
    QAction *print;      // Ctrl+P
    QAction *exportPdf;  // Ctrl+E
};

// The toolbar of a window showing one month: the previous month, the month
// itself (month, "Month", typed as a whole date), the next month, then
// printing and the PDF under the window's own object names.
MonthToolBar addMonthToolBar(QMainWindow &window, const QString &title, QDateEdit *month, const QString &printName,
                             const QString &exportPdfName);

// How a month's window pages through the months: "PreviousMonth",
// "NextMonth" and a month typed into the picker other than the one shown
// ask for that month (show(dayInMonth)). A reading begins with begin(): the
// month asked for stands in the picker at once (the paging's next step
// from it), print and export are off, and the reading gets its number;
// only the latest reading's answer is shown (isLatest). Once it has
// answered (answered), the picker goes back to the month shown after a
// failure, and print and export are on again when a month is shown.
class MonthPaging : public QObject
{
public:
    MonthPaging(const MonthToolBar &bar, QDateEdit *month, const std::function<void(QDate dayInMonth)> &show,
                QObject *parent);

    // A reading of the month of that day begins; its first day.
    QDate begin(QDate dayInMonth);
    int reading() const { return m_readingsAsked; }
    bool isLatest(int reading) const { return reading == m_readingsAsked; }
    // The reading has answered; shown: the month the window shows now (its
    // first day; invalid: none yet).
    void answered(int reading, bool failed, QDate shown);

private:
    QDateEdit *m_month;
    QList<QAction *> m_outputs;
    QDate m_shown;
    int m_readingsAsked = 0;  // counts the months asked for, so that only the latest one's answer shows
};
