/*
 * Turns the nanosecond times gathered in Samples into readable figures and lays these out as an
 * aligned Markdown table. ratioRow takes the medians of two Samples and formats them into the text
 * cells of a BenchRow; markdownTable then pads the finished cells, so units and decimals are
 * settled before a row reaches it. Nothing here keeps state between calls.
 */
#include "benchtable.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

// Works on its own copy, so the caller's samples stay in the order they were run.
std::vector<qint64> sorted(std::vector<qint64> values)
{
    std::ranges::sort(values);
    return values;
}

}  // namespace

// An even count gives the mean of the two middle values: 10, 20, 30 and 50 give 25. No samples
// give 0.
double Samples::median() const
{
    if (m_values.empty())
        return 0;
    const std::vector<qint64> values = sorted(m_values);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? double(values[middle]) : (double(values[middle - 1]) + double(values[middle])) / 2;
}

// The rank is 0.99 of the count, rounded up: 150 values give 148.5, so the 149th smallest at index
// 148; 50 values give rank 50, the slowest run.
double Samples::p99() const
{
    if (m_values.empty())
        return 0;
    const std::vector<qint64> values = sorted(m_values);
    const auto rank = std::size_t(std::ceil(0.99 * double(values.size())));
    return double(values[std::max<std::size_t>(rank, 1) - 1]);
}

QString formatDuration(double nanoseconds)
{
    if (nanoseconds < 1e3)
        return QStringLiteral("%1 ns").arg(nanoseconds, 0, 'f', 0);
    if (nanoseconds < 1e6)
        return QStringLiteral("%1 µs").arg(nanoseconds / 1e3, 0, 'f', nanoseconds < 1e4 ? 2 : 1);
    if (nanoseconds < 1e9)
        return QStringLiteral("%1 ms").arg(nanoseconds / 1e6, 0, 'f', nanoseconds < 1e7 ? 2 : 1);
    return QStringLiteral("%1 s").arg(nanoseconds / 1e9, 0, 'f', 2);
}

QString formatCount(qint64 count)
{
    return QLocale(QLocale::English).toString(count);
}

QString markdownTable(const std::vector<BenchRow> &rows)
{
    const QStringList header{
        QStringLiteral("Measurement"), QStringLiteral("Bills"),  QStringLiteral("Runs"),
        QStringLiteral("Median"),      QStringLiteral("p99"),    QStringLiteral("Compared with (median)"),
        QStringLiteral("Ratio"),       QStringLiteral("Target"), QStringLiteral("Met")};
    std::vector<QStringList> cells{header};
    for (const BenchRow &row : rows) {
        // The order must be that of the header; an absent ratio or verdict becomes an empty cell.
        cells.push_back({row.measurement, row.bills, row.runs, row.median, row.p99, row.baseline,
                         row.ratio ? QStringLiteral("%1x").arg(*row.ratio, 0, 'f', 2) : QString(), row.target,
                         row.met ? (*row.met ? QStringLiteral("yes") : QStringLiteral("**no**")) : QString()});
    }
    // Three is the least width, so that the rule under the header has at least three dashes in a
    // column.
    std::vector<qsizetype> widths(header.size(), 3);
    for (const QStringList &line : cells) {
        for (qsizetype column = 0; column < line.size(); ++column)
            widths[std::size_t(column)] = std::max(widths[std::size_t(column)], line[column].size());
    }
    const auto format = [&](const QStringList &line) {
        QString text = QStringLiteral("|");
        for (qsizetype column = 0; column < line.size(); ++column)
            text += u' ' + line[column].leftJustified(widths[std::size_t(column)]) + QStringLiteral(" |");
        return text + u'\n';
    };
    QString table = format(cells.front());
    QStringList rule;
    for (const qsizetype width : widths)
        rule << QString(width, u'-');
    table += format(rule);
    for (std::size_t line = 1; line < cells.size(); ++line)
        table += format(cells[line]);
    return table;
}

BenchRow ratioRow(const QString &what, const QString &bills, const Samples &measured, const QString &baselineName,
                  const Samples &baseline, double target, std::optional<double> pairedRatio)
{
    // A paired ratio replaces the quotient of the two medians shown, so the Ratio cell need not
    // equal one divided by the other. With medians of 210 and 200 and a target of 1.1, the
    // quotient 1.05 is met.
    const double ratio = pairedRatio.value_or(measured.median() / baseline.median());
    return {what,
            bills,
            QString::number(measured.count()),
            formatDuration(measured.median()),
            formatDuration(measured.p99()),
            QStringLiteral("%1 %2").arg(baselineName, formatDuration(baseline.median())),
            ratio,
            target > 0 ? QStringLiteral("<= %1x").arg(target) : QString(),
            target > 0 ? std::optional<bool>(ratio <= target) : std::nullopt};
}
