/*
 * Reads a bill's receipt through a database worker, previews it on the chosen paper, and prints it
 * or writes it to PDF. m_bill is the bill last asked for and m_receipt the last one read; they
 * differ until the answer comes, and enableOutputs() compares them. print() and exportTo() both go
 * through issue(), which fetches the receipt as recorded, hands it to a callback that starts the
 * background job, then calls showBill() to read the preview again. Answers arrive after the asking
 * function has returned, so each lambda carries what it needs by value.
 */
#include "receipt/receiptwindow.h"

#include "db/desk.h"
#include "entry/entryform.h"
#include "ui/bringtofront.h"
#include "ui/failuremessage.h"
#include "ui/jobrunner.h"
#include "ui/savefile.h"
#include "ui/serverwait.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QSettings>
#include <QToolBar>

namespace {

// The desk's paper for receipts, in ~/.config/frontdesk/frontdesk.conf.
const QString PaperKey = QStringLiteral("kuitansi/kertas");
const QString A5Key = QStringLiteral("A5");
const QString Roll80Key = QStringLiteral("80mm");

ReceiptPaper keptPaper()
{
    // Anything but "80mm", including a setting not yet written, gives A5.
    return QSettings().value(PaperKey).toString() == Roll80Key ? ReceiptPaper::Roll80 : ReceiptPaper::A5;
}

}  // namespace

ReceiptWindow::ReceiptWindow(DatabaseWorker &clerkWorker, QWidget *parent)
    : QMainWindow(parent, Qt::Window)
    , m_worker(new DatabaseWorker(this))
    , m_clerkWorker(&clerkWorker)
    , m_jobs(new JobRunner(this))
    , m_paperChoice(new QComboBox(this))
    , m_preview(nullptr)
    , m_previewPrinter(std::make_unique<QPrinter>(QPrinter::HighResolution))
    , m_paper(keptPaper())
{
    setObjectName(QStringLiteral("Kuitansi"));
    setWindowTitle(tr("Receipt"));
    m_worker->setObjectName(QStringLiteral("KuitansiWorker"));
    (new ServerWait(this, m_worker, tr("Receipt")))->watch(&clerkWorker);
    QToolBar *bar = addToolBar(QStringLiteral("Kuitansi"));
    bar->setMovable(false);
    m_paperChoice->setObjectName(QStringLiteral("KuitansiKertas"));
    // The order matters: index 0 is A5 and index 1 the roll wherever the combo box is read or set.
    m_paperChoice->addItem(tr("A5"), A5Key);
    m_paperChoice->addItem(tr("80 mm roll"), Roll80Key);
    m_paperChoice->setToolTip(tr("The paper of the receipt, kept for this desk"));
    // Set before currentIndexChanged is connected, so that showing the kept paper does not run
    // setPaper().
    m_paperChoice->setCurrentIndex(m_paper == ReceiptPaper::A5 ? 0 : 1);
    bar->addWidget(m_paperChoice);
    bar->addSeparator();
    m_print = bar->addAction(tr("Print..."));
    m_print->setObjectName(QStringLiteral("CetakKuitansi"));
    m_print->setShortcut(QKeySequence::Print);
    m_exportPdf = bar->addAction(tr("Export to PDF..."));
    m_exportPdf->setObjectName(QStringLiteral("KuitansiKePdf"));
    m_exportPdf->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));

    // A layout without lines, so that the preview has a page to show until the first receipt is
    // read.
    m_previewPrinter->setPageLayout(receiptPageLayout({}, m_paper));
    m_preview = new QPrintPreviewWidget(m_previewPrinter.get(), this);
    m_preview->setObjectName(QStringLiteral("KuitansiPratinjau"));
    setCentralWidget(m_preview);
    resize(640, 760);

    connect(m_preview, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter *printer) {
        if (m_receipt)
            printPages(receiptDocument(receiptLines(*m_receipt), m_paper, receiptTitle(*m_receipt)), *printer);
    });
    connect(m_paperChoice, &QComboBox::currentIndexChanged, this,
            [this](int index) { setPaper(index == 1 ? ReceiptPaper::Roll80 : ReceiptPaper::A5); });
    connect(m_print, &QAction::triggered, this, &ReceiptWindow::print);
    connect(m_exportPdf, &QAction::triggered, this, &ReceiptWindow::exportToPdf);
    enableOutputs();
}

// Defined here, where QPrinter is a complete type, as the unique_ptr to it needs for its deletion;
// the header only declares the class.
ReceiptWindow::~ReceiptWindow() = default;

void ReceiptWindow::showBill(const BillKey &bill)
{
    m_bill = bill;
    // Numbers this reading so that a late answer can be told from the current one: if bill A is
    // reading 1 and bill B reading 2, A's answer finds m_readingsAsked at 2 and is dropped.
    const int reading = ++m_readingsAsked;
    enableOutputs();
    m_worker->ask(
        [bill](Connection &connection) {
            openedWindowConnection(connection);
            Receipt receipt = previewReceipt(connection, bill);
            receiptLines(receipt);  // an amount that overflows fails here, before anything shows
            return receipt;
        },
        [this, reading](Caught<Receipt> receipt) {
            if (reading != m_readingsAsked)
                return;
            // On failure the earlier receipt stays in the preview. If it belongs to another bill,
            // enableOutputs() keeps printing and exporting disabled.
            if (receipt.failure())
                showFailure(this, *receipt.failure());
            else
                m_receipt = receipt.take();
            showPreview();
            enableOutputs();
        });
}

