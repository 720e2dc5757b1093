// ReportPagination of the daily income report for any page height from the
// shortest page that holds the first page's headers and a later page's line
// or total, up to a 100,000-twip roll, and any day of up to 40,000 bills:
// every row is placed exactly once and in order, no band reaches past the
// page footer or the paper, the total follows the last row, and no band goes
// to a later page while it fits on the page before.
#include "bandreport/reportlayout.h"
#include "bandreport/reportpagination.h"
#include "dailyreport/laporanlayout.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int TallestPage = 100000;  // twips
constexpr std::size_t MostRows = 40000;

struct Case
{
    int pageHeight;
    std::size_t rows;
    int pageIndex;
};

[[noreturn]] void fail(const Case &c, const char *rule)
{
    std::fprintf(stderr, "page height %d, %zu rows, page %d: %s\n", c.pageHeight, c.rows, c.pageIndex, rule);
    std::abort();
}

void require(bool holds, const Case &c, const char *rule)
{
    if (!holds)
        fail(c, rule);
}

int height(const ReportLayout &layout, SectionKind kind)
{
    return layout.section(kind).height;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const ReportLayout &layout = laporanDataReportLayout();
    const int margins = layout.settings.topMargin + layout.settings.bottomMargin;
    const int pageHeader = height(layout, SectionKind::PageHeader);
    const int pageFooter = height(layout, SectionKind::PageFooter);
    const int detail = height(layout, SectionKind::Detail);
    const int reportFooter = height(layout, SectionKind::ReportFooter);
    const int shortestPage = std::max(margins + height(layout, SectionKind::ReportHeader) + pageHeader + pageFooter,
                                      margins + pageHeader + std::max(detail, reportFooter) + pageFooter);

    FuzzedDataProvider input(data, size);
    Case c{input.ConsumeIntegralInRange(shortestPage, TallestPage),
           input.ConsumeIntegralInRange<std::size_t>(0, MostRows), -1};
    const ReportPagination pagination(layout, c.pageHeight, c.rows);
    const int pageFooterTop = pagination.pageFooterTop();
    require(pagination.pageCount() >= 1, c, "no page");
    require(pageFooterTop + pageFooter <= c.pageHeight - layout.settings.bottomMargin, c,
            "page footer past the bottom margin");

    std::size_t next = 0;
    for (c.pageIndex = 0; c.pageIndex < pagination.pageCount(); ++c.pageIndex) {
        const ReportPage page = pagination.page(c.pageIndex);
        const bool last = c.pageIndex == pagination.pageCount() - 1;
        require(page.reportHeader == (c.pageIndex == 0), c, "report header not on the first page alone");
        require(page.reportFooter == last, c, "total not on the last page alone");
        require(page.firstRow == next, c, "rows skipped, repeated or out of order");
        next += page.rowCount;
        require(next <= c.rows, c, "more rows placed than the day has");

        require(pagination.pageHeaderTop(page) >= layout.settings.topMargin, c, "page header above the top margin");
        const int linesEnd = pagination.detailTop(page, page.rowCount);
        require(linesEnd <= pageFooterTop, c, "detail lines run into the page footer");
        if (last) {
            require(next == c.rows, c, "rows left after the last page");
            require(pagination.reportFooterTop(page) == linesEnd, c, "total not right after the last row");
            require(linesEnd + reportFooter <= pageFooterTop, c, "total runs into the page footer");
        } else if (next < c.rows) {
            require(linesEnd + detail > pageFooterTop, c, "a line that fits went to the next page");
        } else {
            require(linesEnd + reportFooter > pageFooterTop, c, "a total that fits went to a page of its own");
        }
    }
    return 0;
}
