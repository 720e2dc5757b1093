#pragma once

#include "bandreport/pageddocument.h"
#include "month/monthincome.h"
#include "stays/nightfigures.h"

#include <QDate>
#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

// The month's printed page as it stood when a print or an export started,
// the chart drawn into a picture: what a worker draws from.
struct MonthPage
{
    QString title;    // the document's
    QString heading;  // the page's first line
    QString summary;
    QImage chart;
    std::vector<DayIncome> days;
    std::vector<NightOccupancy> nights;  // the nights of the same days, in order
};

// The page's one page, as the report's print path draws it.
PagedDocument monthDocument(std::shared_ptr<const MonthPage> page, const QString &creator);

// A day as the month's page and window name it, always in Indonesian:
// "Senin, 14 Desember 2026".
QString monthDayName(QDate day);

// The table's column titles, on the page and in the window: the day's
// bills and income, then its night's rooms occupied, occupancy, ADR and
// RevPAR.
QStringList monthColumnTitles();

// A night's cells under the last four titles, always in Indonesian: the
// rooms occupied, followed by SoldTwiceMark when a room was sold twice that
// night; the occupancy with one decimal ("62,5%"); ADR and RevPAR as the
// report's amounts; "-" for a figure without its divisor.
QStringList nightCells(const NightOccupancy &night);
inline constexpr QStringView SoldTwiceMark = u" *";
// The page's note under the table when a night carries the mark.
inline constexpr QStringView SoldTwiceNote = u"* ada kamar yang terjual dua kali malam itu";

// An occupancy in tenths of a percent as the month shows it: "62,5%", "-"
// for none.
QString formatOccupancy(std::optional<qint64> tenthsOfPercent);
// An ADR or a RevPAR as the report's amount, "-" for none.
QString formatOptionalAmount(const std::optional<Amount> &amount);

// How many pixels wide the chart's picture is drawn for the page: the
// page's width at the resolution the page prints it.
int monthChartPictureWidth();
