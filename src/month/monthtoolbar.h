#pragma once

#include <QString>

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
