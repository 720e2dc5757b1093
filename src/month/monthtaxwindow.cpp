/*
 * Shows a month's taxes per day in a table with a summary, prints or exports them, and lets a
 * manager change the rates. Every database step is a question to the worker, with a second
 * function that takes the answer and updates the window. Choosing a month leads through showMonth
 * to showDays, which stores the month and its days; title, page, print and export work from these
 * stored values and not from the month field, so the output is what the table shows. Setting rates
 * is a chain of read, dialog and write that ends in showing the month again.
 */
#include "month/monthtaxwindow.h"
#include "month/monthtaxpage.h"

#include "db/desk.h"

#include "bandreport/reportformat.h"
#include "month/monthtoolbar.h"
#include "month/taxsettingdialog.h"
#include "tax/taxsettings.h"
#include "ui/failuremessage.h"
#include "ui/jobrunner.h"
#include "ui/language.h"
#include "ui/savefile.h"
#include "ui/serverwait.h"
#include "ui/toolaction.h"

#include <QAction>
#include <QCloseEvent>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

QString monthName(QDate first)
{
    static const QLocale indonesian(QLocale::Indonesian, QLocale::Indonesia);
    return indonesian.toString(first, QStringLiteral("MMMM yyyy"));
}

// The month in the clerk's language, for the window's own texts.
QString spokenMonthName(QDate first)
{
    return speechLocale().toString(first, QStringLiteral("MMMM yyyy"));
}

// What a month's reading answers: its days, and whether this connection
// may set the rates.
struct ReadMonth
{
    std::vector<DayTax> days;
    bool manager = false;
};

// The window's table: the page's columns, then the day's rates.
QStringList tableTitles()
{
    return monthTaxColumnTitles() << QStringLiteral("Tarif");
}

}  // namespace

MonthTaxWindow::MonthTaxWindow(QWidget *parent)
    : QMainWindow(parent)
    , m_worker(new DatabaseWorker(this))
    , m_month(new QDateEdit(this))
    , m_summary(new QLabel(this))
    , m_table(new QTableWidget(this))
    , m_jobs(new JobRunner(this))
{
    // The object name is more than a handle: print and export pass it on as the document's
    // creator.
    setObjectName(QStringLiteral("RekapPajakBulanan"));
    m_worker->setObjectName(QStringLiteral("RekapPajakWorker"));
    new ServerWait(this, m_worker, QStringLiteral("Rekap Pajak Bulanan"));
    const MonthToolBar toolBar = addMonthToolBar(*this, QStringLiteral("Rekap Pajak Bulanan"), m_month,
                                                 QStringLiteral("PrintMonthTax"),
                                                 QStringLiteral("ExportMonthTaxToPdf"));
    m_paging = new MonthPaging(
        toolBar, m_month, [this](QDate dayInMonth) { showMonth(dayInMonth); }, this);
    QToolBar *bar = toolBar.bar;
    // No month has been read yet, so there is nothing to put out.
    for (QAction *output : {toolBar.print, toolBar.exportPdf})
        output->setEnabled(false);
    m_setRates = makeToolAction(this, QStringLiteral("AturPajak"), tr("Set Tax and Service..."),
                                QKeySequence(Qt::CTRL | Qt::Key_T));
    bar->addAction(m_setRates);
    // Whether the account may set rates is known only with a month's answer, so the action starts
    // disabled with a reason to show until then.
    m_setRates->setEnabled(false);
    setToolActionReason(m_setRates, tr("Reading whether this desk's account may set the rates..."));
    explainWhenDisabled(m_setRates, this);
    connect(m_setRates, &QAction::triggered, this, &MonthTaxWindow::setRates);

    m_summary->setObjectName(QStringLiteral("MonthTaxSummary"));
    m_summary->setTextFormat(Qt::PlainText);
    m_summary->setWordWrap(true);
    m_summary->setMargin(6);
    m_table->setObjectName(QStringLiteral("MonthTaxTable"));
    const QStringList titles = tableTitles();
    m_table->setColumnCount(int(titles.size()));
    m_table->setHorizontalHeaderLabels(titles);
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The amounts share the width evenly, while the first and the last column, the date and the
    // rates, take what their texts need. The last index comes from the titles, as the rates column
    // is added behind the page's own.
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setSectionResizeMode(int(titles.size()) - 1, QHeaderView::ResizeToContents);

    auto *central = new QWidget(this);
    auto *column = new QVBoxLayout(central);
    column->addWidget(m_summary);
    column->addWidget(m_table, 1);
    setCentralWidget(central);
    resize(1100, 760);

    connect(toolBar.print, &QAction::triggered, this, &MonthTaxWindow::print);
    connect(toolBar.exportPdf, &QAction::triggered, this, &MonthTaxWindow::exportToPdf);
}

