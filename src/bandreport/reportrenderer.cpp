/*
 * Prepares a layout and its rows once, then draws any page from the result. The constructor sorts
 * the controls into bands, resolves captions, formats values and limits the span each text may
 * fill. drawPage asks the pagination which bands a page has, drawBand picks each control's text
 * and drawText fits it into its span. Everything is in twips, so the painter must be scaled to
 * them before drawPage. Export and printing share the same drawing through reportDocument.
 */
#include "bandreport/reportrenderer.h"

#include "bandreport/reportformat.h"
#include "failure/failure.h"

#include <QPainter>
#include <QPen>
#include <QPrinter>

#include <algorithm>
#include <memory>

namespace {

constexpr int RuleWidth = 15;  // twips: one pixel at 96 dots per inch
// Twips kept free between a text and a neighbour whose box overlaps or
// nearly touches its own.
constexpr int NeighbourGap = 60;
// How narrow a text may be condensed before it is shortened with an ellipsis.
constexpr qreal MinimumCondense = 0.7;

QString resolvedCaption(const ReportLayout &layout, QStringView caption)
{
    QString text = caption.toString();
    text.replace(QStringLiteral("%i"), layout.settings.title.toString());
    return text;
}

}  // namespace

// Formatting and summing happen here, so a field that is not a number throws on construction and
// not in the middle of painting or printing.
ReportRenderer::ReportRenderer(const ReportLayout &layout, RowSet rows, Rows which)
    : m_layout(layout)
    , m_rows(std::move(rows))
    , m_which(which)
    , m_fonts(layout.settings)
{
    for (const ReportControl &definition : m_layout.controls) {
        Control control;
        // Points into the layout's control table, which therefore has to outlive the renderer.
        // setCaption also uses this address to recognise a control.
        control.definition = &definition;
        control.top = definition.top;
        control.spanLeft = definition.left;
        control.spanRight = definition.left + definition.width;
        if (definition.overflow == TextOverflow::RunToReportEdge)
            control.spanRight = std::max(control.spanRight, m_layout.settings.reportWidth);
        control.alignRight = definition.alignment == ControlAlignment::Right;

        control.font = m_fonts.indexOf(definition.font);

        switch (definition.kind) {
        case ControlKind::Label: control.caption = resolvedCaption(m_layout, definition.shows); break;
        case ControlKind::TextBox:
            control.column = m_rows.columnIndex(definition.shows);
            // Formatted once per row, so that repainting does no decimal conversion. An
            // unformatted field is read from the rows when it is drawn.
            if (control.column >= 0 && definition.format != ValueFormat::None) {
                control.formatted.reserve(m_rows.rowCount());
                for (std::size_t row = 0; row < m_rows.rowCount(); ++row)
                    control.formatted.push_back(
                        formatReportField(m_rows.value(row, control.column), definition.format));
            }
            break;
        case ControlKind::Sum:
            // Until all rows are read the caption stays empty and drawBand skips it, so a partial
            // total never appears.
            if (hasAllRows())
                control.caption = formatReportAmount(sumReportColumn(m_rows, m_rows.columnIndex(definition.shows)));
            break;
        case ControlKind::Line: break;
        }
        bandOf(definition.section).controls.push_back(std::move(control));
    }

    for (Band *band : {&m_reportHeader, &m_pageHeader, &m_detail, &m_pageFooter, &m_reportFooter}) {
        // A text stops short of a neighbour on its line whose box overlaps
        // or nearly touches its own on the side it runs to: no two texts of
        // a line ever touch.
        for (Control &control : band->controls) {
            for (const Control &neighbour : band->controls) {
                const ReportControl &own = *control.definition;
                const ReportControl &other = *neighbour.definition;
                if (&own == &other || own.kind == ControlKind::Line || other.kind == ControlKind::Line
                    || own.top != other.top)
                    continue;
                const int otherRight = other.left + other.width;
                // A left-aligned text grows to the right, so only neighbours on that side limit
                // it. A box from 0 to 2000 beside one starting at 1980 ends at 1920. The span can
                // only shrink, so the nearest neighbour decides, and it stops at zero width, where
                // drawText draws nothing.
                if (!control.alignRight && other.left > own.left && other.left - NeighbourGap < control.spanRight)
                    control.spanRight = std::max(control.spanLeft, other.left - NeighbourGap);
                // The mirror case: a right-aligned box from 3000 to 5000 after one ending at 2970
                // starts at 3030.
                if (control.alignRight && other.left < own.left && otherRight + NeighbourGap > control.spanLeft)
                    control.spanLeft = std::min(otherRight + NeighbourGap, control.spanRight);
            }
        }
        // Fewer font changes while drawing.
        std::ranges::stable_sort(band->controls, {}, &Control::font);
    }
}

