// "Ganti No. KTP / Tanggal": a listed bill whose identity-card number or
// check-out date was typed wrong gets the right ones in one update, so that
// the trail keeps it as one correction and nothing else of the bill changes.
// Asked first with both pairs shown; a closed day on either side is refused
// as any change of its bills is, and a pair another bill holds is explained.
#include "entry/entryform.h"

#include "entry/billchecks.h"
#include "failure/failurenumbers.h"
#include "ui/datetyping.h"
#include "ui/language.h"
#include "ui/noticeline.h"
#include "ui/question.h"
#include "ui_entryform.h"

#include <QAction>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

namespace {

// Takes a listed bill from its old pair of card number and check-out date to a new one. The menu
// action starts changeBillKey without a proposed pair, so the dialog asks for it; a caller that
// passes one skips the dialog. The stages are nested, each begun by the one before: old day open,
// new pair, new day open, stored bill read, clerk's yes, then update and fresh list. A return or a
// throw at any stage ends the chain there, so no change is sent before the clerk agrees.
const QKeySequence KeyChangeShortcut(Qt::CTRL | Qt::Key_G);

// The dialog that asks for the bill's new pair, opening on "proposed".
std::optional<BillKey> askNewKey(QWidget *parent, const BillKey &from, const BillKey &proposed)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("GantiKunciDialog"));
    dialog.setWindowTitle(EntryForm::tr("Change No. KTP / Date"));
    auto *layout = new QFormLayout(&dialog);
    auto *ktp = new QLineEdit(proposed.noktp, &dialog);
    ktp->setObjectName(QStringLiteral("KtpBaruText"));
    ktp->setMaxLength(32);
    auto *date = new QDateEdit(proposed.tanggalcekout, &dialog);
    date->setObjectName(QStringLiteral("TanggalBaruDTPicker"));
    // The parent must have a QDateEdit of this object name among its children; the new date is
    // then written the same way as in the entry window.
    date->setDisplayFormat(parent->findChild<QDateEdit *>(QStringLiteral("CheckOutDTPicker"))->displayFormat());
    date->setCalendarPopup(true);
    typeDatesAsWhole(date);
    const QLocale locale = speechLocale();
    // The cast picks the QWidget overload of addRow: a bare nullptr would fit the QLayout one
    // equally well and not compile. With no field, the row holds only the text.
    layout->addRow(EntryForm::tr("Now: No. KTP %1, checking out %2")
                       .arg(from.noktp, locale.toString(from.tanggalcekout, QLocale::LongFormat)),
                   static_cast<QWidget *>(nullptr));
    layout->addRow(EntryForm::tr("New No. KTP"), ktp);
    layout->addRow(EntryForm::tr("New check-out date"), date);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    layout->addRow(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The number goes back as typed; changeBillKey checks it afterwards, once the new day is known
    // to be open.
    return BillKey{ktp->text(), date->date()};
}

}  // namespace

void EntryForm::addKeyChangeAction()
{
    QAction *change = addListAction(QStringLiteral("GantiKunciAction"), tr("Change No. KTP / Date..."),
                                    KeyChangeShortcut);
    connect(change, &QAction::triggered, this, [this] {
        const std::optional<BillKey> listed = currentListedBill();
        if (!listed) {
            notice().say(tr("Choose a listed bill first: its No. KTP or check-out date can then be changed."));
            return;
        }
        // The pair is captured by value, so the change stays with the bill chosen now even if the
        // current row moves before it is done.
        startAction([this, listed] { changeBillKey(*listed, std::nullopt); });
    });
}

std::optional<BillKey> EntryForm::currentListedBill() const
{
    const QModelIndex current = m_ui->ListView->currentIndex();
    // Rows from billCount on hold no bill: with 3 bills, rows 0 to 2 give a key and the total in
    // row 3 gives none. The listed day is invalid until a first list has been shown.
    if (!current.isValid() || current.row() >= m_dayList->billCount() || !m_listedDay.isValid())
        return std::nullopt;
    return BillKey{m_dayList->noktp(current.row()), m_listedDay};
}

