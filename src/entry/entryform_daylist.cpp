// "Tampil": the bills of the day in the day picker, numbered, then the day's
// income.
#include "entry/entryform.h"

#include "entry/daylistmodel.h"
#include "entry/entrystatements.h"
#include "ui_entryform.h"

void EntryForm::TampilCommand_Click()
{
    showDayList();
    ResetEntry();
}

void EntryForm::showDayList()
{
    const QDate day = m_ui->ListViewDTPicker->date();
    ResultSet rows = selectDayBills(m_formConnection, day);
    m_listedDay = day;
    // When a failure stops the reading, the bills read so far are listed
    // all the same, without the total row.
    m_dayList->showRows(rows);
}
