#pragma once

#include "dbworker/databaseworker.h"
#include "tax/daytax.h"

#include <QList>
#include <QMainWindow>

#include <memory>

class JobRunner;
class MonthPaging;
class QAction;
class QDateEdit;
class QLabel;
class QTableWidget;
struct MonthTaxPage;

// "Rekap Pajak Bulanan": the month's hotel tax at a glance. For each day of
// a month, its bills, its income and that income split into DPP, service
// and PBJT by the rates that held on the day (daysTax: each bill split, the
// parts added up), with the month's total; a closed day by the amounts its
// close kept and marked "(ditutup)", and the month's days with bills that
// are not closed named above the table. Printed and exported to PDF the
// report's way, in the background (see JobRunner).
//
// Object names: the window "RekapPajakBulanan", the month picker "Month",
// the actions "PreviousMonth", "NextMonth", "PrintMonthTax",
// "ExportMonthTaxToPdf", the label "MonthTaxSummary" (monthTaxSummary) and
// the table "MonthTaxTable" (monthTaxColumnTitles() and the day's rates, a
// row per day, then the total row).
//
// "AturPajak" ("Atur Pajak dan Layanan...", Ctrl+T), enabled for a manager's
// connection, gives the hotel new rates from a day on (TaxSettingDialog,
// then pajak_atur) and reads the month again; its tooltip says why it is
// disabled otherwise.
//
// The window reads through a database worker of its own
// ("RekapPajakWorker"), whose connection to the data source "wisnara" is
// opened at the first reading, and never waits for the server: while an
// answer is awaited it shows a busy cursor, and while the worker has had no
// answer for DatabaseWorker::SilentAfterMilliseconds its title says the
// server is not answering. An answer for a month asked for and overtaken by
// another is dropped. It can be closed meanwhile.
class MonthTaxWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MonthTaxWindow(QWidget *parent = nullptr);
    ~MonthTaxWindow() override;

    // Asks for the month of that day, read afresh, and shows it when it
    // comes unless another month was asked for meanwhile. A failure is shown
    // as one message over the window, which stays on the month it showed.
    void showMonth(QDate dayInMonth);
    QDate month() const { return m_first; }  // its first day; invalid until one is shown
    const std::vector<DayTax> &days() const { return m_days; }

    // The page as it stands now, for a print or an export.
    std::shared_ptr<const MonthTaxPage> page() const;
    // Writes the page to a PDF file in the background; shows a failure.
    void exportTo(const QString &fileName);
    JobRunner *jobs() const { return m_jobs; }

public slots:
    void print();
    void exportToPdf();
    // "Atur Pajak dan Layanan": the settings given so far read, the dialog,
    // the new rates given; a refusal is shown with its number.
    void setRates();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void showDays(QDate first, std::vector<DayTax> days);
    QString title() const;

    DatabaseWorker *m_worker;
    MonthPaging *m_paging;
    QDate m_first;
    std::vector<DayTax> m_days;
    QDateEdit *m_month;
    QLabel *m_summary;
    QTableWidget *m_table;
    JobRunner *m_jobs;
    QAction *m_setRates;
};
