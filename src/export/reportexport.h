#pragma once

#include "bandreport/reportlayout.h"
#include "db/rowset.h"
#include "money/amount.h"
#include "stays/nightfigures.h"
#include "tax/daytax.h"
#include "ui/workprogress.h"

#include <QDate>
#include <QString>

#include <vector>

// One check-out day's report rows, as tagihan_select returns them; the
// caller keeps the rows while the day is in use.
struct ReportDay
{
    QDate day;
    const RowSet *rows;
    bool closed = false;  // the day is closed ("Tutup Hari"): both exports say so
};

// Exports for the accountant: one row per bill of the given days, in their
// order, with the check-out date and the report's columns (titles and fields
// from the layout). Amounts are the exact values behind the printed ones;
// each day's total and the grand total are the printed report's totals.
//
// Both write to a temporary file beside fileName and put it in place only
// when everything is written, so that a failure or a cancel leaves whatever
// was under that name untouched. Failures throw Failure: 75 when the file
// cannot be written, 13 or 6 as the report itself would fail on the rows.

// XLSX: sheet "Laporan", the header row frozen; the check-out date as a date
// cell (yyyy-mm-dd); amounts as number cells in the printed report's
// format, "Rp" and whole rupiah in Indonesian digit groups ([$Rp-421]#,##0);
// nights and the running number as whole numbers; every text as a text cell
// (identity-card numbers keep their leading zeros, a text beginning with '='
// stays text). After each day's bills a bold row "Total Pendapatan" with the
// day's total ("Total Pendapatan (ditutup)" for a closed day), at the end
// "Total Keseluruhan" with the grand total. After "Tagihan", the bill's room
// code ("Kode Kamar"), which the printed page leaves out.
// With nights (not empty), a second sheet "Hunian", one row per night
// (nightfigures.h): the night, the rooms counted, occupied and sold, the
// room income, the occupancy (its fraction, shown as a percentage with one
// decimal), ADR and RevPAR (to the ten-thousandth, shown as the amounts
// are), and the rooms sold twice that night ("101: A100, B200", "dan N
// lainnya" for more bills); a figure without its divisor is an empty cell;
// then a bold row "Keseluruhan" with the nights added up.
// With taxDays (not empty), a sheet "Pajak" after those, one row per day
// (daytax.h): the day, "ya" for a closed day ("Ditutup"), the bills, the
// income, DPP, service, PBJT and their total, "Dibayar Tamu" (to the ten-thousandth, shown
// as the amounts are), the day's PBJT and service rates (their fractions,
// shown as percentages) and "termasuk" or "tidak"; then a bold row
// "Keseluruhan" with the days added up.
// Throws Failure 6 for an amount that a spreadsheet number (a double) cannot
// hold to the ten-thousandth, rather than write another amount.
WorkOutcome exportDaysToXlsx(const ReportLayout &layout, const std::vector<ReportDay> &days, const QString &fileName,
                             const WorkProgress &progress = {}, const std::vector<NightOccupancy> &nights = {},
                             const std::vector<DayTax> &taxDays = {});

// CSV (see CsvWriter): a header row, then one record per bill and nothing
// else; amounts and numbers as plain decimals with '.' and at most four
// decimals ("450000", "1234.5"); an empty field for Null. The bills of a day
// add up to its printed total. After the report's columns "Hari Ditutup":
// "ya" for a bill of a closed day, "tidak" otherwise; then "Kode Kamar", the
// bill's room code (empty when it has none). Columns come only ever after
// the others, so that a reader taking them by their place finds the others
// where they were.
WorkOutcome exportDaysToCsv(const ReportLayout &layout, const std::vector<ReportDay> &days, const QString &fileName,
                            const WorkProgress &progress = {});

// The title of the check-out date's column in both exports: the entry
// window's own caption for the date.
inline constexpr QStringView CheckOutColumnTitle = u"Tanggal Cek Out";
// The title of the room code's column, the last of both exports: the entry
// window's own caption for the code.
inline constexpr QStringView RoomCodeColumnTitle = u"Kode Kamar";

// An amount as a plain decimal number with '.', trailing zeros of its four
// decimals dropped: "450000", "-0.0001", "1234.5".
QString plainDecimal(Amount amount);
