// A listed bill brought back into the entry fields, found again by its
// identity-card number and the listed day. Only the clerk's own choice of a
// row loads one: a click on it, or a key that moves to it while the list has
// the focus; the focus arriving in the list loads nothing.
#include "entry/entryform.h"

#include "entry/billchecks.h"
#include "entry/daylistmodel.h"
#include "ui_entryform.h"

#include <QKeyEvent>
#include <QScopedValueRollback>

void EntryForm::ListView_ItemClick(const QModelIndex &item)
{
    if (!item.isValid() || item.row() >= m_dayList->billCount())
        return;  // the total row holds no bill
    const QString noktp = m_dayList->noktp(item.row());
    const QDate day = m_listedDay;
    askAsStep([noktp, day](Connection &connection) { return selectBill(connection, noktp, day); },
              [this, noktp, day](Caught<std::optional<StoredBill>> answer) {
                  const std::optional<StoredBill> bill = answer.take();
                  if (!bill)
                      throw listedBillGone(noktp, day);
                  // Every field is set, the room's name and rate when their
                  // look-up answers, so that the fields never mix this bill
                  // with the one before.
                  m_ui->KtpText->setText(noktp);
                  m_ui->CheckOutDTPicker->setDate(day);
                  m_ui->NamaTamuText->setText(bill->namatamu);
                  m_ui->KodeKamarText->setText(bill->idkamar);
                  m_ui->LamaInapText->setText(bill->lamainap);
                  noteFieldsAsShown();
              });
}

void EntryForm::ListView_CurrentItemChanged(const QModelIndex &current)
{
    // A mouse click loads through the click itself; a row made current by
    // the focus arriving, or by the program's own refills, loads nothing.
    if (current.isValid() && m_listRowMovedByKey)
        startAction([this, current] { ListView_ItemClick(current); });
}

bool EntryForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_ui->ListView || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    switch (static_cast<QKeyEvent *>(event)->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End: {
        // The list handles the key now, with the note up while it moves.
        QScopedValueRollback<bool> movingByKey(m_listRowMovedByKey, true);
        watched->event(event);
        return true;
    }
    default: return false;
    }
}
