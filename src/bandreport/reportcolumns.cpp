/*
 * Derives the columns and the total from the report's layout, so that both follow the printed
 * page. Columns come from the detail text boxes, the total from the footer's sum control.
 */
#include "bandreport/reportcolumns.h"

#include "bandreport/reportformat.h"

#include <algorithm>

std::vector<ReportColumn> reportColumns(const ReportLayout &layout)
{
    const QStringView detail = layout.section(SectionKind::Detail).name;
    const QStringView pageHeader = layout.section(SectionKind::PageHeader).name;
    std::vector<const ReportControl *> boxes;
    for (const ReportControl &control : layout.controls) {
        if (control.section == detail && control.kind == ControlKind::TextBox)
            boxes.push_back(&control);
    }
    // Stable, so boxes with the same left edge keep the layout's order.
    std::ranges::stable_sort(boxes, {}, &ReportControl::left);
    std::vector<ReportColumn> columns;
    for (const ReportControl *box : boxes) {
        QStringView title;
        for (const ReportControl &control : layout.controls) {
            // The left edges must be equal to the twip; if several labels match, the last one
            // gives the title.
            if (control.section == pageHeader && control.kind == ControlKind::Label && control.left == box->left)
                title = control.shows;
        }
        columns.push_back({title, box->shows, box->format});
    }
    return columns;
}

Amount reportTotal(const ReportLayout &layout, const RowSet &rows)
{
    const QStringView footer = layout.section(SectionKind::ReportFooter).name;
    for (const ReportControl &control : layout.controls) {
        // The first sum in the footer decides; a layout without one gives a default Amount.
        if (control.section == footer && control.kind == ControlKind::Sum)
            return sumReportColumn(rows, rows.columnIndex(control.shows));
    }
    return Amount();
}
