/*
 * Shows one day's report: the rows are read first, then handed to a window that is made once and
 * reused by later calls.
 */
#include "report/laporandatareport.h"

#include "report/reportformat.h"
#include "report/reportlayout.h"
#include "report/reportwindow.h"
#include "ui/bringtofront.h"

LaporanDataReport::LaporanDataReport() = default;
LaporanDataReport::~LaporanDataReport() = default;

void LaporanDataReport::open(QDate listDate, const QLocale &locale)
{
    if (!m_environment)
        m_environment = std::make_unique<LaporanDataEnvironment>();
    m_environment->TagihanViewCommand(listDate);

    const bool created = !m_window;
    if (created) {
        m_window = std::make_unique<ReportWindow>(laporanDataReportLayout());
        m_window->setDataEnvironment(m_environment.get());
    }
    try {
        m_window->setReport(m_environment->rsTagihanViewCommand(), reportDateHeading(listDate, locale), listDate);
    } catch (...) {
        // Drops only a window made by this call, which has no report yet; one from an earlier call
        // is kept.
        if (created)
            m_window.reset();
        throw;
    }
    bringToFront(*m_window);
}

bool LaporanDataReport::mayClose(QWidget *closing)
{
    // Before the first report there is no window to ask, so nothing holds up the closing.
    return !m_window || m_window->mayClose(closing);
}
