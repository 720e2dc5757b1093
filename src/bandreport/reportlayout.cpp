/*
 * Finds a section by kind, or a control by section and name, with linear searches; results point
 * into the layout's tables, which must outlive them.
 */
#include "bandreport/reportlayout.h"

#include <algorithm>

const ReportSection &ReportLayout::section(SectionKind kind) const
{
    return *std::ranges::find(sections, kind, &ReportSection::kind);
}

const ReportControl *ReportLayout::control(QStringView sectionName, QStringView controlName) const
{
    const auto found = std::ranges::find_if(controls, [&](const ReportControl &control) {
        return control.section == sectionName && control.name == controlName;
    });
    return found == controls.end() ? nullptr : &*found;
}
