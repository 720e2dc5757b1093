#pragma once

#include "bandreport/pageddocument.h"
#include "tax/daytax.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// "Rekap Pajak Bulanan" as printed, as it stood when a print or an export
// started: what a worker draws from.
struct MonthTaxPage
{
    QString title;    // the document's
    QString heading;  // the page's first line
    QString summary;
    std::vector<DayTax> days;
};

// The summary's one page, as the report's print path draws it: the heading,
// the summary, then a line per day and the month's total.
PagedDocument monthTaxDocument(std::shared_ptr<const MonthTaxPage> page, const QString &creator);

// The table's column titles, on the page and in the window: the day, its
// bills, its income, DPP, service, PBJT and what they add up to, what the
// guests pay ("Dibayar Tamu").
QStringList monthTaxColumnTitles();
// A day's cells under those titles, always in Indonesian: its date
// (dd/MM/yyyy, followed by " (ditutup)" for a closed day), its bills and the
// amounts as the report prints them.
QStringList monthTaxCells(const DayTax &day);
// The month's total row under the same titles, "Total" first.
QStringList monthTaxTotalCells(const DayTax &total);

// A day's rates: "PBJT 10%, layanan 5%, termasuk" ("tidak termasuk"), or,
// before the hotel's first setting, "belum diatur".
QString dayRatesText(const DayTax &day);

// The summary above the table, in Indonesian: the month's income, bills, DPP,
// service and PBJT; the rates and the days they held ("1-15 Maret 2031: ...");
// for a service or PBJT added on top, what the guests owe; days before the
// hotel's first setting, that DPP is their income then and how the
// administrator sets the rates; and the month's days with bills that are not
// closed, or that all are. Throws 6.
QString monthTaxSummary(QDate first, const std::vector<DayTax> &days);
