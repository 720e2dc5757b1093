// "Simpan", "Koreksi" and "Hapus": one statement on the bill in the entry
// fields, addressed by identity-card number and check-out date, then the day
// list again and empty fields; the change and the list are one request to
// the worker, sent once, and the fields are emptied only when it has answered
// that the change was made. Fields that make no bill are refused before
// anything is sent, and a correction or deletion that finds no bill says so;
// either way, and when the database refuses the statement, the action stops
// before the list and the fields change, so nothing the clerk typed is lost.
// A bill of a room the hotel does not have is worth nothing, and a deletion
// is only undone from the history: both are asked about first.
#include "entry/entryform.h"

#include "conversions/conversions.h"
#include "entry/billchecks.h"
#include "failure/failurenumbers.h"
#include "ui/failuremessage.h"
#include "ui/language.h"
#include "ui/noticeline.h"
#include "ui/question.h"
#include "ui_entryform.h"

BillFields EntryForm::billInFields() const
{
    return BillFields{m_ui->KtpText->text(), m_ui->CheckOutDTPicker->date(), m_ui->NamaTamuText->text(),
                      m_ui->KodeKamarText->text(), m_ui->LamaInapText->text()};
}

void EntryForm::whenRoomKnownOrWanted(const QString &idkamar, const std::function<void()> &goOn)
{
    askAsStep([idkamar](Connection &connection) { return selectRoom(connection, idkamar).has_value(); },
              [this, idkamar, goOn](Caught<bool> known) {
                  if (known.take()) {
                      goOn();
                      return;
                  }
                  const QString question
                      = idkamar.trimmed().isEmpty()
                            ? tr("No room code is typed: the bill will be worth Rp0. Save it anyway?")
                            : tr("Room code %1 is unknown: the bill will be worth Rp0. Save it anyway?").arg(idkamar);
                  if (askClerk(this, QStringLiteral("UnknownRoomQuestion"), question))
                      goOn();
              });
}

namespace {

// Why a second bill of the guest's number on the day is refused: one room's
// bill per number and day, so a second room goes under its own guest.
QString secondBillSentence(const BillFields &bill, const std::optional<StoredBill> &stored)
{
    const QString day = speechLocale().toString(bill.tanggalcekout, QLocale::LongFormat);
    const QString held
        = stored ? EntryForm::tr("The guest with No. KTP %1 already has a bill on %2: %3, room %4.")
                       .arg(bill.noktp, day, stored->namatamu, stored->idkamar)
                 : EntryForm::tr("The guest with No. KTP %1 already has a bill on %2.").arg(bill.noktp, day);
    return held + u' '
           + EntryForm::tr("Each room's bill is kept under the No. KTP of the guest staying in it: for a second "
                           "room, type the No. KTP of the guest who stays there.");
}

// What "Simpan" reads after the insert: the listed day again, and the room
// that prices the new bill.
struct SavedBill
{
    DayListRows rows;
    std::optional<Room> room;
};

}  // namespace

void EntryForm::SimpanCommand_Click()
{
    const BillFields bill = billInFields();
    whenDayOpen(bill.tanggalcekout, [this, bill] {
        checkBillBeforeWriting(bill.noktp, bill.lamainap);
        whenRoomKnownOrWanted(bill.idkamar, [this, bill] {
            whenRoomFreeOrWanted(bill, std::nullopt, [this, bill] {
                const QDate listed = m_ui->ListViewDTPicker->date();
                askAsStep(
                    [bill, listed](Connection &connection) {
                        try {
                            insertBill(connection, bill);
                        } catch (Failure &failure) {
                            if (failure.number() == FailureNumber::DuplicateKey)
                                failure.explain(
                                    secondBillSentence(bill, selectBill(connection, bill.noktp, bill.tanggalcekout)));
                            throw;
                        }
                        return SavedBill{readDayList(connection, listed), selectRoom(connection, bill.idkamar)};
                    },
                    [this, bill, listed](Caught<SavedBill> saved) {
                        if (saved.failure() && saved.failure()->number() == FailureNumber::DuplicateKey) {
                            if (showFailureOffering(this, *saved.failure(), tr("Show that bill")))
                                showBillInList(BillKey{bill.noktp, bill.tanggalcekout}, Fields::Kept);
                            return;
                        }
                        SavedBill taken = saved.take();
                        showListAndResetAfterChange(listed, Caught<DayListRows>::holding(std::move(taken.rows)));
                        sayBillSaved(bill, taken.room, listed);
                    });
            });
        });
    });
}

NoticeLine &EntryForm::notice()
{
    if (!m_notice)
        m_notice = new NoticeLine(this, m_ui->Image1, QKeySequence(Qt::CTRL | Qt::Key_L));
    return *m_notice;
}

