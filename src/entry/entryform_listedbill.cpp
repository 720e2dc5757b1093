// A click on a listed bill brings it back into the entry fields, found again
// by its identity-card number and the listed day.
#include "entry/entryform.h"

#include "entry/conversions.h"
#include "ui_entryform.h"

#include <QApplication>

namespace {

const QString SingleBillStatement = QStringLiteral(
    "select \r\n"
    "tanggalcekout \r\n"
    ", noktp \r\n"
    ", namatamu \r\n"
    ", bill.idkamar \r\n"
    ", kamar \r\n"
    ", tarif \r\n"
    ", lamainap \r\n"
    ", tarif * lamainap as tagihan \r\n"
    "from bill \r\n"
    "   left join kamar on kamar.idkamar = bill.idkamar\r\n"
    "where noktp = ?\r\n"
    "   and tanggalcekout = ?");

} // namespace

void EntryForm::ListView_ItemClick(const QTreeWidgetItem &item)
{
    m_ui->KtpText->setText(item.text(KtpColumn));
    m_ui->CheckOutDTPicker->setDate(m_ui->ListViewDTPicker->date());

    QString namatamu, idkamar, lamainap;
    {
        ResultSet rows = m_formConnection.query(
            SingleBillStatement, {item.text(KtpColumn), FormatSqlDate(m_ui->ListViewDTPicker->date())});
        if (!rows.next())
            return;
        namatamu = NullToEmpty(rows.value(u"namatamu"));
        idkamar = NullToEmpty(rows.value(u"idkamar"));
        lamainap = NullToEmpty(rows.value(u"lamainap"));
    }
    m_ui->NamaTamuText->setText(namatamu);
    setFieldText(m_ui->KodeKamarText, idkamar);
    setFieldText(m_ui->LamaInapText, lamainap);
}

void EntryForm::ListView_CurrentItemChanged(QTreeWidgetItem *current)
{
    // Moving the selection with the keyboard loads the bill too; a mouse click
    // loads through the click itself, and the program's own refills load nothing.
    if (current && m_actionDepth == 0 && m_ui->ListView->hasFocus() && QApplication::mouseButtons() == Qt::NoButton)
        runAction([this, current] { ListView_ItemClick(*current); });
}