// The name has to be that of a section in the layout, as the search result is used directly.
ReportRenderer::Band &ReportRenderer::bandOf(QStringView sectionName)
{
    const auto section = std::ranges::find(m_layout.sections, sectionName, &ReportSection::name);
    switch (section->kind) {
    case SectionKind::ReportHeader: return m_reportHeader;
    case SectionKind::PageHeader: return m_pageHeader;
    case SectionKind::PageFooter: return m_pageFooter;
    case SectionKind::Detail: return m_detail;
    case SectionKind::ReportFooter: return m_reportFooter;
    }
    return m_detail;
}

// Replaces a label's text as given, without putting the title in for "%i". An unknown control, or
// one that is not a label, throws. The lookup comes before bandOf, which needs a section that
// exists.
void ReportRenderer::setCaption(QStringView sectionName, QStringView controlName, const QString &caption)
{
    const ReportControl *definition = m_layout.control(sectionName, controlName);
    if (definition && definition->kind == ControlKind::Label) {
        for (Control &control : bandOf(sectionName).controls) {
            // Compared by definition, since sorting by font has moved the controls out of the
            // layout's order.
            if (control.definition == definition) {
                control.caption = caption;
                return;
            }
        }
    }
    throw Failure(FailureNumber::ReportControlMissing, QStringLiteral("Subscript out of range"));
}

// currentFont is the index of the font now set on the painter and carries over from band to band,
// so that a run of detail lines in one font sets it once.
void ReportRenderer::drawBand(QPainter &painter, const Band &band, int top, std::size_t row, int &currentFont) const
{
    const int left = m_layout.settings.leftMargin;
    for (const Control &control : band.controls) {
        if (control.definition->kind == ControlKind::Line) {
            const int y = top + control.top;
            painter.drawLine(left + control.spanLeft, y, left + control.spanRight, y);
            continue;
        }
        const QString *text = &control.caption;
        // Declared outside the branch because text may point into it until drawText is done.
        std::optional<QString> field;
        if (control.column >= 0) {
            // Filled only for a text box with a format; its entries run parallel to the rows.
            if (!control.formatted.empty()) {
                text = &control.formatted[row];
            } else {
                field = m_rows.value(row, control.column).text;
                if (!field)
                    continue;
                text = &*field;
            }
        } else if (control.definition->kind == ControlKind::TextBox) {
            continue;  // a field the rows lack shows empty
        }
        if (text->isEmpty())
            continue;
        if (control.font != currentFont) {
            painter.setFont(m_fonts.font(control.font));
            currentFont = control.font;
        }
        drawText(painter, control, top, *text);
    }
}

// Fits the text into the control's span and draws it on one line. The painter's font must already
// be the control's, as the metrics used here are that font's.
void ReportRenderer::drawText(QPainter &painter, const Control &control, int top, const QString &text) const
{
    const QFontMetricsF &metrics = m_fonts.metrics(control.font);
    const qreal room = control.spanRight - control.spanLeft;
    if (room <= 0)
        return;
    qreal width = textWidth(control.font, text);
    qreal condense = 1.0;
    QString elided;
    if (width > room) {
        // Condensed first; a number as far as it takes and never shortened
        // (a number cut short reads as another number), a text only so far,
        // then shortened with an ellipsis where it leaves its room: the end
        // of a left-aligned text, the start of a right-aligned one. The
        // metrics are the font's in twips, the unit the painter draws in,
        // so the ellipsis meets the same edge on screen, in a PDF and on a
        // printer.
        const bool number = control.definition->format != ValueFormat::None;
        // In a room of 1400, a width of 1600 is condensed to 0.875 and fits. A width of 2800 would
        // need 0.5: a number gets it, while a text stops at 0.7, still takes 1960 and goes on to
        // be shortened.
        condense = std::max(room / width, number ? 0.0 : MinimumCondense);
        if (!number && width * condense > room) {
            // The limit is in uncondensed twips: 1400 / 0.7 = 2000, which takes up 1400 once
            // condensed. The width is then measured again because right alignment depends on it.
            elided = metrics.elidedText(text, control.alignRight ? Qt::ElideLeft : Qt::ElideRight, room / condense);
            width = metrics.horizontalAdvance(elided);
        }
    }
    const QString &shown = elided.isNull() ? text : elided;
    // A right-aligned text is placed by its condensed width: 1600 at 0.875 takes 1400, so with its
    // right edge at 5000 it starts at 3600.
    const qreal left = m_layout.settings.leftMargin
                       + (control.alignRight ? control.spanRight - width * condense : control.spanLeft);
    // Drawing at a point puts the baseline there, so the ascent brings the top of the text to the
    // top of its box.
    const qreal baseline = top + control.top + metrics.ascent();
    if (condense == 1.0) {
        painter.drawText(QPointF(left, baseline), shown);
        return;
    }
    // Moving the origin to the text first makes the scale narrow only the glyphs and not their
    // distance from the page's edge. The restore keeps later texts unscaled and the painter's font
    // in step with currentFont.
    painter.save();
    painter.translate(left, baseline);
    painter.scale(condense, 1.0);
    painter.drawText(QPointF(0, 0), shown);
    painter.restore();
}

