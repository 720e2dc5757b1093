#include "report/reportrenderer.h"

#include "failure/failure.h"
#include "report/reportformat.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QPrinter>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr int TwipsPerInch = 1440;
constexpr int TwipsPerPoint = 20;
constexpr int RuleWidth = 15;  // twips: one pixel at 96 dots per inch
// Twips kept free between a text and a neighbour whose box overlaps or
// nearly touches its own.
constexpr int NeighbourGap = 60;
// How narrow a text may be condensed before it is shortened with an ellipsis.
constexpr qreal MinimumCondense = 0.7;

QFont makeFont(const ReportSettings &settings, const ReportFont &font)
{
    QFont made;
    // Asking for the layout's family first and naming its stand-in lets
    // fontconfig or the font database pick Liberation Sans where Arial is
    // missing, with the same metrics.
    made.setFamilies({settings.fontFamily.toString(), settings.fallbackFamily.toString()});
    made.setStyleHint(QFont::SansSerif);
    // Sizes in twips, so that the painter's twips-to-device scale sizes the
    // text like every box; 8.25 and 14.25 points are whole twips.
    made.setPixelSize(int(std::lround(font.pointSize * TwipsPerPoint)));
    made.setBold(font.bold);
    made.setItalic(font.italic);
    made.setKerning(false);
    made.setHintingPreference(QFont::PreferNoHinting);
    return made;
}

bool sameFont(const ReportFont &a, const ReportFont &b)
{
    return a.pointSize == b.pointSize && a.bold == b.bold && a.italic == b.italic;
}

// Measuring a text shapes it, which costs about as much as drawing it. With
// kerning off, a text of printable ASCII characters is exactly as wide as the
// sum of its characters' advances, unless the font joins some of them into a
// ligature; the pairs fonts join or kern are probed to tell.
std::vector<qreal> asciiAdvances(const QFontMetricsF &metrics)
{
    std::vector<qreal> advances;
    for (char16_t code = u' '; code <= u'~'; ++code)
        advances.push_back(metrics.horizontalAdvance(QChar(code)));
    for (const QString &probe :
         {QStringLiteral("fi"), QStringLiteral("fl"), QStringLiteral("ff"), QStringLiteral("ffi"),
          QStringLiteral("ffl"), QStringLiteral("AV"), QStringLiteral("To"), QStringLiteral("Wa"), QStringLiteral("LT"),
          QStringLiteral("Yo"), QStringLiteral("r.")}) {
        qreal sum = 0;
        for (const QChar character : probe)
            sum += advances[std::size_t(character.unicode() - u' ')];
        if (metrics.horizontalAdvance(probe) != sum)
            return {};
    }
    return advances;
}

QString resolvedCaption(const ReportLayout &layout, QStringView caption)
{
    QString text = caption.toString();
    text.replace(QStringLiteral("%i"), layout.settings.title.toString());
    return text;
}

}  // namespace

QPageLayout defaultReportPageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Inch);
}

QSize paperSizeTwips(const QPageLayout &pageLayout)
{
    // Measured in the unit the paper is defined in (millimetres for A4,
    // inches for Letter), so that no rounded conversion comes in between.
    const bool inches = pageLayout.pageSize().definitionUnits() == QPageSize::Inch;
    const QRectF paper = pageLayout.fullRect(inches ? QPageLayout::Inch : QPageLayout::Millimeter);
    const qreal twipsPerUnit = inches ? TwipsPerInch : TwipsPerInch / 25.4;
    const auto twips = [&](qreal length) { return int(std::floor(length * twipsPerUnit + 1e-6)); };
    return QSize(twips(paper.width()), twips(paper.height()));
}

ReportFonts::ReportFonts(const ReportFonts &other) : m_settings(other.m_settings)
{
    for (const ReportFont &font : other.m_keys)
        indexOf(font);
}

int ReportFonts::indexOf(const ReportFont &font)
{
    const auto known = std::ranges::find_if(m_keys, [&](const ReportFont &key) { return sameFont(key, font); });
    if (known != m_keys.end())
        return int(known - m_keys.begin());
    m_keys.push_back(font);
    m_fonts.push_back(makeFont(*m_settings, font));
    m_metrics.emplace_back(m_fonts.back());
    m_asciiAdvances.push_back(::asciiAdvances(m_metrics.back()));
    return int(m_keys.size()) - 1;
}

ReportRenderer::ReportRenderer(const ReportLayout &layout, RowSet rows)
    : m_layout(layout)
    , m_rows(std::move(rows))
    , m_fonts(layout.settings)
{
    for (const ReportControl &definition : m_layout.controls) {
        Control control;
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
            if (control.column >= 0 && definition.format != ValueFormat::None) {
                control.formatted.reserve(m_rows.rowCount());
                for (std::size_t row = 0; row < m_rows.rowCount(); ++row)
                    control.formatted.push_back(
                        formatReportField(m_rows.value(row, control.column), definition.format));
            }
            break;
        case ControlKind::Sum:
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
                if (!control.alignRight && other.left > own.left && other.left - NeighbourGap < control.spanRight)
                    control.spanRight = std::max(control.spanLeft, other.left - NeighbourGap);
                if (control.alignRight && other.left < own.left && otherRight + NeighbourGap > control.spanLeft)
                    control.spanLeft = std::min(otherRight + NeighbourGap, control.spanRight);
            }
        }
        // Fewer font changes while drawing.
        std::ranges::stable_sort(band->controls, {}, &Control::font);
    }
}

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

