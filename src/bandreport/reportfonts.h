#pragma once

#include "bandreport/reportlayout.h"

#include <QFont>
#include <QFontMetricsF>

#include <vector>

// A font of the hotel's pages (HotelPage's family, or its stand-in) sized in
// twips, for a page drawn in twips without a banded layout: the month's
// pages, a receipt.
QFont hotelPageFont(double points, bool bold = false);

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
