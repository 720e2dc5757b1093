#include "report/reportformat.h"

#include "db/failure.h"
#include "db/rowset.h"

#include <cstdint>

namespace {

// The amount as a whole number, rounded half away from zero, with its sign
// kept apart so that the extremes of the range (whose rounded value is not an
// Amount any more) still format exactly.
struct WholeUnits
{
    bool negative;
    std::uint64_t magnitude;
};

WholeUnits roundToWholeUnits(Amount amount)
{
    const std::int64_t count = amount.tenThousandths();
    const bool negative = count < 0;
    // Two's complement: the magnitude of the most negative count fits in 64 unsigned bits.
    const std::uint64_t absolute = negative ? std::uint64_t(0) - std::uint64_t(count) : std::uint64_t(count);
    const std::uint64_t scale = Amount::Scale;
    std::uint64_t units = absolute / scale;
    if (absolute % scale >= scale / 2)
        ++units;
    return {negative && units != 0, units};
}

QString groupedDigits(std::uint64_t value)
{
    const QString digits = QString::number(value);
    QString grouped;
    grouped.reserve(digits.size() + digits.size() / 3);
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += QLatin1Char('.');
        grouped += digits.at(i);
    }
    return grouped;
}

}  // namespace

QString formatReportAmount(Amount amount)
{
    const WholeUnits units = roundToWholeUnits(amount);
    return (units.negative ? QStringLiteral("-Rp") : QStringLiteral("Rp")) + groupedDigits(units.magnitude);
}

QString formatReportField(const DbValue &value, ValueFormat format)
{
    if (value.isNull())
        return {};
    switch (format) {
    case ValueFormat::None:
        return *value.text;
    case ValueFormat::Amount:
        return formatReportAmount(Amount::fromDecimalText(*value.text));
    case ValueFormat::WholeNumber: {
        const WholeUnits units = roundToWholeUnits(Amount::fromDecimalText(*value.text));
        return (units.negative ? QStringLiteral("-") : QString()) + QString::number(units.magnitude);
    }
    }
    return {};
}

Amount sumReportColumn(const RowSet &rows, int column)
{
    Amount sum;
    if (column < 0)
        return sum;
    for (std::size_t row = 0; row < rows.rowCount(); ++row) {
        const DbValue value = rows.value(row, column);
        if (!value.isNull())
            sum += Amount::fromDecimalText(*value.text);
    }
    return sum;
}

QString reportDateHeading(QDate date, const QLocale &locale)
{
    return QStringLiteral("Tanggal : ") + locale.toString(date, QLocale::LongFormat);
}
