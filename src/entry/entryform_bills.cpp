// "Simpan", "Koreksi" and "Hapus": one statement on the bill in the entry
// fields, addressed by identity-card number and check-out date, then the day
// list again and empty fields. Fields that make no bill are refused before
// anything is sent, and a correction or deletion that finds no bill says so;
// either way, and when the database refuses the statement, the action stops
// before the list and the fields change, so nothing the clerk typed is lost.
#include "entry/entryform.h"

#include "entry/billchecks.h"
#include "ui_entryform.h"

BillFields EntryForm::billInFields() const
{
    return BillFields{m_ui->KtpText->text(), m_ui->CheckOutDTPicker->date(), m_ui->NamaTamuText->text(),
                      m_ui->KodeKamarText->text(), m_ui->LamaInapText->text()};
}

void EntryForm::SimpanCommand_Click()
{
    const BillFields bill = billInFields();
    checkBillBeforeWriting(bill.noktp, bill.lamainap);
    insertBill(m_formConnection, bill);
    showListAndResetAfterChange();
}

void EntryForm::KoreksiCommand_Click()
{
    const BillFields bill = billInFields();
    checkBillBeforeWriting(bill.noktp, bill.lamainap);
    // The database counts a bill that already held these values as not
    // changed: only a bill that is not there is a failure.
    if (updateBill(m_formConnection, bill) == 0 && !selectBill(m_formConnection, bill.noktp, bill.tanggalcekout))
        throw noBillToChange(bill.noktp, bill.tanggalcekout);
    showListAndResetAfterChange();
}

void EntryForm::HapusCommand_Click()
{
    const BillFields bill = billInFields();
    if (deleteBill(m_formConnection, bill.noktp, bill.tanggalcekout) == 0)
        throw noBillToChange(bill.noktp, bill.tanggalcekout);
    showListAndResetAfterChange();
}

void EntryForm::showListAndResetAfterChange()
{
    TampilCommand_Click();
    ResetEntry();
}
