// "Laporan Shift" (see shiftreportwindow.h).
#include "shift/shiftreportwindow.h"

#include "bandreport/pageddocument.h"
#include "bandreport/reportpageview.h"
#include "db/desk.h"
#include "dbworker/databaseworker.h"
#include "failure/failure.h"
#include "shift/shiftpage.h"
#include "shift/shiftstatements.h"
#include "ui/failuremessage.h"
#include "ui/jobrunner.h"
#include "ui/savefile.h"

#include <QCloseEvent>
#include <QInputDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QToolBar>

namespace {

// What a reading of the shift gives the window.
struct ShiftAndPayments
{
    // Both parts travel as one answer, so the window never shows a shift without its payments
    // having been read.
    Shift shift;
    std::vector<ShiftPayment> payments;
};

}  // namespace

// The worker, the job runner and the view are children of the window, so Qt deletes them with it.
// The reading is asked for last, when the view and the actions its answer touches exist.
ShiftReportWindow::ShiftReportWindow(qint64 shift, QWidget *parent)
    : QMainWindow(parent)
    , m_shift(shift)
    , m_worker(new DatabaseWorker(this))
    , m_jobs(new JobRunner(this))
    , m_view(new ReportPageView(this))
{
    setObjectName(QStringLiteral("LaporanShiftWindow"));
    m_worker->setObjectName(QStringLiteral("ShiftWorker"));
    m_view->setObjectName(QStringLiteral("ShiftPageView"));
    setCentralWidget(m_view);
    setWindowTitle(title());
    QToolBar *bar = addToolBar(tr("Shift"));
    bar->setObjectName(QStringLiteral("ShiftToolBar"));
    QAction *print = bar->addAction(tr("Print..."));
    print->setObjectName(QStringLiteral("PrintShift"));
    print->setShortcut(QKeySequence::Print);
    QAction *exportPdf = bar->addAction(tr("Export to PDF..."));
    exportPdf->setObjectName(QStringLiteral("ExportShiftToPdf"));
    exportPdf->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    // Print and export share one state: disabled until show() has given the view a report, because
    // both jobs dereference the view's shared report.
    m_outputs = {print, exportPdf};
    for (QAction *output : m_outputs)
        output->setEnabled(false);
    connect(print, &QAction::triggered, this, &ShiftReportWindow::print);
    connect(exportPdf, &QAction::triggered, this, &ShiftReportWindow::exportToPdf);
    resize(900, 700);
    read();
}

ShiftReportWindow::~ShiftReportWindow() = default;