MonthTaxWindow::~MonthTaxWindow() = default;

void MonthTaxWindow::showMonth(QDate dayInMonth)
{
    const QDate first = m_paging->begin(dayInMonth);
    // The number is kept with the question, so that its answer can be told from that of a later
    // one when the clerk pages on before it arrives.
    const int reading = m_paging->reading();
    m_worker->ask(
        [first](Connection &connection) {
            Connection &opened = openedWindowConnection(connection);
            // The last day is the day before the next month's first: for 1 February 2031 that is 1
            // March less one day, the 28th. This holds only while first is the first of its month.
            ReadMonth read{daysTax(opened, first, first.addMonths(1).addDays(-1)), sessionIsManager(opened)};
            monthTaxSummary(first, read.days);  // an overflowing month fails here, before anything changes
            return read;
        },
        [this, reading, first](Caught<ReadMonth> answer) {
            // A failure is shown even if another month has been asked for since, but good days
            // from an outdated reading are dropped, so they never replace a newer month.
            if (answer.failure()) {
                showFailure(this, *answer.failure());
            } else if (m_paging->isLatest(reading)) {
                ReadMonth read = answer.take();
                showDays(first, std::move(read.days));
                m_setRates->setEnabled(read.manager);
                setToolActionReason(m_setRates,
                                    read.manager ? QString()
                                                 : tr("Setting the tax and service rates is a manager's right, which "
                                                      "this desk's account does not have. Ask a manager, or the "
                                                      "administrator (frontdesk-admin tax set)."));
            }
            // Reached for every answer, whether failed, outdated or shown. It comes after showDays
            // because m_first must by now be the month on screen: the new one after a success,
            // still the previous one after a failure.
            m_paging->answered(reading, answer.failure().has_value(), m_first);
        });
}

void MonthTaxWindow::showDays(QDate first, std::vector<DayTax> days)
{
    // Month and days change together here, before any text is built from them; title and page read
    // both and would otherwise mix two months.
    m_first = first;
    m_days = std::move(days);
    m_summary->setText(monthTaxSummary(m_first, m_days));
    // One row more than the days, for the total at the bottom.
    m_table->setRowCount(int(m_days.size()) + 1);
    const auto showRow = [this](int row, const QStringList &cells, bool bold) {
        for (int column = 0; column < int(cells.size()); ++column) {
            auto *item = new QTableWidgetItem(cells[column]);
            // Only the columns between the date and the rates hold numbers, and these are aligned
            // right.
            if (column > 0 && column < int(cells.size()) - 1)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (bold) {
                QFont font = item->font();
                font.setBold(true);
                item->setFont(font);
            }
            // The table takes ownership of the item and deletes the one it held in that cell, so
            // showing month after month does not pile up items.
            m_table->setItem(row, column, item);
        }
    };
    for (int row = 0; row < int(m_days.size()); ++row) {
        const DayTax &day = m_days[std::size_t(row)];
        showRow(row, monthTaxCells(day) << dayRatesText(day), false);
    }
    // The total's rates cell is blank, as the rates can change within a month. The empty text
    // still has to be there: without it the row would be one cell short and the alignment above
    // would take the last amount for the rates.
    showRow(int(m_days.size()), monthTaxTotalCells(addedUp(m_days)) << QString(), true);
}