void EntryForm::sayBillSaved(const BillFields &bill, const std::optional<Room> &room, QDate listed)
{
    const QLocale locale = speechLocale();
    const std::optional<int> nights = wholeNights(bill.lamainap);
    const Amount amount = room && room->rate && nights ? *room->rate * Amount::fromUnits(*nights) : Amount();
    const QString nightsText = nights == 1 ? tr("1 night") : tr("%1 nights").arg(bill.lamainap);
    const QString saved = tr("Saved: %1, room %2, %3, %4, checking out %5")
                              .arg(bill.namatamu, bill.idkamar, nightsText, FormatAmount(amount),
                                   locale.toString(bill.tanggalcekout, QLocale::LongFormat));
    if (bill.tanggalcekout == listed) {
        if (amount > Amount() && offersPaymentAfterSave()) {
            notice().sayOffering(saved, tr("Pay"), [this, key = BillKey{bill.noktp, bill.tanggalcekout}] {
                startAction([this, key] { payBill(key); });
            });
        } else {
            notice().say(saved);
        }
        return;
    }
    const QDate day = bill.tanggalcekout;
    notice().sayOffering(
        tr("%1. It is not in the list, which shows %2.").arg(saved, locale.toString(listed, QLocale::LongFormat)),
        tr("Show that day"), [this, day] {
            m_ui->ListViewDTPicker->setDate(day);
            startAction([this] { TampilCommand_Click(); });
        });
}

void EntryForm::KoreksiCommand_Click()
{
    const BillFields bill = billInFields();
    whenDayOpen(bill.tanggalcekout, [this, bill] {
        checkBillBeforeWriting(bill.noktp, bill.lamainap);
        // The listed bill the clerk chose, whose number or date may have been
        // typed over: the correction offers to change them.
        const std::optional<BillKey> listedBill = currentListedBill();
        whenRoomKnownOrWanted(bill.idkamar, [this, bill, listedBill] {
            whenRoomFreeOrWanted(bill, listedBill, [this, bill, listedBill] {
                const QDate listed = m_ui->ListViewDTPicker->date();
                askAsStep(
                    [bill, listed](Connection &connection) {
                        // The database counts a bill that already held these values
                        // as not changed: only a bill that is not there is a failure.
                        if (updateBill(connection, bill) == 0
                            && !selectBill(connection, bill.noktp, bill.tanggalcekout))
                            throw noBillToChange(bill.noktp, bill.tanggalcekout);
                        return readDayList(connection, listed);
                    },
                    [this, bill, listed, listedBill](Caught<DayListRows> rows) {
                        const BillKey typed{bill.noktp, bill.tanggalcekout};
                        if (rows.failure() && rows.failure()->number() == FailureNumber::BillNotFound && listedBill
                            && !(*listedBill == typed)) {
                            if (showFailureOffering(this, *rows.failure(), tr("Change No. KTP / Date...")))
                                changeBillKey(*listedBill, typed);
                            return;
                        }
                        showListAndResetAfterChange(listed, std::move(rows));
                    });
            });
        });
    });
}

void EntryForm::HapusCommand_Click()
{
    const BillFields bill = billInFields();
    whenDayOpen(bill.tanggalcekout, [this, bill] {
        askAsStep(
            [bill](Connection &connection) { return selectBill(connection, bill.noktp, bill.tanggalcekout); },
            [this, bill](Caught<std::optional<StoredBill>> answer) {
                const std::optional<StoredBill> stored = answer.take();
                if (!stored)
                    throw noBillToChange(bill.noktp, bill.tanggalcekout);
                const QString question = tr("Delete the bill of %1 (No. KTP %2) checking out on %3? It can be brought "
                                            "back from \"History\".")
                                             .arg(stored->namatamu, bill.noktp,
                                                  speechLocale().toString(bill.tanggalcekout, QLocale::LongFormat));
                if (!askClerk(this, QStringLiteral("HapusQuestion"), question))
                    return;
                const QDate listed = m_ui->ListViewDTPicker->date();
                askAsStep(
                    [bill, listed](Connection &connection) {
                        if (deleteBill(connection, bill.noktp, bill.tanggalcekout) == 0)
                            throw noBillToChange(bill.noktp, bill.tanggalcekout);
                        return readDayList(connection, listed);
                    },
                    [this, listed](Caught<DayListRows> rows) { showListAndResetAfterChange(listed, std::move(rows)); });
            });
    });
}

void EntryForm::showListAndResetAfterChange(QDate day, Caught<DayListRows> rows)
{
    showDayList(day, rows.take());
    ResetEntry();
}
