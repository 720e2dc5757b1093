// "Simpan", "Koreksi" and "Hapus": one statement on the bill in the entry
// fields, addressed by identity-card number and check-out date, then the day
// list again and empty fields. A refused statement stops before the list and
// the fields change, so nothing the clerk typed is lost.
#include "entry/entryform.h"

#include "entry/billinsert.h"
#include "entry/conversions.h"
#include "ui_entryform.h"

namespace {

const QString UpdateStatement = QStringLiteral(
    "update bill \r\n"
    "   set namatamu = ?\r\n"
    "   , idkamar = ?\r\n"
    "   , lamainap = ?\r\n"
    "where noktp = ?\r\n"
    "   and tanggalcekout = ?");

const QString DeleteStatement = QStringLiteral(
    "delete from bill \r\n"
    "where noktp = ?\r\n"
    "   and tanggalcekout = ?");

} // namespace

void EntryForm::SimpanCommand_Click()
{
    insertBill(m_formConnection, {m_ui->KtpText->text(), FormatSqlDate(m_ui->CheckOutDTPicker->date()),
                                  m_ui->NamaTamuText->text(), m_ui->KodeKamarText->text(), m_ui->LamaInapText->text()});
    showListAndResetAfterChange();
}

void EntryForm::KoreksiCommand_Click()
{
    m_formConnection.execute(UpdateStatement, {m_ui->NamaTamuText->text(), m_ui->KodeKamarText->text(),
                                               m_ui->LamaInapText->text(), m_ui->KtpText->text(),
                                               FormatSqlDate(m_ui->CheckOutDTPicker->date())});
    showListAndResetAfterChange();
}

void EntryForm::HapusCommand_Click()
{
    m_formConnection.execute(DeleteStatement, {m_ui->KtpText->text(), FormatSqlDate(m_ui->CheckOutDTPicker->date())});
    showListAndResetAfterChange();
}

void EntryForm::showListAndResetAfterChange()
{
    TampilCommand_Click();
    ResetEntry();
}
