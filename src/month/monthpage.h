#pragma once

#include "bandreport/pageddocument.h"
#include "month/monthincome.h"

#include <QDate>
#include <QImage>
#include <QString>

#include <memory>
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
};

// The page's one page, as the report's print path draws it.
PagedDocument monthDocument(std::shared_ptr<const MonthPage> page, const QString &creator);

// A day as the month's page and window name it, always in Indonesian:
// "Senin, 14 Desember 2026".
QString monthDayName(QDate day);

// How many pixels wide the chart's picture is drawn for the page: the
// page's width at the resolution the page prints it.
int monthChartPictureWidth();