QString MonthTaxWindow::title() const
{
    return QStringLiteral("Rekap Pajak Bulanan %1").arg(monthName(m_first));
}

// Copies the days and builds the texts now, so a job that is still drawing keeps its month when
// the clerk pages on to another. The summary is built again from the same stored days as the
// label's, and so reads the same.
std::shared_ptr<const MonthTaxPage> MonthTaxWindow::page() const
{
    auto page = std::make_shared<MonthTaxPage>();
    page->title = title();
    page->heading = QStringLiteral("Rekap Pajak Bulanan, %1").arg(monthName(m_first));
    page->summary = monthTaxSummary(m_first, m_days);
    page->days = m_days;
    return page;
}

void MonthTaxWindow::print()
{
    // The stored month is invalid until a first reading has been shown.
    if (!m_first.isValid())
        return;
    // Shared because the job uses the printer after this function has returned; the dialog only
    // borrows it to set it up.
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setPageLayout(defaultReportPageLayout());
    printer->setDocName(title());
    QPrintDialog dialog(printer.get(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The document is made here, as the job's function is created, and not when the job gets to
    // run.
    m_jobs->start(tr("Printing the tax summary of %1").arg(spokenMonthName(m_first)),
                  [printer, document = monthTaxDocument(page(), objectName())](const WorkProgress &progress) {
                      return printPages(document, *printer, progress);
                  });
}

void MonthTaxWindow::exportToPdf()
{
    if (!m_first.isValid())
        return;
    const QString fileName = chooseSaveFile(this, SavedFileKind::Pdf, title());
    // An empty name means that no file was chosen, and nothing is started.
    if (!fileName.isEmpty())
        exportTo(fileName);
}

// Needs no dialog, only a file name and a month already shown; the page is copied at the call as
// for printing.
void MonthTaxWindow::exportTo(const QString &fileName)
{
    m_jobs->start(
        tr("Exporting the tax summary of %1 to PDF").arg(spokenMonthName(m_first)),
        [fileName, document = monthTaxDocument(page(), objectName())](const WorkProgress &progress) {
            return exportPagesToPdf(document, fileName, defaultReportPageLayout(), progress);
        },
        {}, fileName);
}

void MonthTaxWindow::closeEvent(QCloseEvent *event)
{
    // The job runner decides whether the window may go; when it refuses, the event must be ignored
    // or Qt would close the window all the same.
    if (!m_jobs->mayClose(this)) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void MonthTaxWindow::setRates()
{
    // A direct call does not pass through the action, so the disabled state is checked here as
    // well.
    if (!m_setRates->isEnabled())
        return;
    m_setRates->setEnabled(false);  // once at a time
    // The present settings are read first, because the dialog is built from them. The action stays
    // disabled through the whole chain, and a failed read or a cancelled dialog turns it on again.
    m_worker->ask([](Connection &connection) { return taxSettings(openedWindowConnection(connection)); },
                  [this](Caught<std::vector<TaxSetting>> given) {
                      if (given.failure()) {
                          showFailure(this, *given.failure());
                          m_setRates->setEnabled(true);
                          return;
                      }
                      TaxSettingDialog dialog(given.take(), this);
                      if (dialog.exec() != QDialog::Accepted) {
                          m_setRates->setEnabled(true);
                          return;
                      }
                      // Date and rates are copied out of the dialog, which is a local of this
                      // function and may be gone by the time the question runs.
                      m_worker->ask(
                          [from = dialog.from(), rates = dialog.rates()](Connection &connection) {
                              setTaxRates(openedWindowConnection(connection), from, rates);
                              // The value itself says nothing; it gives the answer something to
                              // carry, and only its failure is looked at.
                              return true;
                          },
                          [this](const Caught<bool> &set) {
                              if (set.failure())
                                  showFailure(this, *set.failure());
                              // Reads the month again after a failed write too. That reading
                              // brings the days under the rates now stored and asks anew for the
                              // manager's right, which decides whether the action is turned on.
                              // Before any month has been shown, the month field's date is used.
                              showMonth(m_first.isValid() ? m_first : m_month->date());
                          });
                  });
}
