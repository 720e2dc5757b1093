// "Tampil": the bills of the day in the day picker, numbered, then the day's
// income.
#include "entry/entryform.h"

#include "entry/billchecks.h"
#include "entry/daylistmodel.h"
#include "entry/entrystatements.h"
#include "ui/bringtofront.h"
#include "ui_entryform.h"

// Reads a day's bills through askAsStep and fills the list from the answer. Both the button and
// showBillInList hand their rows to showDayList, which throws only after the list is filled when
// the reading was cut short. What its callers do next, resetting the entry or looking for a bill,
// is then skipped.
void EntryForm::TampilCommand_Click()
{
    const QDate day = m_ui->ListViewDTPicker->date();
    askAsStep([day](Connection &connection) { return readDayList(connection, day); },
              [this, day](Caught<DayListRows> rows) {
                  showDayList(day, rows.take());
                  ResetEntry();
              });
}

void EntryForm::showDayList(QDate day, DayListRows rows)
{
    // The day that was read, not the picker's, which may have moved on: a row gives only a card
    // number, and this day completes the bill's key.
    m_listedDay = day;
    // When a failure stopped the reading, the bills read so far are listed
    // all the same, without the total row.
    const std::optional<Failure> stoppedBy = rows.stoppedBy;
    // The rows are moved away here, so the failure had to be copied out first.
    m_dayList->showRows(std::move(rows));
    askClosedDays();
    if (stoppedBy)
        throw *stoppedBy;
}

void EntryForm::showBillInList(const BillKey &bill, Fields fields)
{
    m_ui->ListViewDTPicker->setDate(bill.tanggalcekout);
    askAsStep([day = bill.tanggalcekout](Connection &connection) { return readDayList(connection, day); },
              [this, bill, fields](Caught<DayListRows> rows) {
                  showDayList(bill.tanggalcekout, rows.take());
                  for (int row = 0; row < m_dayList->billCount(); ++row) {
                      if (m_dayList->noktp(row) == bill.noktp) {
                          const QModelIndex found = m_dayList->index(row, 0);
                          m_ui->ListView->setCurrentIndex(found);
                          m_ui->ListView->scrollTo(found);
                          if (fields == Fields::Loaded)
                              ListView_ItemClick(found);
                          return;
                      }
                  }
                  // With Fields::Kept a bill missing from the list goes unmentioned; only a caller
                  // that wanted it loaded gets the failure.
                  if (fields == Fields::Loaded)
                      throw listedBillGone(bill.noktp, bill.tanggalcekout);
              });
}

void EntryForm::showStay(const QString &noktp, QDate tanggalcekout)
{
    bringToFront(*this);
    startAction([this, bill = BillKey{noktp, tanggalcekout}] { showBillInList(bill, Fields::Loaded); });
}
