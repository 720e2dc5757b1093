#include "month/monthpage.h"

#include "bandreport/reportfonts.h"
#include "bandreport/reportformat.h"

#include <QFont>
#include <QLocale>
#include <QPainter>
#include <QRect>
#include <QStringList>

#include <algorithm>

namespace {

// The month's printed page, in twips as the report's layout is: from the
// margin down, the heading, the summary, the chart, the table's head, a rule
// and a line per day.
constexpr int PageMargin = 1440;  // as the report's
constexpr int PageWidth = 8505;   // the report's width

struct MonthBand
{
    int height;      // the room the band takes on the page
    int textHeight;  // its text's box, from the band's top
    double points;
    bool bold;
};
constexpr MonthBand HeadingBand{500, 400, 14.25, true};
constexpr MonthBand SummaryBand{800, 750, 8.25, false};
constexpr int MaximumChartHeight = 5200;
constexpr int ChartGap = 200;  // below the chart
// The table a size smaller than the summary: seven columns share the width.
constexpr MonthBand TableHeadBand{250, 250, 7.5, true};
constexpr int RuleGap = 40;  // below the rule under the table's head
constexpr MonthBand DayBand{250, 250, 7.5, false};

// The table's columns, from the margin.
struct MonthColumn
{
    QStringView title;
    int left;
    int width;
    Qt::Alignment alignment;
};
constexpr MonthColumn MonthColumns[] = {
    {u"Tanggal", 0, 2050, Qt::AlignLeft},
    {u"Jumlah Tagihan", 2050, 1250, Qt::AlignRight},
    {u"Total Pendapatan", 3300, 1400, Qt::AlignRight},
    {u"Kamar Terisi", 4700, 1100, Qt::AlignRight},
    {u"Hunian", 5800, 700, Qt::AlignRight},
    {u"ADR", 6500, 1000, Qt::AlignRight},
    {u"RevPAR", 7500, 1005, Qt::AlignRight},
};
constexpr int ChartDotsPerInch = 300;  // the chart's picture on paper

// Draws one band's text in the band at top.
void drawBandText(QPainter &painter, const MonthBand &band, QRect box, Qt::Alignment alignment, const QString &text)
{
    painter.setFont(hotelPageFont(band.points, band.bold));
    box.setHeight(band.textHeight);
    painter.drawText(box, alignment, text);
}

// One line of the table (its head, or a day) in its band at top.
void drawTableLine(QPainter &painter, const MonthBand &band, int top, const QStringList &cells)
{
    for (std::size_t column = 0; column < std::size(MonthColumns); ++column) {
        const MonthColumn &at = MonthColumns[column];
        drawBandText(painter, band, QRect(PageMargin + at.left, top, at.width, band.textHeight), at.alignment,
                     cells.value(qsizetype(column)));
    }
}

void drawMonthPage(QPainter &painter, const MonthPage &page)
{
    int top = PageMargin;
    painter.setPen(Qt::black);
    drawBandText(painter, HeadingBand, QRect(PageMargin, top, PageWidth, 0), Qt::AlignLeft | Qt::AlignTop,
                 page.heading);
    top += HeadingBand.height;
    drawBandText(painter, SummaryBand, QRect(PageMargin, top, PageWidth, 0), Qt::AlignLeft | Qt::AlignTop,
                 page.summary);
    top += SummaryBand.height;
    // The chart as on screen, scaled onto the page's width.
    const QSize chart = page.chart.size();
    const int chartHeight = std::min(chart.width() > 0 ? int(PageWidth * chart.height() / chart.width()) : 0,
                                     MaximumChartHeight);
    if (!page.chart.isNull())
        painter.drawImage(QRectF(PageMargin, top, PageWidth, chartHeight), page.chart);
    top += chartHeight + ChartGap;
    drawTableLine(painter, TableHeadBand, top, monthColumnTitles());
    top += TableHeadBand.height;
    painter.drawLine(PageMargin, top, PageMargin + PageWidth, top);
    top += RuleGap;
    bool marked = false;
    for (std::size_t i = 0; i < page.days.size(); ++i) {
        const DayIncome &day = page.days[i];
        QStringList cells{monthDayName(day.day), QString::number(day.bills), formatReportAmount(day.total)};
        if (i < page.nights.size()) {
            cells << nightCells(page.nights[i]);
            marked = marked || !page.nights[i].soldTwice.empty();
        }
        drawTableLine(painter, DayBand, top, cells);
        top += DayBand.height;
    }
    if (marked)
        drawBandText(painter, DayBand, QRect(PageMargin, top + RuleGap, PageWidth, 0), Qt::AlignLeft | Qt::AlignTop,
                     SoldTwiceNote.toString());
}

}  // namespace

QString monthDayName(QDate day)
{
    static const QLocale indonesian(QLocale::Indonesian, QLocale::Indonesia);
    return indonesian.toString(day, QStringLiteral("dddd, d MMMM yyyy"));
}

QStringList monthColumnTitles()
{
    QStringList titles;
    for (const MonthColumn &column : MonthColumns)
        titles << column.title.toString();
    return titles;
}

QStringList nightCells(const NightOccupancy &night)
{
    QString occupied = QString::number(night.figures.occupied);
    if (!night.soldTwice.empty())
        occupied += SoldTwiceMark;
    return {occupied, formatOccupancy(occupancyTenthsOfPercent(night.figures)),
            formatOptionalAmount(averageDailyRate(night.figures)),
            formatOptionalAmount(revenuePerAvailableRoom(night.figures))};
}

QString formatOptionalAmount(const std::optional<Amount> &amount)
{
    return amount ? formatReportAmount(*amount) : QStringLiteral("-");
}

QString formatOccupancy(std::optional<qint64> tenthsOfPercent)
{
    if (!tenthsOfPercent)
        return QStringLiteral("-");
    return QStringLiteral("%1,%2%").arg(*tenthsOfPercent / 10).arg(*tenthsOfPercent % 10);
}

int monthChartPictureWidth()
{
    return PageWidth * ChartDotsPerInch / 1440;
}

PagedDocument monthDocument(std::shared_ptr<const MonthPage> page, const QString &creator)
{
    const QString title = page->title;
    return PagedDocument{title, creator, 1,
                         [page = std::move(page)](QPainter &painter, int) { drawMonthPage(painter, *page); }};
}
