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

#include "entry/billchecks.h"
#include "ui/language.h"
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

void EntryForm::SimpanCommand_Click()
{
    const BillFields bill = billInFields();
    checkBillBeforeWriting(bill.noktp, bill.lamainap);
    whenRoomKnownOrWanted(bill.idkamar, [this, bill] {
        const QDate listed = m_ui->ListViewDTPicker->date();
        askAsStep(
            [bill, listed](Connection &connection) {
                try {
                    insertBill(connection, bill);
                } catch (Failure &failure) {
                    if (failure.number() == FailureNumber::DuplicateKey) {
                        failure.explain(
                            tr("The guest with No. KTP %1 already has a bill on %2. List that day and click the bill "
                               "to correct it with \"Koreksi\".")
                                .arg(bill.noktp, speechLocale().toString(bill.tanggalcekout, QLocale::LongFormat)));
                    }
                    throw;
                }
                return readDayList(connection, listed);
            },
            [this, listed](Caught<DayListRows> rows) { showListAndResetAfterChange(listed, std::move(rows)); });
    });
}

void EntryForm::KoreksiCommand_Click()
{
    const BillFields bill = billInFields();
    checkBillBeforeWriting(bill.noktp, bill.lamainap);
    whenRoomKnownOrWanted(bill.idkamar, [this, bill] {
        const QDate listed = m_ui->ListViewDTPicker->date();
        askAsStep(
            [bill, listed](Connection &connection) {
                // The database counts a bill that already held these values
                // as not changed: only a bill that is not there is a failure.
                if (updateBill(connection, bill) == 0 && !selectBill(connection, bill.noktp, bill.tanggalcekout))
                    throw noBillToChange(bill.noktp, bill.tanggalcekout);
                return readDayList(connection, listed);
            },
            [this, listed](Caught<DayListRows> rows) { showListAndResetAfterChange(listed, std::move(rows)); });
    });
}

void EntryForm::HapusCommand_Click()
{
    const BillFields bill = billInFields();
    askAsStep(
        [bill](Connection &connection) { return selectBill(connection, bill.noktp, bill.tanggalcekout); },
        [this, bill](Caught<std::optional<StoredBill>> answer) {
            const std::optional<StoredBill> stored = answer.take();
            if (!stored)
                throw noBillToChange(bill.noktp, bill.tanggalcekout);
            const QString question
                = tr("Delete the bill of %1 (No. KTP %2) checking out on %3? It can be brought back from \"History\".")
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
}

void EntryForm::showListAndResetAfterChange(QDate day, Caught<DayListRows> rows)
{
    showDayList(day, rows.take());
    ResetEntry();
}
