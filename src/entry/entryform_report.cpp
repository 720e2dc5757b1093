// "Laporan": the daily income report of the picked day is asked for; the
// window that shows it lives above the entry window (src/dailyreport) and answers
// reportRequested.
#include "entry/entryform.h"

#include "ui_entryform.h"

void EntryForm::LaporanCommand_Click()
{
    emit reportRequested(m_ui->ListViewDTPicker->date());
}
