#pragma once

#include "bandreport/reportlayout.h"

#include <cstddef>

// Which bands stand on one page. The page header and the page footer stand on
// every page, so they are not listed.
struct ReportPage
{
    bool reportHeader = false;  // the first page only
    std::size_t firstRow = 0;   // index of the first detail line
    std::size_t rowCount = 0;   // detail lines on this page, possibly none
    bool reportFooter = false;  // the last page only

    bool operator==(const ReportPage &) const = default;
};

// How a report of rowCount rows falls onto pages of one height, worked out by
// arithmetic alone, so that the number of pages and any one page are known at
// once, whatever the number of rows.
//
// Rules: inside the layout's top and bottom margins, the report header opens
// the first page; the page header opens every page; the page footer closes
// every page at the foot of the printable area; detail lines follow one per
// row in order and are never split; the report footer follows the last line
// whole, on the last line's page when it fits above the page footer, else on
// a page of its own after the page header. A page too short for a single
// detail line still takes one, so that the report always ends.
//
// While a report's rows are still being read (moreRowsFollow), its pages are
// those its rows so far fill, the last one perhaps in part, and no page has
// the report footer; each page stands as it will stand once all are read.
class ReportPagination
{
public:
    ReportPagination(const ReportLayout &layout, int pageHeight, std::size_t rowCount, bool moreRowsFollow = false);

    int pageCount() const { return m_pageCount; }
    ReportPage page(int index) const;  // index from 0 to pageCount() - 1

    // Twips from the page's top edge where each band of a page begins.
    int reportHeaderTop() const { return m_top; }
    int pageHeaderTop(const ReportPage &page) const;
    int detailTop(const ReportPage &page, std::size_t lineOnPage) const;
    int reportFooterTop(const ReportPage &page) const;
    int pageFooterTop() const { return m_pageFooterTop; }

private:
    int m_top = 0;
    int m_pageFooterTop = 0;
    int m_reportHeaderHeight = 0;
    int m_pageHeaderHeight = 0;
    int m_detailHeight = 0;
    std::size_t m_rowCount = 0;
    std::size_t m_firstPageRows = 0;  // detail lines that fit on the first page
    std::size_t m_otherPageRows = 0;  // and on every later page
    bool m_footerOnOwnPage = false;
    bool m_withFooter = true;
    int m_pageCount = 1;
};
