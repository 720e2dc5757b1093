#pragma once

#include "dbworker/databaseworker.h"
#include "month/monthincome.h"
#include "stays/nightfigures.h"

#include <QKeySequence>
#include <QList>
#include <QMainWindow>

#include <memory>

class JobRunner;
class MonthPaging;
class MonthTaxWindow;
class QAction;
struct MonthPage;
class QBarSet;
class QChart;
class QChartView;
class QDateEdit;
class QLabel;
class QTableWidget;

// "Bulanan": a month at a glance. The income of each day of a month as a
// bar chart, each bar that day's report total, and the occupancy of each
// night as a line over it on an axis of its own, with the month's total,
// its busiest day and its occupancy, ADR and RevPAR above it and a table of
// the days and their nights under it; printed and
// exported to PDF the report's way (QPrintDialog or QFileDialog, progress,
// a temporary file beside the chosen one), in the background as the
// report's are (see JobRunner).
//
// Object names: the window "Bulanan", the month picker "Month", the actions
// "PreviousMonth", "NextMonth", "PrintMonth", "ExportMonthToPdf", the label
// "MonthSummary", "RekapPajakBulanan" (the month's tax in a window of its
// own, MonthTaxWindow, made at its first showing), the chart view "MonthChart" (its bar set "Pendapatan" and
// its line "Hunian"), the table "MonthTable" (monthColumnTitles(): a closed
// day's date followed by "(ditutup)"; a night with a room sold twice marked
// after its rooms occupied, each of its cells' tooltip naming the rooms and
// their bills), and above the table the labels "MonthOpenDays" with the
// month's days that have bills and are not closed and "MonthSoldTwice" with
// the nights that have a room sold twice (hidden when there is none).
//
// The window reads through a database worker of its own ("BulananWorker"),
// whose connection to the data source "wisnara" is opened at the first
// reading (openWindowConnection), and never waits for the server: while an
// answer is awaited it shows a busy cursor, and while the worker has had no
// answer for DatabaseWorker::SilentAfterMilliseconds its title says the
// server is not answering. It can be closed meanwhile.
class MonthWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MonthWindow(QWidget *parent = nullptr);
    ~MonthWindow() override;

    // "Rekap Pajak Bulanan"'s shortcut, here and in the report window.
    static inline const QKeySequence MonthTaxShortcut{Qt::CTRL | Qt::SHIFT | Qt::Key_P};

    // Asks for the month of that day, read afresh, and shows it when it
    // comes unless another month was asked for meanwhile. A failure is shown
    // as one message over the window, which stays on the month it showed.
    void showMonth(QDate dayInMonth);
    QDate month() const { return m_first; }  // its first day
    const std::vector<DayIncome> &days() const { return m_days; }
    const std::vector<QDate> &closedDays() const { return m_closed; }       // of the month, in order
    const std::vector<NightOccupancy> &nights() const { return m_nights; }  // of the month's days, in order

    // The month's page as it stands now, for a print or an export.
    std::shared_ptr<const MonthPage> page() const;
    // Writes the month's page to a PDF file in the background; shows a
    // failure to the user.
    void exportTo(const QString &fileName);
    JobRunner *jobs() const { return m_jobs; }

    // "Rekap Pajak Bulanan" of the month of that day, brought to the front.
    void showMonthTax(QDate dayInMonth);
    MonthTaxWindow *monthTax() const { return m_tax.get(); }  // nullptr until first shown
    // Whether the program may close now, asked of this window's jobs and
    // its tax summary's (see JobRunner::mayClose).
    bool mayClose(QWidget *closing);

public slots:
    void print();
    void exportToPdf();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    struct Reading;
    void showReading(Reading month);
    void showChart(const std::vector<Amount> &marks);  // the amount axis's marks
    void showTable();
    QString summary() const;
    QString title() const;

    DatabaseWorker *m_worker;
    MonthPaging *m_paging;
    QDate m_first;
    std::vector<DayIncome> m_days;
    std::vector<QDate> m_closed;
    std::vector<NightOccupancy> m_nights;
    QDateEdit *m_month;
    QLabel *m_summary;
    QLabel *m_openDays;
    QLabel *m_soldTwice;
    QChart *m_chart;
    QChartView *m_chartView;
    QTableWidget *m_table;
    JobRunner *m_jobs;
    // Print and export: they put out the month shown, so they are off until
    // one is and while another is being read.
    std::unique_ptr<MonthTaxWindow> m_tax;
};
