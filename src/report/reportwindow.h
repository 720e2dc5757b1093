#pragma once

#include "db/rowset.h"
#include "report/reportlayout.h"

#include <QMainWindow>

#include <functional>

class QLabel;
class QSpinBox;
class ReportPageView;

// The window of the daily income report: a modeless top-level window that
// shows the report's pages as they print, one at a time, with page
// navigation, zoom, printing and export to PDF. Its caption and the size of
// its client area when first shown come from the layout.
//
// Object names, for tests and for the keyboard: the page view
// "ReportPageView" (Page Up/Down, Ctrl+Home/End), the page number
// "PageNumber", and the actions "FirstPage", "PreviousPage", "NextPage",
// "LastPage", "ZoomIn", "ZoomOut", "FitWidth", "Print", "ExportToPdf".
class ReportWindow : public QMainWindow
{
    Q_OBJECT

public:
    // Keeps the layout by reference; it lives for the whole run.
    explicit ReportWindow(const ReportLayout &layout, QWidget *parent = nullptr);
    ~ReportWindow() override;

    // Shows the report of these rows, with the date heading as the caption
    // of TanggalLabel, from its first page; no page is drawn before it is in
    // view. The report is built whole first: a Failure (13, 6) leaves the
    // window as it was.
    void setReport(RowSet rows, const QString &dateHeading);

    int pageCount() const;
    int currentPage() const;  // from 0

public slots:
    void print();        // QPrintDialog, then every chosen page to the printer
    void exportToPdf();  // QFileDialog, then every page to the file

private:
    void updatePageControls();
    // Runs a step the clerk started here (printing, export) under a busy
    // cursor; a Failure is shown to the clerk, not passed on.
    void runShowingFailure(const std::function<void()> &step);

    const ReportLayout &m_layout;
    ReportPageView *m_view;
    QSpinBox *m_pageNumber;
    QLabel *m_pageCountLabel;
    QLabel *m_zoomLabel;
};