void EntryForm::changeBillKey(const BillKey &from, const std::optional<BillKey> &proposed)
{
    whenDayOpen(from.tanggalcekout, [this, from, proposed] {
        // Filled in on a copy, because whether the caller proposed a pair decides at the end if
        // the entry fields are kept.
        std::optional<BillKey> to = proposed;
        if (!to) {
            to = askNewKey(this, from, from);
            // A cancelled dialog and an unchanged pair both end here without a message, as there
            // is nothing to update.
            if (!to || *to == from)
                return;
        }
        // The bill leaves one day and joins another, so the new day has to be open too.
        whenDayOpen(to->tanggalcekout, [this, from, to, proposed] {
            checkIdentityCardNumber(to->noktp);
            // Read under the old pair, both to learn that the bill is still stored and to show its
            // guest and room in the question.
            askAsStep(
                [from](Connection &connection) { return selectBill(connection, from.noktp, from.tanggalcekout); },
                [this, from, to = *to, keepFields = proposed.has_value()](Caught<std::optional<StoredBill>> answer) {
                    const std::optional<StoredBill> stored = answer.take();
                    if (!stored)
                        throw listedBillGone(from.noktp, from.tanggalcekout);
                    const QLocale locale = speechLocale();
                    const QString question
                        = tr("Change the bill of %1 (room %2)?\n\nNo. KTP: %3 \u2192 %4\nCheck-out: %5 \u2192 %6")
                              .arg(stored->namatamu, stored->idkamar, from.noktp, to.noktp,
                                   locale.toString(from.tanggalcekout, QLocale::LongFormat),
                                   locale.toString(to.tanggalcekout, QLocale::LongFormat));
                    if (!askClerk(this, QStringLiteral("GantiKunciQuestion"), question))
                        return;
                    // Taken once, so that the day read and the day shown agree even if the picker
                    // moves meanwhile. It is the picker's day, not the bill's new one: with the
                    // picker on 3 May, a bill moved from 3 to 4 May drops out of the list.
                    const QDate listed = m_ui->ListViewDTPicker->date();
                    askAsStep(
                        [from, to, listed](Connection &connection) {
                            try {
                                // The leading :: calls the free function; the bare name would find
                                // this method. Zero means no bill was changed under the old pair,
                                // for instance because it went while the question was open.
                                if (::changeBillKey(connection, from, to) == 0)
                                    throw listedBillGone(from.noktp, from.tanggalcekout);
                            } catch (Failure &failure) {
                                if (failure.number() == FailureNumber::DuplicateKey) {
                                    failure.explain(
                                        tr("A bill with No. KTP %1 checking out on %2 is stored already: a guest has "
                                           "one bill per check-out day. Nothing was changed.")
                                            .arg(to.noktp,
                                                 speechLocale().toString(to.tanggalcekout, QLocale::LongFormat)));
                                }
                                // Rethrows the same object, caught by reference, so the
                                // explanation added above travels with it; other failures pass
                                // unchanged.
                                throw;
                            }
                            return readDayList(connection, listed);
                        },
                        [this, from, to, listed, keepFields](Caught<DayListRows> rows) {
                            showDayList(listed, rows.take());
                            const QLocale locale = speechLocale();
                            const QString changed = tr("Changed: No. KTP %1 \u2192 %2, checking out %3 \u2192 %4.")
                                                        .arg(from.noktp, to.noktp,
                                                             locale.toString(from.tanggalcekout, QLocale::ShortFormat),
                                                             locale.toString(to.tanggalcekout, QLocale::ShortFormat));
                            // A caller that proposed the pair may still have typed values in the
                            // fields. This update stored only the pair, so the fields stay and the
                            // notice says how to save them.
                            if (keepFields) {
                                notice().say(changed + u' '
                                             + tr("Press \"Koreksi\" to save the name, room and nights typed."));
                            } else {
                                ResetEntry();
                                notice().say(changed);
                            }
                        });
                });
        });
    });
}