// Adds up stored advances instead of laying the text out, which pays off as every drawn text is
// measured. A character outside ' ' to '~' drops the partial sum and has the whole text measured
// by the metrics.
qreal ReportRenderer::textWidth(int font, const QString &text) const
{
    const std::vector<qreal> &advances = m_fonts.asciiAdvances(font);
    if (advances.empty())
        return m_fonts.metrics(font).horizontalAdvance(text);
    qreal width = 0;
    for (const QChar character : text) {
        const char16_t code = character.unicode();
        if (code < u' ' || code > u'~')
            return m_fonts.metrics(font).horizontalAdvance(text);
        // The table starts at the space, so 'A' (65) is entry 33.
        width += advances[std::size_t(code - u' ')];
    }
    return width;
}

void ReportRenderer::drawPage(QPainter &painter, const ReportPagination &pagination, int pageIndex) const
{
    const ReportPage page = pagination.page(pageIndex);
    painter.save();
    painter.setPen(QPen(Qt::black, RuleWidth, Qt::SolidLine, Qt::FlatCap));
    // Matches no font index, so the first text sets its font whatever the caller left on the
    // painter.
    int currentFont = -1;
    if (page.reportHeader)
        drawBand(painter, m_reportHeader, pagination.reportHeaderTop(), 0, currentFont);
    drawBand(painter, m_pageHeader, pagination.pageHeaderTop(page), 0, currentFont);
    for (std::size_t line = 0; line < page.rowCount; ++line)
        drawBand(painter, m_detail, pagination.detailTop(page, line), page.firstRow + line, currentFont);
    if (page.reportFooter)
        drawBand(painter, m_reportFooter, pagination.reportFooterTop(page), 0, currentFont);
    drawBand(painter, m_pageFooter, pagination.pageFooterTop(), 0, currentFont);
    painter.restore();
}

// The document's drawing function holds the report by reference, so the report must outlive it.
// The pagination is shared with the function and lives as long as any copy of it, which keeps the
// page count and the pages drawn in agreement.
PagedDocument reportDocument(const ReportRenderer &report, int paperHeight)
{
    auto pagination = std::make_shared<ReportPagination>(report.paginate(paperHeight));
    return PagedDocument{
        report.layout().settings.title.toString(), report.layout().settings.name.toString(), pagination->pageCount(),
        [&report, pagination](QPainter &painter, int pageIndex) { report.drawPage(painter, *pagination, pageIndex); }};
}

WorkOutcome exportReportToPdf(const ReportRenderer &report, const QString &fileName, const QPageLayout &pageLayout,
                              const WorkProgress &progress)
{
    // The height comes from the same page layout the PDF is given, so the page breaks suit its
    // paper.
    return exportPagesToPdf(reportDocument(report, paperSizeTwips(pageLayout).height()), fileName, pageLayout,
                            progress);
}

WorkOutcome printReport(const ReportRenderer &report, QPrinter &printer, const WorkProgress &progress)
{
    // Puts the origin at the paper's corner. The renderer adds the layout's margins itself, so the
    // printer's own would shift the page a second time.
    printer.setFullPage(true);
    return printPages(reportDocument(report, paperSizeTwips(printer.pageLayout()).height()), printer, progress);
}
