#pragma once

#include "bandreport/reportlayout.h"

// The daily income report, LaporanDataReport, as data: its settings, its
// five bands and every control on them, in twips. It lives for the whole run.
const ReportLayout &laporanDataReportLayout();
