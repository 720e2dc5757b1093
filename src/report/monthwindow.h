#pragma once

#include "report/monthincome.h"
#include "report/reportrenderer.h"
#include "report/workprogress.h"

#include <QMainWindow>

#include <functional>

class Connection;
class QBarSet;
class QChart;
class QChartView;
class QDateEdit;
class QLabel;
class QTableWidget;

// "Bulanan": a month at a glance. The income of each day of a month as a
// bar chart, each bar that day's report total, with the month's total and
// its busiest day above it and a table of the days under it; printed and
// exported to PDF the report's way (QPrintDialog or QFileDialog, progress,
// a temporary file beside the chosen one).
//
// Object names: the window "Bulanan", the month picker "Month", the actions
// "PreviousMonth", "NextMonth", "PrintMonth", "ExportMonthToPdf", the label
// "MonthSummary", the chart view "MonthChart" (its one bar set "Pendapatan"),
// the table "MonthTable" (Tanggal, Jumlah Tagihan, Total Pendapatan).
class MonthWindow : public QMainWindow
{
    Q_OBJECT

public:
    // Reads the month from the connection given by connection(), which is
    // asked each time (it may open it first). It must outlive the window.
    explicit MonthWindow(std::function<Connection &()> connection, QWidget *parent = nullptr);
    ~MonthWindow() override;

    // Shows the month of that day, read afresh. Throws Failure; the window
    // then stays as it was.
    void showMonth(QDate dayInMonth);
    QDate month() const { return m_first; }  // its first day
    const std::vector<DayIncome> &days() const { return m_days; }

    // The month's page as the report's print path draws it.
    PagedDocument document() const;
    // Writes the month's page to a PDF file; shows a failure to the user.
    WorkOutcome exportTo(const QString &fileName);

public slots:
    void print();
    void exportToPdf();

private:
    void showFailureOf(const std::function<void()> &step);
    QString summary() const;
    void drawPage(QPainter &painter) const;

    std::function<Connection &()> m_connection;
    QDate m_first;
    std::vector<DayIncome> m_days;
    QDateEdit *m_month;
    QLabel *m_summary;
    QChart *m_chart;
    QChartView *m_chartView;
    QTableWidget *m_table;
};
