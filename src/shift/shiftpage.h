#pragma once

#include "bandreport/reportlayout.h"
#include "bandreport/reportrenderer.h"
#include "shift/shift.h"

#include <QString>

#include <vector>

// "Laporan Shift": a shift's page through the band-report engine of the
// daily report. The report header names the shift, its desk and clerk, when
// it opened and closed and the opening cash; a line per payment (its time,
// its bill as "No. KTP / check-out day", the guest, the method, the amount,
// the reference); the report footer the total, each method's, and the
// expected and counted cash with the difference. Amounts as an Indonesian
// desk reads them (FormatAmount, id_ID), whatever the desk's locale; every
// text is plain text, drawn as given.
const ReportLayout &shiftPageLayout();

// The page of the shift and its payments (in the order taken). Throws
// Failure 6 when a total leaves an amount's range.
ReportRenderer shiftPage(const Shift &shift, const std::vector<ShiftPayment> &payments);

// A method as the page names it: "Tunai", "Debit", "Kartu Kredit",
// "Transfer", "QRIS", "Lainnya".
QString paymentMethodName(const QString &method);
