/*
 * Runs the report's own drawing code once against a paint device that stores strings and lines,
 * then replays the stored strokes onto a PDF. recordReport drives the renderer through a QPainter,
 * whose calls end in RecordingEngine. Strokes refer to their transform, font and pen by index into
 * lists shared by all pages. drawBarePdf relies on those indices to change the painter's state
 * only when a stroke differs from the one before.
 */
#include "barereport.h"

#include "bandreport/reportrenderer.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <array>

namespace {

constexpr int PdfResolution = 1200;  // dots per inch, as exportReportToPdf writes

// Keeps what is drawn instead of drawing it. It claims every feature, so that
// QPainter hands it untransformed coordinates and text as text.
class RecordingEngine : public QPaintEngine
{
public:
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    RecordedReport recorded;

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    // Nothing to track here: the drawing functions take the font from the text item, and the
    // transform and pen from the painter, at the moment of each call.
    void updateState(const QPaintEngineState &) override {}
    Type type() const override { return QPaintEngine::User; }
    // QPaintEngine requires this function; pixmaps leave no trace in the record.
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}

    // Appends to the last page, so a page must have been added before anything is drawn;
    // recordReport does that.
    void drawTextItem(const QPointF &at, const QTextItem &item) override
    {
        RecordedReport::Stroke stroke = started();
        stroke.font = indexOf(recorded.fonts, item.font());
        stroke.at = at;
        stroke.text = item.text();
        recorded.pages.back().push_back(std::move(stroke));
    }

    // Each line becomes a stroke of its own. Its font stays -1, which is how drawBarePdf tells a
    // rule from a string.
    void drawLines(const QLineF *lines, int count) override
    {
        for (int i = 0; i < count; ++i) {
            RecordedReport::Stroke stroke = started();
            stroke.rule = lines[i];
            stroke.pen = indexOf(recorded.pens, painter()->pen());
            recorded.pages.back().push_back(std::move(stroke));
        }
    }

    void drawLines(const QLine *lines, int count) override
    {
        // Integer lines are converted one at a time and go through the overload above, so both
        // kinds are recorded alike.
        for (int i = 0; i < count; ++i)
            drawLines(std::array{QLineF(lines[i])}.data(), 1);
    }

private:
    // Fonts and pens are few: a list searched whole.
    template <typename Value>
    static int indexOf(std::vector<Value> &values, const Value &value)
    {
        // Entries are only ever appended, so an index stays valid once given. With two fonts
        // stored, the second one yields 1 again, and a new one is added and yields 2.
        const auto found = std::ranges::find(values, value);
        if (found != values.end())
            return int(found - values.begin());
        values.push_back(value);
        return int(values.size() - 1);
    }

    RecordedReport::Stroke started()
    {
        RecordedReport::Stroke stroke;
        // The report changes its transform only for a condensed text, and
        // back: comparing with the last one keeps recording linear.
        const QTransform transform = painter()->worldTransform();
        // Only the last entry is compared, so a return to an earlier transform is stored again: A,
        // B, A gives the indices 0, 1, 2.
        if (recorded.transforms.empty() || recorded.transforms.back() != transform)
            recorded.transforms.push_back(transform);
        stroke.transform = int(recorded.transforms.size() - 1);
        return stroke;
    }
};

// A page of the PDF's size and resolution that records instead of drawing.
class RecordingDevice : public QPaintDevice
{
public:
    explicit RecordingDevice(const QPageLayout &pageLayout) : m_size(pageLayout.fullRectPixels(PdfResolution).size()) {}

    RecordingEngine engine;

    // Qt declares this function const but wants an engine it can change, hence the cast. The
    // device in recordReport is itself not const.
    QPaintEngine *paintEngine() const override { return const_cast<RecordingEngine *>(&engine); }

protected:
    // QPainter scales point-sized fonts by the resolution given here, so it must match the PDF's
    // for the recorded coordinates to fit.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return m_size.width();
        case PdmHeight: return m_size.height();
        // Pixels to whole millimetres, the fraction dropped: 1200 pixels are 25.4 mm and give 25.
        case PdmWidthMM: return int(m_size.width() * 25.4 / PdfResolution);
        case PdmHeightMM: return int(m_size.height() * 25.4 / PdfResolution);
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return PdfResolution;
        case PdmNumColors: return 0x7fffffff;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSize m_size;
};

}  // namespace

std::size_t RecordedReport::strokeCount() const
{
    std::size_t count = 0;
    for (const std::vector<Stroke> &page : pages)
        count += page.size();
    return count;
}

RecordedReport recordReport(const ReportRenderer &report, const QPageLayout &pageLayout)
{
    RecordingDevice device(pageLayout);
    const ReportPagination pagination = report.paginate(paperSizeTwips(pageLayout).height());
    // Declared after the device, so that the painter is destroyed before what it paints on, even
    // when drawing throws.
    QPainter painter(&device);
    for (int index = 0; index < pagination.pageCount(); ++index) {
        device.engine.recorded.pages.emplace_back();
        // Save and restore keep one page's painter settings, the twips scale among them, from
        // carrying over into the next.
        painter.save();
        useTwips(painter);
        report.drawPage(painter, pagination, index);
        painter.restore();
    }
    painter.end();
    // The record is a member of a local object, so without the move the whole of it would be
    // copied.
    return std::move(device.engine.recorded);
}

void drawBarePdf(const RecordedReport &recorded, const QString &fileName, const QPageLayout &pageLayout,
                 const QString &title, const QString &creator)
{
    QPdfWriter writer(fileName);
    // The stored transforms are in dots of this resolution; another value would change the size of
    // everything on the page.
    writer.setResolution(PdfResolution);
    writer.setPageLayout(pageLayout);
    writer.setTitle(title);
    writer.setCreator(creator);
    QPainter painter(&writer);
    // No index is -1, so the first string or rule sets its transform and its font or pen.
    int transform = -1;
    int font = -1;
    int pen = -1;
    for (std::size_t page = 0; page < recorded.pages.size(); ++page) {
        // The writer starts out on its first page, so three pages need two calls.
        if (page > 0)
            writer.newPage();
        for (const RecordedReport::Stroke &stroke : recorded.pages[page]) {
            if (stroke.transform != transform) {
                transform = stroke.transform;
                // Replaces the painter's transform rather than adding to it, since the recorded
                // one is already complete.
                painter.setTransform(recorded.transforms[std::size_t(transform)]);
            }
            if (stroke.font < 0) {
                if (stroke.pen != pen) {
                    pen = stroke.pen;
                    painter.setPen(recorded.pens[std::size_t(pen)]);
                }
                painter.drawLine(stroke.rule);
                continue;
            }
            if (stroke.font != font) {
                font = stroke.font;
                painter.setFont(recorded.fonts[std::size_t(font)]);
            }
            painter.drawText(stroke.at, stroke.text);
        }
    }
}
