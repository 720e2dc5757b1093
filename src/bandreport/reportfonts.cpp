#include "bandreport/reportfonts.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

constexpr int TwipsPerPoint = 20;

QFont makeFont(const ReportSettings &settings, const ReportFont &font)
{
    QFont made;
    // Asking for the layout's family first and naming its stand-in lets
    // fontconfig or the font database pick Liberation Sans where Arial is
    // missing, with the same metrics.
    made.setFamilies({settings.fontFamily.toString(), settings.fallbackFamily.toString()});
    made.setStyleHint(QFont::SansSerif);
    // Sizes in twips, so that the painter's twips-to-device scale sizes the
    // text like every box; 8.25 and 14.25 points are whole twips.
    made.setPixelSize(int(std::lround(font.pointSize * TwipsPerPoint)));
    made.setBold(font.bold);
    made.setItalic(font.italic);
    made.setKerning(false);
    made.setHintingPreference(QFont::PreferNoHinting);
    return made;
}

}  // namespace

QFont hotelPageFont(double points, bool bold)
{
    QFont font(HotelPage::FontFamily.toString());
    font.setFamilies({HotelPage::FontFamily.toString(), HotelPage::FallbackFamily.toString()});
    font.setPixelSize(int(points * TwipsPerPoint));
    font.setBold(bold);
    return font;
}

namespace {

bool sameFont(const ReportFont &a, const ReportFont &b)
{
    return a.pointSize == b.pointSize && a.bold == b.bold && a.italic == b.italic;
}

// Measuring a text shapes it, which costs about as much as drawing it. With
// kerning off, a text of printable ASCII characters is exactly as wide as the
// sum of its characters' advances, unless the font joins some of them into a
// ligature; the pairs fonts join or kern are probed to tell.
std::vector<qreal> asciiAdvances(const QFontMetricsF &metrics)
{
    std::vector<qreal> advances;
    for (char16_t code = u' '; code <= u'~'; ++code)
        advances.push_back(metrics.horizontalAdvance(QChar(code)));
    for (const QString &probe :
         {QStringLiteral("fi"), QStringLiteral("fl"), QStringLiteral("ff"), QStringLiteral("ffi"),
          QStringLiteral("ffl"), QStringLiteral("AV"), QStringLiteral("To"), QStringLiteral("Wa"), QStringLiteral("LT"),
          QStringLiteral("Yo"), QStringLiteral("r.")}) {
        qreal sum = 0;
        for (const QChar character : probe)
            sum += advances[std::size_t(character.unicode() - u' ')];
        if (metrics.horizontalAdvance(probe) != sum)
            return {};
    }
    return advances;
}

}  // namespace

ReportFonts::ReportFonts(const ReportFonts &other) : m_settings(other.m_settings)
{
    for (const ReportFont &font : other.m_keys)
        indexOf(font);
}

int ReportFonts::indexOf(const ReportFont &font)
{
    const auto known = std::ranges::find_if(m_keys, [&](const ReportFont &key) { return sameFont(key, font); });
    if (known != m_keys.end())
        return int(known - m_keys.begin());
    m_keys.push_back(font);
    m_fonts.push_back(makeFont(*m_settings, font));
    m_metrics.emplace_back(m_fonts.back());
    m_asciiAdvances.push_back(::asciiAdvances(m_metrics.back()));
    return int(m_keys.size()) - 1;
}
