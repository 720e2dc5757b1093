// "Laporan": the daily income report of the listed day, in its own window.
#include "entry/entryform.h"

#include "report/laporandatareport.h"
#include "ui_entryform.h"

void EntryForm::LaporanCommand_Click()
{
    if (!m_report)
        m_report = std::make_unique<LaporanDataReport>();
    m_report->open(m_ui->ListViewDTPicker->date());
}