void ReceiptWindow::setPaper(ReceiptPaper paper)
{
    {
        // Without the blocker, moving the combo box from code would emit currentIndexChanged and
        // enter setPaper() again.
        const QSignalBlocker blocker(m_paperChoice);
        m_paperChoice->setCurrentIndex(paper == ReceiptPaper::A5 ? 0 : 1);
    }
    if (paper == m_paper)
        return;
    m_paper = paper;
    QSettings().setValue(PaperKey, paper == ReceiptPaper::A5 ? A5Key : Roll80Key);
    showPreview();
}

void ReceiptWindow::showPreview()
{
    const std::vector<ReceiptLine> lines = m_receipt ? receiptLines(*m_receipt) : std::vector<ReceiptLine>();
    // The layout goes to the printer before updatePreview(), which has the pages painted anew on
    // it; the roll's length depends on the lines, so it changes with each receipt.
    m_previewPrinter->setPageLayout(receiptPageLayout(lines, m_paper));
    m_preview->updatePreview();
    if (m_receipt)
        setWindowTitle(
            tr("Receipt: %1, checking out %2")
                .arg(m_receipt->namatamu, QLocale().toString(m_receipt->bill.tanggalcekout, QLocale::ShortFormat)));
}

void ReceiptWindow::enableOutputs()
{
    // The receipt shown must be that of the bill asked for, and no print may be under way;
    // otherwise the clerk could put out one bill while looking at another.
    const bool ready = m_receipt && m_receipt->bill == m_bill && !m_issuing;
    m_print->setEnabled(ready);
    m_exportPdf->setEnabled(ready);
}

void ReceiptWindow::issue(const Output &output)
{
    // Each request records a print, so a second one is refused until the first is answered.
    if (m_issuing)
        return;
    m_issuing = true;
    enableOutputs();
    // The paper as it is now; changing the combo box while the server answers does not affect this
    // print.
    const ReceiptPaper paper = m_paper;
    (m_clerkWorker ? m_clerkWorker.data() : m_worker)
        ->ask(
            this,
            [bill = m_bill](Connection &connection) {
                openedWindowConnection(connection);
                Receipt receipt = printReceipt(connection, bill);
                // Called for its exception alone: an overflowing amount comes back as a failure of
                // the request instead of being thrown while the answer is handled below.
                receiptLines(receipt);
                return receipt;
            },
            [this, output, paper](Caught<Receipt> issued) {
                // Cleared before either outcome, so that enableOutputs(), called here on failure
                // and by showBill() on success, can enable the actions again.
                m_issuing = false;
                if (issued.failure()) {
                    showFailure(this, *issued.failure());
                    enableOutputs();
                    return;
                }
                const Receipt receipt = issued.take();
                std::vector<ReceiptLine> lines = receiptLines(receipt);
                // Worked out before the next line moves the lines away.
                const QPageLayout pageLayout = receiptPageLayout(lines, paper);
                output(receipt, receiptDocument(std::move(lines), paper, receiptTitle(receipt)), pageLayout);
                showBill(receipt.bill);  // what the next print would put out: a copy
            });
}

void ReceiptWindow::print()
{
    // Shared because the printer is used after this function returns: by the answer's callback,
    // then by the print job.
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setPageLayout(m_previewPrinter->pageLayout());
    QPrintDialog dialog(printer.get(), this);
    // Cancelling the dialog returns before issue(), so no print is recorded.
    if (dialog.exec() != QDialog::Accepted)
        return;
    issue([this, printer](const Receipt &issued, PagedDocument document, const QPageLayout &pageLayout) {
        // The receipt as issued may be longer than the one previewed (a
        // payment came meanwhile): the roll is cut to it.
        printer->setPageLayout(pageLayout);
        printer->setDocName(document.title);
        m_jobs->start(tr("Printing receipt %1").arg(receiptTitle(issued)),
                      [printer, document = std::move(document)](const WorkProgress &progress) {
                          return printPages(document, *printer, progress);
                      });
    });
}

void ReceiptWindow::exportToPdf()
{
    // The name comes from the previewed receipt, since the server is asked only once a file is
    // chosen; a receipt not yet numbered is therefore offered without a number.
    const QString fileName = chooseSaveFile(this, SavedFileKind::Pdf,
                                            m_receipt ? receiptTitle(*m_receipt) : QStringLiteral("Kuitansi"));
    if (!fileName.isEmpty())
        exportTo(fileName);
}

void ReceiptWindow::exportTo(const QString &fileName)
{
    issue([this, fileName](const Receipt &issued, PagedDocument document, const QPageLayout &pageLayout) {
        m_jobs->start(
            tr("Exporting receipt %1 to PDF").arg(receiptTitle(issued)),
            [fileName, document = std::move(document), pageLayout](const WorkProgress &progress) {
                return exportPagesToPdf(document, fileName, pageLayout, progress);
            },
            {}, fileName);
    });
}

void ReceiptWindow::closeEvent(QCloseEvent *event)
{
    // The job runner decides whether the window may close; ignoring the event keeps it open.
    if (!m_jobs->mayClose(this)) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void attachReceipt(EntryForm &entryForm)
{
    QObject::connect(&entryForm, &EntryForm::receiptRequested, &entryForm, [&entryForm](const BillKey &bill) {
        // The empty name matches a child of this type whatever its name. Closing the window merely
        // hides it, so the next request finds it again; as a child it is deleted with the entry
        // form.
        auto *window = entryForm.findChild<ReceiptWindow *>(QString(), Qt::FindDirectChildrenOnly);
        if (!window)
            window = new ReceiptWindow(entryForm.clerkWorker(), &entryForm);
        window->showBill(bill);
        window->show();
        bringToFront(*window);
    });
}
