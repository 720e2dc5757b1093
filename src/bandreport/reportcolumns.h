#pragma once

#include "bandreport/reportlayout.h"
#include "db/rowset.h"
#include "money/amount.h"

#include <QStringView>

#include <vector>

// The columns of the report's detail line, left to right, each with the
// title that stands above it on the page: No, No. KTP, Nama Tamu, Kamar,
// Tarif, Lama Inap, Tagihan. The exports and the seal of a printed day take
// their columns from here, so that they follow the printed report.
struct ReportColumn
{
    QStringView title;
    QStringView field;
    ValueFormat format;
};

// Detail text boxes in the order of their left edges, each titled by the
// page-header label that starts where it starts (empty when none does).
std::vector<ReportColumn> reportColumns(const ReportLayout &layout);

// The day's total exactly as the printed report adds it up: the sum of the
// field its footer sums (tagihan), Nulls skipped. Throws Failure 13 or 6 as
// sumReportColumn does.
Amount reportTotal(const ReportLayout &layout, const RowSet &rows);
