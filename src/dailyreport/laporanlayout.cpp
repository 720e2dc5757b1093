/*
 * Describes the daily income report as constant tables and hands it out as one layout whose title
 * can change. The base layout is a compile-time constant; the first request copies it into a
 * static object and puts the hotel's title there. Title text and layout are two statics that
 * belong together, because the layout refers to text the other one holds. Callers get a reference
 * to the same object for the whole run, so a hotel name set later shows through it, and the setter
 * has to run before other threads read the layout.
 */
#include "dailyreport/laporanlayout.h"

#include "entry/hotelname.h"

#include <array>

namespace {

constexpr ReportFont ReportFontRegular = HotelPage::Regular;
constexpr ReportFont ReportFontBold = HotelPage::Bold;
constexpr ReportFont ReportFontBoldItalic = HotelPage::BoldItalic;
constexpr ReportFont TitleFont = HotelPage::Title;

using enum SectionKind;
using enum ControlKind;
using enum ControlAlignment;
using enum ValueFormat;
using enum TextOverflow;

// Heights are in twips, 1440 to the inch: a row of 300 takes about 5.3 mm. The names tie the
// controls to their bands, since a control gives its section by the same string, so a renamed band
// needs its controls renamed too.
constexpr std::array<ReportSection, 5> Sections{{
    {u"HeaderSection", ReportHeader, 1365},
    {u"Section2", PageHeader, 675},
    {u"Section1", Detail, 300},
    {u"Section3", PageFooter, 330},
    {u"Section5", ReportFooter, 885},
}};

// The date heading replaces TanggalLabel's caption at every opening and is
// usually wider than its box, so it runs on to the report's right edge.
constexpr std::array<ReportControl, 19> Controls{{
    // name           section            kind     left  top  width height shows               align  font format
    // overflow
    {u"TitleLabel", u"HeaderSection", Label, 1134, 0, 6225, 570, u"%i", Left, TitleFont, None, Cut},
    {u"TanggalLabel", u"HeaderSection", Label, 2421, 567, 2114, 240, u"Tanggal", Left, ReportFontRegular, None,
     RunToReportEdge},
    {u"Label3", u"Section2", Label, 567, 0, 1305, 240, u"No. KTP", Left, ReportFontBold, None, Cut},
    {u"Label4", u"Section2", Label, 1701, 0, 1305, 240, u"Nama Tamu", Left, ReportFontBold, None, Cut},
    {u"Label5", u"Section2", Label, 2835, 0, 1290, 240, u"Kamar", Left, ReportFontBold, None, Cut},
    {u"Label6", u"Section2", Label, 3969, 0, 1305, 240, u"Tarif", Right, ReportFontBold, None, Cut},
    {u"Label7", u"Section2", Label, 5102, 0, 1290, 240, u"Lama Inap", Right, ReportFontBold, None, Cut},
    {u"Label8", u"Section2", Label, 6236, 0, 1701, 240, u"Tagihan", Right, ReportFontBold, None, Cut},
    {u"Label1", u"Section2", Label, 0, 0, 567, 240, u"No", Left, ReportFontBold, None, Cut},
    {u"Line1", u"Section2", Line, 0, 567, 7935, 0, u"", Left, ReportFontRegular, None, Cut},
    {u"txtnoktp", u"Section1", TextBox, 567, 0, 1440, 240, u"noktp", Left, ReportFontRegular, None, Cut},
    {u"txtnamatamu", u"Section1", TextBox, 1701, 0, 1440, 240, u"namatamu", Left, ReportFontRegular, None, Cut},
    {u"txtkamar", u"Section1", TextBox, 2835, 0, 1440, 240, u"kamar", Left, ReportFontRegular, None, Cut},
    {u"txttarif", u"Section1", TextBox, 3969, 0, 1440, 240, u"tarif", Right, ReportFontRegular, Amount, Cut},
    {u"txtlamainap", u"Section1", TextBox, 5102, 0, 1440, 240, u"lamainap", Right, ReportFontRegular, WholeNumber, Cut},
    {u"txttagihan", u"Section1", TextBox, 6236, 0, 1701, 240, u"tagihan", Right, ReportFontRegular, Amount, Cut},
    {u"txtno", u"Section1", TextBox, 0, 0, 567, 240, u"no", Left, ReportFontRegular, None, Cut},
    {u"Function1", u"Section5", Sum, 6803, 0, 1134, 570, u"tagihan", Right, ReportFontBold, Amount, Cut},
    {u"Label2", u"Section5", Label, 4535, 0, 2265, 570, u"Total Pendapatan", Right, ReportFontBoldItalic, None, Cut},
}};

constexpr ReportLayout BaseLayout{
    HotelPage::settings(u"LaporanDataReport", u"Laporan Pendapatan Harian", u"Laporan Pendapatan Hotel SERANTI", 5700),
    Sections,
    Controls,
};

// The title as the hotel's own name makes it; it lives for the whole run.
QString &reportTitle()
{
    // The layout's title can only refer to text, as a constant layout can't own a QString; this
    // static keeps that text alive.
    static QString title = QStringLiteral("Laporan Pendapatan ") + DefaultHotelName.toString();
    return title;
}

ReportLayout &layoutWithTitle()
{
    static ReportLayout layout = [] {
        ReportLayout withTitle = BaseLayout;
        withTitle.settings.title = reportTitle();
        return withTitle;
    }();
    return layout;
}

}  // namespace

const ReportLayout &laporanDataReportLayout()
{
    return layoutWithTitle();
}

void setReportHotelName(const QString &hotelName)
{
    reportTitle() = QStringLiteral("Laporan Pendapatan ") + hotelName;
    // Needed after the assignment above, which may give the string a new buffer: the old title
    // would then refer to freed text. With "Hotel Melati" both now read "Laporan Pendapatan Hotel
    // Melati".
    layoutWithTitle().settings.title = reportTitle();
}
