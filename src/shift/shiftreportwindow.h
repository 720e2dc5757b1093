#pragma once

#include "shift/shift.h"

#include <QMainWindow>

#include <vector>

class DatabaseWorker;
class JobRunner;
class QAction;
class ReportPageView;

// "Laporan Shift" (objectName "LaporanShiftWindow"): a shift's page as it
// prints (ReportPageView, "ShiftPageView"), with "Cetak..." (PrintShift,
// Ctrl+P) and "Ekspor ke PDF..." (ExportShiftToPdf, Ctrl+E) as the daily
// report has them. The shift and its payments are read on the window's own
// worker (its connection the desk's, opened at the first reading); printing
// and the PDF run as the window's jobs on the page as it was read.
class ShiftReportWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit ShiftReportWindow(qint64 shift, QWidget *parent = nullptr);
    ~ShiftReportWindow() override;

    // Opens a window of its own for the shift, deleted when it closes.
    static ShiftReportWindow *open(qint64 shift, QWidget *parent = nullptr);

    // The PDF of the page as read, written in a job; for a window shown.
    void exportTo(const QString &fileName);

    // The shift's page has been read and is shown.
    bool isRead() const { return m_read; }

signals:
    void pageRead();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void read();
    void show(const Shift &shift, const std::vector<ShiftPayment> &payments);
    void print();
    void exportToPdf();
    QString title() const;

    qint64 m_shift;
    DatabaseWorker *m_worker;
    JobRunner *m_jobs;
    ReportPageView *m_view;
    QList<QAction *> m_outputs;
    bool m_read = false;
};

// The shifts to choose a past one from ("Laporan Shift" in the report
// window's toolbar): the latest, read on the worker, chosen in a list;
// the chosen shift opens in its own window.
void chooseShiftToShow(DatabaseWorker &worker, QWidget *parent);
