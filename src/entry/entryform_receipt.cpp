// "Kuitansi": the list's context menu and Ctrl+P ask for the receipt of the
// listed bill at the list's current row; the window that numbers, previews
// and prints it lives above the entry window (src/receipt) and answers
// receiptRequested.
#include "entry/entryform.h"

#include "ui/noticeline.h"

#include <QAction>

namespace {

// Ctrl+P, as the report window prints; the entry window prints nothing else.
const QKeySequence ReceiptShortcut(Qt::CTRL | Qt::Key_P);

}  // namespace

void EntryForm::addReceiptAction()
{
    QAction *receipt = addListAction(QStringLiteral("KuitansiAction"), tr("Receipt..."), ReceiptShortcut);
    connect(receipt, &QAction::triggered, this, [this] {
        const std::optional<BillKey> listed = currentListedBill();
        if (!listed) {
            notice().say(tr("Choose a listed bill first: its receipt can then be printed."));
            return;
        }
        emit receiptRequested(*listed);
    });
}
