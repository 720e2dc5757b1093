#pragma once

#include "bandreport/reportlayout.h"
#include "db/dbvalue.h"
#include "money/amount.h"

#include <QDate>
#include <QLocale>
#include <QString>

class RowSet;

// The report's own fixed formats. They do not follow the regional settings:
// only the date heading does.

// "Rp" and the amount rounded half away from zero to a whole number, its
// digits grouped by threes with '.': Rp450.000, Rp1.500.000, Rp750, Rp0. A
// negative amount carries its sign before everything: -Rp750. Exact over the
// whole range of Amount.
QString formatReportAmount(Amount amount);

// A field's text as the report shows it in the given format: Null is empty;
// None shows the text as it came; Amount as above; WholeNumber as the value
// rounded half away from zero, without grouping ("3"). Throws
// Failure::typeMismatch() (13) for a formatted field that is not a number.
QString formatReportField(const DbValue &value, ValueFormat format);

// The sum of a column over all rows, Nulls skipped; zero when there is no row
// or the column is absent. Throws Failure 13 for a field that is not a number
// and Failure::overflow() (6) when the sum leaves the range of Amount.
Amount sumReportColumn(const RowSet &rows, int column);

// "Tanggal : " and the date in the locale's long date form, e.g. under id_ID
// "Tanggal : Senin, 29 Oktober 2012".
QString reportDateHeading(QDate date, const QLocale &locale);
