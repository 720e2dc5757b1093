// "Simpan", "Koreksi" and "Hapus": one statement on the bill in the entry
// fields, addressed by identity-card number and check-out date, then the day
// list again and empty fields. Fields that make no bill are refused before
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

bool EntryForm::roomKnownOrWanted(const QString &idkamar)
{
    if (selectRoom(m_formConnection, idkamar))
        return true;
    const QString question
        = idkamar.trimmed().isEmpty()
              ? tr("No room code is typed: the bill will be worth Rp0. Save it anyway?")
              : tr("Room code %1 is unknown: the bill will be worth Rp0. Save it anyway?").arg(idkamar);
    return askClerk(this, QStringLiteral("UnknownRoomQuestion"), question);
}

void EntryForm::SimpanCommand_Click()
{
    const BillFields bill = billInFields();
    checkBillBeforeWriting(bill.noktp, bill.lamainap);
    if (!roomKnownOrWanted(bill.idkamar))
        return;
    try {
        insertBill(m_formConnection, bill);
    } catch (Failure &failure) {
        if (failure.number() == FailureNumber::DuplicateKey) {
            failure.explain(tr("The guest with No. KTP %1 already has a bill on %2. List that day and click the bill "
                               "to correct it with \"Koreksi\".")
                                .arg(bill.noktp, speechLocale().toString(bill.tanggalcekout, QLocale::LongFormat)));
        }
        throw;
    }
    showListAndResetAfterChange();
}

void EntryForm::KoreksiCommand_Click()
{
    const BillFields bill = billInFields();
    checkBillBeforeWriting(bill.noktp, bill.lamainap);
    if (!roomKnownOrWanted(bill.idkamar))
        return;
    // The database counts a bill that already held these values as not
    // changed: only a bill that is not there is a failure.
    if (updateBill(m_formConnection, bill) == 0 && !selectBill(m_formConnection, bill.noktp, bill.tanggalcekout))
        throw noBillToChange(bill.noktp, bill.tanggalcekout);
    showListAndResetAfterChange();
}

void EntryForm::HapusCommand_Click()
{
    const BillFields bill = billInFields();
    const std::optional<StoredBill> stored = selectBill(m_formConnection, bill.noktp, bill.tanggalcekout);
    if (!stored)
        throw noBillToChange(bill.noktp, bill.tanggalcekout);
    const QString question
        = tr("Delete the bill of %1 (No. KTP %2) checking out on %3? It can be brought back from \"History\".")
              .arg(stored->namatamu, bill.noktp, speechLocale().toString(bill.tanggalcekout, QLocale::LongFormat));
    if (!askClerk(this, QStringLiteral("HapusQuestion"), question))
        return;
    if (deleteBill(m_formConnection, bill.noktp, bill.tanggalcekout) == 0)
        throw noBillToChange(bill.noktp, bill.tanggalcekout);
    showListAndResetAfterChange();
}

void EntryForm::showListAndResetAfterChange()
{
    TampilCommand_Click();
    ResetEntry();
}