// The window deletes itself once a close is accepted, so the returned pointer is good only until
// then.
ShiftReportWindow *ShiftReportWindow::open(qint64 shift, QWidget *parent)
{
    auto *window = new ShiftReportWindow(shift, parent);
    window->setWindowFlag(Qt::Window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Named through QMainWindow because the private show(shift, payments) hides the inherited
    // show() inside this class.
    window->QMainWindow::show();
    return window;
}

QString ShiftReportWindow::title() const
{
    return tr("Shift Report %1").arg(m_shift);
}

void ShiftReportWindow::read()
{
    // The first function does the database work and captures only the shift's number, by value;
    // the second takes the answer and is the one that touches the window.
    m_worker->ask(
        this,
        [id = m_shift](Connection &connection) {
            Connection &opened = openedWindowConnection(connection);
            std::optional<Shift> shift = readShift(opened, id);
            // An unknown number becomes a Failure, which reaches the answer below like one from
            // the database. A shift with no payments is no failure: its page is still built.
            if (!shift)
                throw Failure(FailureNumber::WithoutDescription, QStringLiteral("There is no shift %1").arg(id));
            return ShiftAndPayments{*shift, readShiftPayments(opened, id)};
        },
        [this](Caught<ShiftAndPayments> answer) {
            if (answer.failure()) {
                showFailure(this, *answer.failure());
                return;
            }
            const ShiftAndPayments read = answer.take();
            // The page is laid out here, not in the reading, so a total that leaves an amount's
            // range throws after the answer's own failure was checked and needs its own catch.
            try {
                show(read.shift, read.payments);
            } catch (const Failure &failure) {
                showFailure(this, failure);
            }
        });
}

void ShiftReportWindow::show(const Shift &shift, const std::vector<ShiftPayment> &payments)
{
    // shiftPage() runs before any state changes: if it throws, the actions stay disabled and
    // isRead() stays false.
    m_view->setReport(std::make_shared<const ReportRenderer>(shiftPage(shift, payments)));
    for (QAction *output : m_outputs)
        output->setEnabled(true);
    // Set before the signal, so that a slot of pageRead() already finds isRead() true.
    m_read = true;
    emit pageRead();
}

void ShiftReportWindow::print()
{
    // Shared because the job uses the printer after this function has returned; the dialog writes
    // the clerk's choices into the same object.
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setPageLayout(defaultReportPageLayout());
    printer->setDocName(title());
    QPrintDialog dialog(printer.get(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The job holds its own share of the report, so it does not depend on the view keeping it.
    m_jobs->start(tr("Printing shift %1").arg(m_shift),
                  [printer, report = m_view->sharedReport()](const WorkProgress &progress) {
                      return printReport(*report, *printer, progress);
                  });
}

void ShiftReportWindow::exportToPdf()
{
    // An empty name means no file was chosen, and no job starts.
    const QString fileName = chooseSaveFile(this, SavedFileKind::Pdf, title());
    if (!fileName.isEmpty())
        exportTo(fileName);
}

void ShiftReportWindow::exportTo(const QString &fileName)
{
    m_jobs->start(
        tr("Exporting shift %1 to PDF").arg(m_shift),
        [fileName, report = m_view->sharedReport()](const WorkProgress &progress) {
            return exportReportToPdf(*report, fileName, defaultReportPageLayout(), progress);
        },
        {}, fileName);
}

void ShiftReportWindow::closeEvent(QCloseEvent *event)
{
    // While the jobs do not allow it the close is ignored, which also keeps the window from being
    // deleted under them.
    if (!m_jobs->mayClose(this)) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void chooseShiftToShow(DatabaseWorker &worker, QWidget *parent)
{
    worker.ask(
        parent, [](Connection &connection) { return readLatestShifts(openedWindowConnection(connection)); },
        [parent](Caught<std::vector<Shift>> answer) {
            if (answer.failure()) {
                showFailure(parent, *answer.failure());
                return;
            }
            const std::vector<Shift> shifts = answer.take();
            QStringList items;
            // The items keep the order of the shifts, so an item's index is its shift's index. The
            // number is filled in first, then the four texts in one call, so a "%1" inside a
            // clerk's name is not taken for a place to fill.
            for (const Shift &shift : shifts)
                items << ShiftReportWindow::tr("%1: %2 at %3, %4 to %5")
                             .arg(shift.id)
                             .arg(shift.clerk, shift.desk, shift.opened,
                                  shift.closed.value_or(ShiftReportWindow::tr("(open)")));
            if (items.isEmpty()) {
                items << ShiftReportWindow::tr("(no shifts yet)");
            }
            QInputDialog dialog(parent);
            dialog.setObjectName(QStringLiteral("PilihShiftDialog"));
            dialog.setWindowTitle(ShiftReportWindow::tr("Shift Report"));
            dialog.setLabelText(ShiftReportWindow::tr("Shift:"));
            dialog.setComboBoxItems(items);
            dialog.setComboBoxEditable(false);
            // With no shifts the list holds only the placeholder, which would be found at index 0
            // of an empty vector; OK then does the same as Cancel.
            if (dialog.exec() != QDialog::Accepted || shifts.empty())
                return;
            // Each text begins with its shift's number, so no two are equal and the first match is
            // the chosen one.
            const qsizetype chosen = items.indexOf(dialog.textValue());
            if (chosen >= 0)
                ShiftReportWindow::open(shifts[std::size_t(chosen)].id, parent);
        });
}
