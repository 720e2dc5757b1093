/*
 * Turns stored decimal text into the strings a report shows. A field passes through Amount for
 * rounding, then gets its sign, prefix and grouping here; a column's total adds up unrounded
 * Amounts and is rounded only once it is formatted.
 */
#include "bandreport/reportformat.h"

#include "db/rowset.h"

#include <cstdint>

namespace {

QString groupedDigits(std::uint64_t value)
{
    const QString digits = QString::number(value);
    QString grouped;
    grouped.reserve(digits.size() + digits.size() / 3);
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // A dot goes in where a multiple of three digits remains: in 1500000 that is at index 1
        // (six left) and index 4 (three left), giving 1.500.000. Index 0 is excluded, or 450000
        // would begin with a dot.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += QLatin1Char('.');
        grouped += digits.at(i);
    }
    return grouped;
}

}  // namespace

QString formatReportAmount(Amount amount)
{
    const Amount::Rounded units = amount.rounded(0);
    return (units.negative ? QStringLiteral("-Rp") : QStringLiteral("Rp")) + groupedDigits(units.magnitude);
}

QString formatReportField(const DbValue &value, ValueFormat format)
{
    if (value.isNull())
        return {};
    switch (format) {
    case ValueFormat::None: return *value.text;
    case ValueFormat::Amount: return formatReportAmount(Amount::fromDecimalText(*value.text));
    case ValueFormat::WholeNumber: {
        const Amount::Rounded units = Amount::fromDecimalText(*value.text).rounded(0);
        return (units.negative ? QStringLiteral("-") : QString()) + QString::number(units.magnitude);
    }
    }
    return {};
}

Amount sumReportColumn(const RowSet &rows, int column)
{
    Amount sum;
    // A negative index stands for a column the rows lack.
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
