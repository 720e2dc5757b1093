#pragma once

#include <QStringView>

#include <span>

// A banded report as data: its settings, its five bands and every control
// on them. Every position and size is in twips (1440 to the inch); a
// control's left and top count from its section's top left corner. Nothing
// here draws: the renderer and the pagination read these tables.

enum class SectionKind { ReportHeader, PageHeader, Detail, PageFooter, ReportFooter };
enum class ControlKind { Label, TextBox, Line, Sum };
enum class ControlAlignment { Left, Right };
enum class ValueFormat { None, Amount, WholeNumber };

// Where a text may stand: within its box (Cut), or, for a label with nothing
// to its right, on to the report's right edge (RunToReportEdge). Where boxes
// on one line overlap, a text also stops short of its neighbour's box, so
// that no two texts touch. A text wider than that is condensed, down to 70%,
// and what still does not fit ends in an ellipsis ("…") at the edge of its
// room (a right-aligned text begins with one), so that it never reads as
// another whole value; a formatted value (an amount, a whole number, a sum)
// is condensed as far as it takes and never shortened.
enum class TextOverflow { Cut, RunToReportEdge };

struct ReportFont
{
    double pointSize;
    bool bold;
    bool italic;
};

struct ReportSettings
{
    QStringView name;
    QStringView caption;     // the report window's caption
    QStringView title;       // what "%i" stands for in a caption
    int windowClientWidth;   // twips, the window's client area when first shown
    int windowClientHeight;  // twips
    int reportWidth;         // twips
    int leftMargin;          // twips, from the paper's edge
    int topMargin;
    int rightMargin;
    int bottomMargin;
    QStringView fontFamily;      // the family every control asks for
    QStringView fallbackFamily;  // what stands in for it when it is not installed
    ReportFont font;             // the report font
};

struct ReportSection
{
    QStringView name;
    SectionKind kind;
    int height;  // twips
};

struct ReportControl
{
    QStringView name;
    QStringView section;  // the name of the section it stands on
    ControlKind kind;
    int left;  // twips
    int top;
    int width;
    int height;  // 0 for a horizontal line
    // A label's caption ("%i" is the title), or the field a text box or a
    // sum reads; empty for a line.
    QStringView shows;
    ControlAlignment alignment;
    ReportFont font;
    ValueFormat format;
    TextOverflow overflow;
};

struct ReportLayout
{
    ReportSettings settings;
    std::span<const ReportSection> sections;  // top to bottom
    std::span<const ReportControl> controls;

    // The section of that kind; every layout has exactly one of each kind.
    const ReportSection &section(SectionKind kind) const;
    // The control of that name on that section, or nullptr.
    const ReportControl *control(QStringView sectionName, QStringView controlName) const;
};

// The page and the fonts of the hotel's reports, as the daily income report
// has them: 8505 twips of text between margins of an inch, Arial (Liberation
// Sans where it is not installed) at 8.25 points, the title at 14.25 bold.
// Every report the program prints starts from it, so that its pages look
// alike.
namespace HotelPage {

constexpr QStringView FontFamily = u"Arial";
constexpr QStringView FallbackFamily = u"Liberation Sans";  // where Arial is not installed, with its metrics
constexpr int TextWidth = 8505;                             // twips between the margins
constexpr int Margin = 1440;
constexpr int WindowClientWidth = 10725;  // the report window's, when first shown
constexpr ReportFont Regular{8.25, false, false};
constexpr ReportFont Bold{8.25, true, false};
constexpr ReportFont BoldItalic{8.25, true, true};
constexpr ReportFont Title{14.25, true, false};

// The settings of a report on this page.
constexpr ReportSettings settings(QStringView name, QStringView caption, QStringView title, int windowClientHeight)
{
    return {
        .name = name,
        .caption = caption,
        .title = title,
        .windowClientWidth = WindowClientWidth,
        .windowClientHeight = windowClientHeight,
        .reportWidth = TextWidth,
        .leftMargin = Margin,
        .topMargin = Margin,
        .rightMargin = Margin,
        .bottomMargin = Margin,
        .fontFamily = FontFamily,
        .fallbackFamily = FallbackFamily,
        .font = Regular,
    };
}

}  // namespace HotelPage
