/*
 * Splits a report into pages with integer arithmetic. The constructor fixes how many lines the
 * first and the later pages hold, the page count and where the report footer goes; page() then
 * derives any page from these without walking the ones before it. The band positions stack
 * downwards from the top margin, using the ReportPage that page() returned.
 */
#include "bandreport/reportpagination.h"

#include <algorithm>

ReportPagination::ReportPagination(const ReportLayout &layout, int pageHeight, std::size_t rowCount,
                                   bool moreRowsFollow)
    : m_top(layout.settings.topMargin)
    , m_reportHeaderHeight(layout.section(SectionKind::ReportHeader).height)
    , m_pageHeaderHeight(layout.section(SectionKind::PageHeader).height)
    , m_detailHeight(std::max(1, layout.section(SectionKind::Detail).height))
    , m_rowCount(rowCount)
{
    m_pageFooterTop = pageHeight - layout.settings.bottomMargin - layout.section(SectionKind::PageFooter).height;
    const int reportFooterHeight = layout.section(SectionKind::ReportFooter).height;

    const int firstBody = m_pageFooterTop - m_top - m_reportHeaderHeight - m_pageHeaderHeight;
    const int otherBody = m_pageFooterTop - m_top - m_pageHeaderHeight;
    // m_detailHeight is at least 1, so these divisions are defined. The first page may hold no
    // line when its headers take the room; a later page holds at least one, which also keeps the
    // divisor below from being zero.
    m_firstPageRows = std::size_t(std::max(0, firstBody) / m_detailHeight);
    m_otherPageRows = std::size_t(std::max(1, otherBody / m_detailHeight));

    // Where the last detail line ends, and how much room its page had.
    std::size_t lastPageRows = rowCount;
    int lastBody = firstBody;
    if (rowCount > m_firstPageRows) {
        const std::size_t later = rowCount - m_firstPageRows;
        // Rounds up. With 20 lines on the first page, 25 on later ones and 80 rows, 60 rows are
        // left for (60 + 24) / 25 = 3 pages, the last of which holds 60 - 50 = 10.
        const std::size_t laterPages = (later + m_otherPageRows - 1) / m_otherPageRows;
        m_pageCount += int(laterPages);
        lastPageRows = later - (laterPages - 1) * m_otherPageRows;
        lastBody = otherBody;
    }
    m_withFooter = !moreRowsFollow;
    // With lines of 300 twips and a body of 7500, ten lines leave 4500: a footer up to that height
    // stays, a taller one gets another page.
    m_footerOnOwnPage = m_withFooter && lastBody - int(lastPageRows) * m_detailHeight < reportFooterHeight;
    if (m_footerOnOwnPage)
        ++m_pageCount;
}

ReportPage ReportPagination::page(int index) const
{
    ReportPage page;
    page.reportHeader = index == 0;
    page.reportFooter = m_withFooter && index == m_pageCount - 1;
    if (m_footerOnOwnPage && page.reportFooter && index > 0) {
        page.firstRow = m_rowCount;
        return page;
    }
    page.firstRow = index == 0 ? 0 : m_firstPageRows + std::size_t(index - 1) * m_otherPageRows;
    const std::size_t capacity = index == 0 ? m_firstPageRows : m_otherPageRows;
    // The inner min keeps the unsigned subtraction from wrapping round when firstRow lies past the
    // last row.
    page.rowCount = std::min(capacity, m_rowCount - std::min(m_rowCount, page.firstRow));
    return page;
}

int ReportPagination::pageHeaderTop(const ReportPage &page) const
{
    return m_top + (page.reportHeader ? m_reportHeaderHeight : 0);
}

int ReportPagination::detailTop(const ReportPage &page, std::size_t lineOnPage) const
{
    return pageHeaderTop(page) + m_pageHeaderHeight + int(lineOnPage) * m_detailHeight;
}

int ReportPagination::reportFooterTop(const ReportPage &page) const
{
    // The line after the last one; on a page with the footer alone this is directly below the page
    // header.
    return detailTop(page, page.rowCount);
}
