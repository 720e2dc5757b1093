// "Bayar": a payment on a listed bill. The bill's amount and what was paid
// on it are read on the worker, the dialog takes the payment (refusing what
// makes none before anything is sent), and bayar_tambah stores it, checking
// it again against the bill, the closed days and the other desks' payments
// of the same moment. The list is then read again, with its marks of what
// is still owed, and the notice line says what was paid. A reading that
// came only after the title said the server was not answering opens no
// dialog in the clerk's way (the clerk has likely gone on meanwhile): the
// notice line offers it instead.
#include "entry/entryform.h"

#include "conversions/conversions.h"
#include "entry/billchecks.h"
#include "failure/failurenumbers.h"
#include "payments/paymentdialog.h"
#include "ui/language.h"
#include "ui/noticeline.h"
#include "ui_entryform.h"

#include <QAction>
#include <QElapsedTimer>
#include <QSettings>

namespace {

const QKeySequence PaymentShortcut(Qt::CTRL | Qt::Key_B);

// Whether "Simpan" offers "Bayar" for the bill it saved (on unless the desk's
// settings turn it off).
const QString OfferPaymentSetting = QStringLiteral("entryWindow/offerPaymentAfterSave");

}  // namespace

void EntryForm::addPaymentAction()
{
    QAction *pay = addListAction(QStringLiteral("BayarAction"), tr("Pay..."), PaymentShortcut);
    connect(pay, &QAction::triggered, this, [this] {
        const std::optional<BillKey> listed = currentListedBill();
        if (!listed) {
            notice().say(tr("Choose a listed bill first: a payment can then be taken on it."));
            return;
        }
        startAction([this, listed] { payBill(*listed); });
    });
}

bool EntryForm::offersPaymentAfterSave()
{
    return QSettings().value(OfferPaymentSetting, true).toBool();
}

void EntryForm::payBill(const BillKey &bill)
{
    whenDayOpen(bill.tanggalcekout, [this, bill] {
        QElapsedTimer asked;
        asked.start();
        askAsStep(
            [bill](Connection &connection) { return selectBillPayments(connection, bill.noktp, bill.tanggalcekout); },
            [this, bill, asked](Caught<std::optional<BillPayments>> answer) {
                const std::optional<BillPayments> stored = answer.take();
                if (!stored)
                    throw listedBillGone(bill.noktp, bill.tanggalcekout);
                if (!stored->amount) {
                    throw Failure(FailureNumber::PaymentBillWithoutAmount,
                                  QStringLiteral("Tagihan tanpa kamar belum punya jumlah"));
                }
                if (asked.elapsed() >= DatabaseWorker::SilentAfterMilliseconds) {
                    notice().sayOffering(tr("The server answers again: the payment of the bill of %1 can be taken.")
                                             .arg(stored->namatamu),
                                         tr("Pay"), [this, bill] { startAction([this, bill] { payBill(bill); }); });
                    return;
                }
                PaymentDialog dialog(this, bill.noktp, bill.tanggalcekout, *stored);
                if (dialog.exec() != QDialog::Accepted)
                    return;
                const NewPayment payment = dialog.payment();
                const Amount owed = *stored->owed() - payment.jumlah;
                askAsStep(
                    [payment](Connection &connection) { return addPayment(connection, payment); },
                    [this, bill, payment, owed, name = stored->namatamu](Caught<qint64> added) {
                        added.take();
                        const QString paid = payment.jumlah < Amount()
                                                 ? tr("Taken back: %1 of the bill of %2; still owed %3.")
                                                       .arg(FormatAmount(-payment.jumlah), name, FormatAmount(owed))
                                                 : tr("Paid: %1 on the bill of %2; still owed %3.")
                                                       .arg(FormatAmount(payment.jumlah), name, FormatAmount(owed));
                        notice().say(paid);
                        showBillInList(bill, Fields::Kept);
                    });
            });
    });
}
