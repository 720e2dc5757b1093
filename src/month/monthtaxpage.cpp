/*
 * Turns a month of daily tax figures into text and draws it as a single printed page. The titles,
 * cells and summary are built by functions that know nothing of the painter, so the window's table
 * and the page show the same words and amounts. Drawing moves one vertical position down the page
 * from band to band, each band adding its own height. The month's totals are not passed in: they
 * are added up from the days wherever they are needed, so they cannot differ from the rows.
 */
#include "month/monthtaxpage.h"

#include "bandreport/reportfonts.h"
#include "bandreport/reportformat.h"
#include "tax/taxsettings.h"

#include <QFont>
#include <QLocale>
#include <QPainter>
#include <QRect>

namespace {

// The page in twips, as the month's page: from the margin down, the
// heading, the summary, the table's head, a rule, a line per day and the
// total under a rule.
constexpr int PageMargin = 1440;
constexpr int PageWidth = 8505;

struct TaxBand
{
    int height;      // the room the band takes on the page
    int textHeight;  // its text's box, from the band's top
    double points;
    bool bold;
};
constexpr TaxBand HeadingBand{500, 400, 14.25, true};
constexpr TaxBand SummaryBand{1500, 1450, 8.25, false};
constexpr TaxBand TableHeadBand{250, 250, 7.5, true};
constexpr int RuleGap = 40;  // below a rule
constexpr TaxBand DayBand{250, 250, 7.5, false};
constexpr TaxBand TotalBand{250, 250, 7.5, true};

struct TaxColumn
{
    QStringView title;
    int left;
    int width;
    Qt::Alignment alignment;
};
// Each left edge is the sum of the widths before it, and the last column ends at 7205 + 1300 =
// 8505, the page's width; a changed width moves every column after it. The order is also that of
// the cells monthTaxCells returns, which are matched to the columns by position only.
constexpr TaxColumn TaxColumns[] = {
    {u"Tanggal", 0, 1505, Qt::AlignLeft},          {u"Tagihan", 1505, 700, Qt::AlignRight},
    {u"Pendapatan", 2205, 1300, Qt::AlignRight},   {u"DPP", 3505, 1300, Qt::AlignRight},
    {u"Layanan", 4805, 1200, Qt::AlignRight},      {u"PBJT", 6005, 1200, Qt::AlignRight},
    {u"Dibayar Tamu", 7205, 1300, Qt::AlignRight},
};

const QLocale Indonesian(QLocale::Indonesian, QLocale::Indonesia);

// flags: QPainter::drawText's, an alignment and whether to wrap.
void drawBandText(QPainter &painter, const TaxBand &band, QRect box, int flags, const QString &text)
{
    painter.setFont(hotelPageFont(band.points, band.bold));
    // Callers may pass a box of any height, and the full-width ones pass 0: the band's text height
    // replaces it here.
    box.setHeight(band.textHeight);
    painter.drawText(box, flags, text);
}

void drawTableLine(QPainter &painter, const TaxBand &band, int top, const QStringList &cells)
{
    for (std::size_t column = 0; column < std::size(TaxColumns); ++column) {
        const TaxColumn &at = TaxColumns[column];
        // QStringList::value answers an empty string past the end, so a line with fewer cells than
        // columns leaves the rest blank.
        drawBandText(painter, band, QRect(PageMargin + at.left, top, at.width, band.textHeight),
                     int(at.alignment | Qt::AlignTop), cells.value(qsizetype(column)));
    }
}

void drawMonthTaxPage(QPainter &painter, const MonthTaxPage &page)
{
    int top = PageMargin;
    painter.setPen(Qt::black);
    drawBandText(painter, HeadingBand, QRect(PageMargin, top, PageWidth, 0), int(Qt::AlignLeft | Qt::AlignTop),
                 page.heading);
    top += HeadingBand.height;
    // The summary is the one text that wraps; it has to fit the band's 1450 twips, because the
    // table starts at a fixed place below and does not move down for a longer text.
    drawBandText(painter, SummaryBand, QRect(PageMargin, top, PageWidth, 0),
                 int(Qt::AlignLeft | Qt::AlignTop) | Qt::TextWordWrap, page.summary);
    top += SummaryBand.height;
    drawTableLine(painter, TableHeadBand, top, monthTaxColumnTitles());
    top += TableHeadBand.height;
    painter.drawLine(PageMargin, top, PageMargin + PageWidth, top);
    top += RuleGap;
    // There is no page break: the rows of a 31-day month take 31 * 250 = 7750 twips, from 3730 to
    // 11480, and the total's band ends at 11770. Taller bands must still fit the paper the
    // document is printed on.
    for (const DayTax &day : page.days) {
        drawTableLine(painter, DayBand, top, monthTaxCells(day));
        top += DayBand.height;
    }
    painter.drawLine(PageMargin, top, PageMargin + PageWidth, top);
    top += RuleGap;
    drawTableLine(painter, TotalBand, top, monthTaxTotalCells(addedUp(page.days)));
}

QString monthName(QDate day)
{
    return Indonesian.toString(day, QStringLiteral("MMMM yyyy"));
}

// The days of the month under each run of equal rates: "1-15 Maret 2031:
// PBJT 10%, layanan 10%, termasuk".
QStringList ratePeriods(const std::vector<DayTax> &days)
{
    QStringList periods;
    for (std::size_t begin = 0; begin < days.size();) {
        std::size_t end = begin;
        // Whether a day is rated is compared as well as its rates, so days before the first
        // setting do not run together with days whose rates are merely equal. With a change on the
        // 16th of a 31-day month, the first run covers indexes 0 to 14 and the second 15 to 30.
        while (end + 1 < days.size() && days[end + 1].rated == days[begin].rated
               && days[end + 1].rates == days[begin].rates)
            ++end;
        // The indexes become days of the month: 0 to 14 reads "1-15", and a run of one day just
        // "16".
        const QString span = begin == end ? QString::number(days[begin].day.day())
                                          : QStringLiteral("%1-%2").arg(days[begin].day.day()).arg(days[end].day.day());
        periods << QStringLiteral("%1 %2: %3").arg(span, monthName(days[begin].day), dayRatesText(days[begin]));
        begin = end + 1;
    }
    return periods;
}

}  // namespace

