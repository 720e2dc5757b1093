#pragma once

#include "bandreport/reportlayout.h"

// The daily income report, LaporanDataReport, as data: its settings, its
// five bands and every control on them, in twips. It lives for the whole run.
const ReportLayout &laporanDataReportLayout();

// The report's title for the hotel's own name ("Laporan Pendapatan Hotel
// SERANTI" for the form's): set once, as the program starts, before any
// report is shown.
void setReportHotelName(const QString &hotelName);
