#pragma once

#include "bandreport/pageddocument.h"
#include "bandreport/reportfonts.h"
#include "bandreport/reportlayout.h"
#include "bandreport/reportpagination.h"
#include "db/rowset.h"

#include <QString>
#include <QStringView>

#include <vector>

class QPainter;
class QPrinter;

// One report ready to draw: the layout's controls bound to the rows' columns
// by field name, every formatted field and the sum formatted once. Drawing
// never fails; every failure comes from the constructor or setCaption.
//
// A copy shares the rows and formatted texts (implicitly shared, read only)
// and has fonts of its own, so that the copy may draw in another thread.
class ReportRenderer
{
public:
    // Whether the rows are the report's all, or its first while the rest is
    // still being read: then the pages are those the rows fill, and there is
    // no report footer and no sum (see ReportPagination).
    enum class Rows { All, First };

    // Keeps the layout by reference (it lives for the whole run) and the
    // rows by value. A field the rows lack shows empty. Throws Failure: 13
    // for a formatted field that is not a number, 6 when the sum overflows.
    ReportRenderer(const ReportLayout &layout, RowSet rows, Rows which = Rows::All);

    // Replaces the design-time caption of a label found by section and
    // control name, e.g. ("HeaderSection", "TanggalLabel"). Throws Failure 9
    // when there is no such label.
    void setCaption(QStringView sectionName, QStringView controlName, const QString &caption);

    const ReportLayout &layout() const { return m_layout; }
    const RowSet &rows() const { return m_rows; }
    std::size_t rowCount() const { return m_rows.rowCount(); }
    bool hasAllRows() const { return m_which == Rows::All; }
    ReportPagination paginate(int paperHeight) const
    {
        return ReportPagination(m_layout, paperHeight, m_rows.rowCount(), !hasAllRows());
    }

    // Draws one page. The painter's coordinates must be twips from the
    // paper's top left corner (see useTwips); the paper itself is not painted.
    void drawPage(QPainter &painter, const ReportPagination &pagination, int pageIndex) const;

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
    Rows m_which;
    ReportFonts m_fonts;
    Band m_reportHeader;
    Band m_pageHeader;
    Band m_detail;
    Band m_pageFooter;
    Band m_reportFooter;
};

// The report's pages laid out on paper of that height (twips).
PagedDocument reportDocument(const ReportRenderer &report, int paperHeight);

// The report through exportPagesToPdf, on the given paper (margins none: the
// layout keeps its own).
WorkOutcome exportReportToPdf(const ReportRenderer &report, const QString &fileName,
                              const QPageLayout &pageLayout = defaultReportPageLayout(),
                              const WorkProgress &progress = {});

// The report through printPages, laid out on the printer's paper.
WorkOutcome printReport(const ReportRenderer &report, QPrinter &printer, const WorkProgress &progress = {});
