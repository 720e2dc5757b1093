#pragma once

#include "dbworker/databaseworker.h"
#include "entry/entrystatements.h"
#include "receipt/receipt.h"
#include "receipt/receiptpage.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class EntryForm;
class JobRunner;
class QAction;
class QComboBox;
class QPrintPreviewWidget;
class QPrinter;

// "Kuitansi": a listed bill's receipt for the guest, previewed as it will
// print, printed or exported to PDF through the report's print path in the
// background (JobRunner), on A5 or an 80 mm roll ("KuitansiKertas" in the
// toolbar; the choice is kept for this desk).
//
// The preview shows what a print would put out now (kuitansi_lihat: the
// number of a reprint and "Salinan", or no number yet) and records nothing.
// "CetakKuitansi" (Ctrl+P) and "KuitansiKePdf" (Ctrl+E) first ask the
// server for the receipt (kuitansi_cetak, which numbers it or reprints it
// and records the print), then put out what it answered; the preview is
// read again afterwards.
//
// Object names: the window "Kuitansi", its worker "KuitansiWorker", the
// preview "KuitansiPratinjau". The window reads through a database worker
// of its own, opened at the first reading, and never waits for the server;
// the prints are recorded through the clerk's worker (EntryForm::clerkWorker),
// so that a print on a shift names the clerk.
class ReceiptWindow : public QMainWindow
{
    Q_OBJECT

public:
    // clerkWorker: where prints are asked for and recorded; not owned (once
    // it is gone, the window's own worker records them).
    explicit ReceiptWindow(DatabaseWorker &clerkWorker, QWidget *parent = nullptr);
    ~ReceiptWindow() override;

    // Reads the bill's receipt as a print would show it and previews it;
    // a failure is shown as one message over the window.
    void showBill(const BillKey &bill);
    // The receipt previewed, none before the first answer.
    const std::optional<Receipt> &receipt() const { return m_receipt; }

    ReceiptPaper paper() const { return m_paper; }
    void setPaper(ReceiptPaper paper);

    // Prints the receipt to a PDF file: asks the server for it, then writes
    // it in the background; a failure is shown to the clerk.
    void exportTo(const QString &fileName);
    JobRunner *jobs() const { return m_jobs; }

public slots:
    void print();
    void exportToPdf();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // Asks the server for the receipt as printed now, then starts the job
    // that puts it out (given the receipt's document and its paper).
    using Output = std::function<void(const Receipt &issued, PagedDocument document, const QPageLayout &pageLayout)>;
    void issue(const Output &output);
    void showPreview();
    void enableOutputs();

    DatabaseWorker *m_worker;
    QPointer<DatabaseWorker> m_clerkWorker;
    JobRunner *m_jobs;
    QComboBox *m_paperChoice;
    QPrintPreviewWidget *m_preview;
    std::unique_ptr<QPrinter> m_previewPrinter;
    QAction *m_print;
    QAction *m_exportPdf;
    int m_readingsAsked = 0;  // only the latest reading's answer shows
    bool m_issuing = false;
    BillKey m_bill;
    std::optional<Receipt> m_receipt;
    ReceiptPaper m_paper = ReceiptPaper::A5;
};

// Answers the entry window's receiptRequested with the receipt window (one,
// a window of its own over the entry window).
void attachReceipt(EntryForm &entryForm);
