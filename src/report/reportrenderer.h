#pragma once

#include "db/rowset.h"
#include "report/reportlayout.h"
#include "report/reportpagination.h"
#include "ui/workprogress.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QSize>
#include <QString>
#include <QStringView>

#include <functional>
#include <vector>

class QPainter;
class QPaintDevice;
class QPrinter;

// The paper the report is laid out on unless a printer says otherwise: A4,
// portrait, the paper of the report's home market. The report's 8505 twips
// and 1440 twip margins also fit Letter.
QPageLayout defaultReportPageLayout();
// The size of the layout's paper in twips, rounded down, as its orientation
// turns it.
QSize paperSizeTwips(const QPageLayout &pageLayout);

// The fonts a report draws with, sized in twips, each with its metrics. A
// copy makes fonts of its own instead of sharing them: QFont is reentrant,
// not thread-safe, and a copy of a report draws in another thread (a print
// or an export) while the window paints the original.
class ReportFonts
{
public:
    explicit ReportFonts(const ReportSettings &settings) : m_settings(&settings) {}
    ReportFonts(const ReportFonts &other);
    ReportFonts &operator=(const ReportFonts &) = delete;

    // The index of that font, made when it is first asked for.
    int indexOf(const ReportFont &font);

    const QFont &font(int index) const { return m_fonts[std::size_t(index)]; }
    const QFontMetricsF &metrics(int index) const { return m_metrics[std::size_t(index)]; }
    // The advances of the printable ASCII characters ' ' to '~' in twips,
    // which add up to the width of a text made of them; empty for a font in
    // which they do not (one that joins some into a ligature).
    const std::vector<qreal> &asciiAdvances(int index) const { return m_asciiAdvances[std::size_t(index)]; }

private:
    const ReportSettings *m_settings;  // the layout's, which lives for the whole run
    std::vector<ReportFont> m_keys;
    std::vector<QFont> m_fonts;
    std::vector<QFontMetricsF> m_metrics;
    std::vector<std::vector<qreal>> m_asciiAdvances;
};

// One report ready to draw: the layout's controls bound to the rows' columns
// by field name, every formatted field and the sum formatted once. Drawing
// never fails; every failure comes from the constructor or setCaption.
//
// A copy shares the rows and formatted texts (implicitly shared, read only)
// and has fonts of its own, so that the copy may draw in another thread.
class ReportRenderer
{
public:
    // Keeps the layout by reference (it lives for the whole run) and the
    // rows by value. A field the rows lack shows empty. Throws Failure: 13
    // for a formatted field that is not a number, 6 when the sum overflows.
    ReportRenderer(const ReportLayout &layout, RowSet rows);

    // Replaces the design-time caption of a label found by section and
    // control name, e.g. ("HeaderSection", "TanggalLabel"). Throws Failure 9
    // when there is no such label.
    void setCaption(QStringView sectionName, QStringView controlName, const QString &caption);

    const ReportLayout &layout() const { return m_layout; }
    const RowSet &rows() const { return m_rows; }
    std::size_t rowCount() const { return m_rows.rowCount(); }
    ReportPagination paginate(int paperHeight) const
    {
        return ReportPagination(m_layout, paperHeight, m_rows.rowCount());
    }

    // Draws one page. The painter's coordinates must be twips from the
    // paper's top left corner (see useTwips); the paper itself is not painted.
    void drawPage(QPainter &painter, const ReportPagination &pagination, int pageIndex) const;

    // Sets the painter to draw in twips on its device, at the device's
    // resolution times zoom, from its current origin.
    static void useTwips(QPainter &painter, qreal zoom = 1.0);

private:
    struct Control
    {
        const ReportControl *definition = nullptr;
        int top = 0;        // twips below the section's top
        int spanLeft = 0;   // twips from the report's left edge: where its
        int spanRight = 0;  // text may stand (a line: where it runs)
        bool alignRight = false;
        int font = 0;                    // index into m_fonts
        int column = -1;                 // the bound field's column, -1 when unbound
        QString caption;                 // a label's or a sum's text
        std::vector<QString> formatted;  // a formatted text box's text, one per row
    };
    struct Band
    {
        std::vector<Control> controls;  // grouped by font
    };

    Band &bandOf(QStringView sectionName);
    void drawBand(QPainter &painter, const Band &band, int top, std::size_t row, int &currentFont) const;
    void drawText(QPainter &painter, const Control &control, int top, const QString &text) const;
    qreal textWidth(int font, const QString &text) const;  // twips

    const ReportLayout &m_layout;
    RowSet m_rows;
    ReportFonts m_fonts;
    Band m_reportHeader;
    Band m_pageHeader;
    Band m_detail;
    Band m_pageFooter;
    Band m_reportFooter;
};

// Pages of any document printed the report's way: a painter in twips from
// the paper's top left corner (see ReportRenderer::useTwips), one call per page.
struct PagedDocument
{
    QString title;
    QString creator;
    int pageCount = 0;
    std::function<void(QPainter &painter, int pageIndex)> drawPage;  // index from 0
};

// Renders every page to a PDF file on the given paper. The file is written
// beside fileName under a temporary name and put in its place only when
// every page is drawn; progress is told after each page (pages done of all).
// Cancelled, nothing changes under fileName. Throws Failure 75 when the
// file cannot be written.
WorkOutcome exportPagesToPdf(const PagedDocument &document, const QString &fileName, const QPageLayout &pageLayout,
                             const WorkProgress &progress = {});

// Prints on a printer already set up (by QPrintDialog): its paper, and its
// page range when one was chosen; the printer is put on full page, so that
// the document's margins count from the paper's edge. progress is told
// after each page; cancelled, the print job is aborted. Throws Failure 482
// when the printer cannot be used.
WorkOutcome printPages(const PagedDocument &document, QPrinter &printer, const WorkProgress &progress = {});

// The report's pages laid out on paper of that height (twips).
PagedDocument reportDocument(const ReportRenderer &report, int paperHeight);

// The report through exportPagesToPdf, on the given paper (margins none: the
// layout keeps its own).
WorkOutcome exportReportToPdf(const ReportRenderer &report, const QString &fileName,
                              const QPageLayout &pageLayout = defaultReportPageLayout(),
                              const WorkProgress &progress = {});

// The report through printPages, laid out on the printer's paper.
WorkOutcome printReport(const ReportRenderer &report, QPrinter &printer, const WorkProgress &progress = {});