QStringList monthTaxColumnTitles()
{
    QStringList titles;
    for (const TaxColumn &column : TaxColumns)
        titles << column.title.toString();
    return titles;
}

QStringList monthTaxCells(const DayTax &day)
{
    QString date = day.day.toString(QStringLiteral("dd/MM/yyyy"));
    if (day.closed)
        date += QStringLiteral(" (ditutup)");
    return {date,
            QString::number(day.bills),
            formatReportAmount(day.income),
            formatReportAmount(day.split.base),
            formatReportAmount(day.split.service),
            formatReportAmount(day.split.tax),
            formatReportAmount(day.split.total())};
}

// The total goes through the same cells as a day; its date means nothing, and the first cell, the
// only one made from the date and the closed mark, is replaced.
QStringList monthTaxTotalCells(const DayTax &total)
{
    QStringList cells = monthTaxCells(total);
    cells[0] = QStringLiteral("Total");
    return cells;
}

QString dayRatesText(const DayTax &day)
{
    if (!day.rated)
        return QStringLiteral("belum diatur");
    // All three texts go in with one arg call, which does not search the inserted texts for place
    // markers; the rates carry percent signs of their own.
    return QStringLiteral("PBJT %1, layanan %2, %3")
        .arg(formatTaxRate(day.rates.taxBasisPoints), formatTaxRate(day.rates.serviceBasisPoints),
             day.rates.inclusive ? QStringLiteral("termasuk") : QStringLiteral("tidak termasuk"));
}

QString monthTaxSummary(QDate first, const std::vector<DayTax> &days)
{
    // Adding up can throw on overflow, and callers use that: the window builds this text once
    // while reading, to refuse such a month early.
    const DayTax total = addedUp(days);
    // The arg calls fill the lowest markers left, so their order matters: the first takes %1 and
    // %2, the count of bills %3, the last %4 to %6.
    QString text = QStringLiteral("Pendapatan %1: %2 dari %3 tagihan; DPP %4, layanan %5, PBJT %6")
                       .arg(monthName(first), formatReportAmount(total.income))
                       .arg(total.bills)
                       .arg(formatReportAmount(total.split.base), formatReportAmount(total.split.service),
                            formatReportAmount(total.split.tax));
    text += QStringLiteral("\nTarif: ") + ratePeriods(days).join(QStringLiteral("; "));
    // One day with a rate above zero added on top is enough for this line. Days not inclusive but
    // with both rates zero do not count, as nothing is added for them. The amount given is the
    // whole month's, inclusive days too.
    if (std::any_of(days.cbegin(), days.cend(), [](const DayTax &day) {
            return !day.rates.inclusive && (day.rates.taxBasisPoints > 0 || day.rates.serviceBasisPoints > 0);
        })) {
        text += QStringLiteral("\nTarif tidak termasuk: pendapatan hari itu adalah DPP, dan tamu membayar DPP + "
                               "layanan + PBJT (%1 bulan ini)")
                    .arg(formatReportAmount(total.split.total()));
    }
    if (std::any_of(days.cbegin(), days.cend(), [](const DayTax &day) { return !day.rated; })) {
        text += QStringLiteral("\nPajak dan layanan belum diatur untuk hari bertanda \"belum diatur\": DPP hari itu "
                               "adalah pendapatannya, tanpa layanan dan PBJT. Administrator mengaturnya dengan "
                               "frontdesk-admin tax set.");
    }
    // A day without bills is left out even when it is not closed. If the 3rd and the 7th have
    // bills and are open, the line ends in "(2): 3, 7".
    QStringList open;
    for (const DayTax &day : days) {
        if (day.bills > 0 && !day.closed)
            open << QString::number(day.day.day());
    }
    text += open.isEmpty() ? QStringLiteral("\nSemua hari bertagihan bulan ini sudah ditutup")
                           : QStringLiteral("\nHari bertagihan yang belum ditutup (%1): %2")
                                 .arg(open.size())
                                 .arg(open.join(QStringLiteral(", ")));
    return text;
}

PagedDocument monthTaxDocument(std::shared_ptr<const MonthTaxPage> page, const QString &creator)
{
    // The title is copied first, since the capture below moves the page pointer away. The drawing
    // function then shares ownership of the page and keeps it alive as long as the document
    // exists.
    const QString title = page->title;
    return PagedDocument{title, creator, 1,
                         [page = std::move(page)](QPainter &painter, int) { drawMonthTaxPage(painter, *page); }};
}