void ReportRenderer::setCaption(QStringView sectionName, QStringView controlName, const QString &caption)
{
    const ReportControl *definition = m_layout.control(sectionName, controlName);
    if (definition && definition->kind == ControlKind::Label) {
        for (Control &control : bandOf(sectionName).controls) {
            if (control.definition == definition) {
                control.caption = caption;
                return;
            }
        }
    }
    throw Failure(FailureNumber::ReportControlMissing, QStringLiteral("Subscript out of range"));
}

void ReportRenderer::useTwips(QPainter &painter, qreal zoom)
{
    const QPaintDevice *device = painter.device();
    painter.scale(zoom * device->logicalDpiX() / TwipsPerInch, zoom * device->logicalDpiY() / TwipsPerInch);
}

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
        std::optional<QString> field;
        if (control.column >= 0) {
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
        condense = std::max(room / width, number ? 0.0 : MinimumCondense);
        if (!number && width * condense > room) {
            elided = metrics.elidedText(text, control.alignRight ? Qt::ElideLeft : Qt::ElideRight, room / condense);
            width = metrics.horizontalAdvance(elided);
        }
    }
    const QString &shown = elided.isNull() ? text : elided;
    const qreal left = m_layout.settings.leftMargin
                       + (control.alignRight ? control.spanRight - width * condense : control.spanLeft);
    const qreal baseline = top + control.top + metrics.ascent();
    if (condense == 1.0) {
        painter.drawText(QPointF(left, baseline), shown);
        return;
    }
    painter.save();
    painter.translate(left, baseline);
    painter.scale(condense, 1.0);
    painter.drawText(QPointF(0, 0), shown);
    painter.restore();
}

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
        width += advances[std::size_t(code - u' ')];
    }
    return width;
}

void ReportRenderer::drawPage(QPainter &painter, const ReportPagination &pagination, int pageIndex) const
{
    const ReportPage page = pagination.page(pageIndex);
    painter.save();
    painter.setPen(QPen(Qt::black, RuleWidth, Qt::SolidLine, Qt::FlatCap));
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

namespace {

// Draws the pages from first to last (from 0) on a device whose painter
// starts at the paper's top left corner, one new page between two, telling
// progress after each; false when cancelled.
template <typename Device>
bool drawPages(const PagedDocument &document, Device &device, QPainter &painter, int first, int last,
               const WorkProgress &progress)
{
    for (int index = first; index <= last; ++index) {
        if (index > first)
            device.newPage();
        painter.save();
        ReportRenderer::useTwips(painter);
        document.drawPage(painter, index);
        painter.restore();
        if (!mayContinue(progress, index - first + 1, last - first + 1))
            return false;
    }
    return true;
}

}  // namespace

PagedDocument reportDocument(const ReportRenderer &report, int paperHeight)
{
    auto pagination = std::make_shared<ReportPagination>(report.paginate(paperHeight));
    return PagedDocument{
        report.layout().settings.title.toString(), report.layout().settings.name.toString(), pagination->pageCount(),
        [&report, pagination](QPainter &painter, int pageIndex) { report.drawPage(painter, *pagination, pageIndex); }};
}

WorkOutcome exportPagesToPdf(const PagedDocument &document, const QString &fileName, const QPageLayout &pageLayout,
                             const WorkProgress &progress)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw Failure::fileAccess(fileName, file.errorString());
    {
        QPdfWriter writer(&file);
        writer.setResolution(1200);
        writer.setPageLayout(pageLayout);
        writer.setTitle(document.title);
        writer.setCreator(document.creator);
        QPainter painter;
        if (!painter.begin(&writer))
            throw Failure::fileAccess(fileName, file.errorString());
        if (!drawPages(document, writer, painter, 0, document.pageCount - 1, progress))
            return WorkOutcome::Cancelled;
        if (!painter.end())
            throw Failure::fileAccess(fileName, file.errorString());
    }
    if (!file.commit())
        throw Failure::fileAccess(fileName, file.errorString());
    return WorkOutcome::Done;
}

WorkOutcome printPages(const PagedDocument &document, QPrinter &printer, const WorkProgress &progress)
{
    printer.setFullPage(true);
    int first = 0;
    int last = document.pageCount - 1;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = std::min(printer.fromPage() - 1, last);
        last = std::clamp(printer.toPage() - 1, first, last);
    }
    QPainter painter;
    if (!painter.begin(&printer))
        throw Failure(FailureNumber::PrinterError, QStringLiteral("Printer error"));
    if (!drawPages(document, printer, painter, first, last, progress)) {
        printer.abort();
        painter.end();
        return WorkOutcome::Cancelled;
    }
    painter.end();
    return WorkOutcome::Done;
}

WorkOutcome exportReportToPdf(const ReportRenderer &report, const QString &fileName, const QPageLayout &pageLayout,
                              const WorkProgress &progress)
{
    return exportPagesToPdf(reportDocument(report, paperSizeTwips(pageLayout).height()), fileName, pageLayout,
                            progress);
}

WorkOutcome printReport(const ReportRenderer &report, QPrinter &printer, const WorkProgress &progress)
{
    printer.setFullPage(true);
    return printPages(reportDocument(report, paperSizeTwips(printer.pageLayout()).height()), printer, progress);
}
