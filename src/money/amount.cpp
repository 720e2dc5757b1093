#include "money/amount.h"

#include "failure/failure.h"

#include <limits>

namespace {

__extension__ using Int128 = __int128;

constexpr int DecimalPlaces = 4;
// The magnitude of the most negative count, one more than the largest count.
constexpr Int128 MostNegativeMagnitude = Int128(std::numeric_limits<std::int64_t>::max()) + 1;

std::int64_t checked(Int128 count)
{
    if (count > std::numeric_limits<std::int64_t>::max() || count < std::numeric_limits<std::int64_t>::min())
        throw Failure::overflow();
    return static_cast<std::int64_t>(count);
}

std::int64_t powerOfTen(int exponent)
{
    std::int64_t power = 1;
    while (exponent-- > 0)
        power *= 10;
    return power;
}

// count / divisor rounded half away from zero; divisor > 0. The one place
// where the program rounds.
Int128 dividedRounded(Int128 count, Int128 divisor)
{
    Int128 quotient = count / divisor;
    const Int128 remainder = count % divisor;  // carries the sign of count
    if (remainder * 2 >= divisor)
        ++quotient;
    else if (remainder * 2 <= -divisor)
        --quotient;
    return quotient;
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

}  // namespace

Amount Amount::fromUnits(std::int64_t units)
{
    return Amount(checked(Int128(units) * Scale));
}

Amount Amount::fromDecimalText(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].isSpace())
        ++begin;
    while (end > begin && text[end - 1].isSpace())
        --end;

    bool negative = false;
    if (begin < end && (text[begin] == u'-' || text[begin] == u'+')) {
        negative = text[begin] == u'-';
        ++begin;
    }

    // The syntax is checked to the end before any value, so that a long text
    // with a stray letter is a mismatch rather than an overflow.
    Int128 magnitude = 0;  // in ten-thousandths, capped just above the range
    bool roundUp = false;
    int digitCount = 0;
    int fractionDigits = -1;  // -1 until the '.' is seen
    for (qsizetype i = begin; i < end; ++i) {
        const QChar c = text[i];
        if (c == u'.' && fractionDigits < 0) {
            fractionDigits = 0;
            continue;
        }
        if (!isAsciiDigit(c))
            throw Failure::typeMismatch();
        ++digitCount;
        const int digit = c.unicode() - u'0';
        if (fractionDigits < 0) {
            magnitude = magnitude * 10 + Int128(digit) * Scale;
            if (magnitude > MostNegativeMagnitude)
                magnitude = MostNegativeMagnitude + 1;
        } else if (++fractionDigits <= DecimalPlaces) {
            magnitude += Int128(digit) * powerOfTen(DecimalPlaces - fractionDigits);
        } else if (fractionDigits == DecimalPlaces + 1) {
            roundUp = digit >= 5;
        }
    }
    if (digitCount == 0)
        throw Failure::typeMismatch();
    if (roundUp)
        ++magnitude;
    return Amount(checked(negative ? -magnitude : magnitude));
}

QString Amount::toDecimalText() const
{
    // The magnitude as unsigned, so that the most negative count has one too.
    const std::uint64_t magnitude = m_count < 0 ? 0 - static_cast<std::uint64_t>(m_count)
                                                : static_cast<std::uint64_t>(m_count);
    return QStringLiteral("%1%2.%3")
        .arg(m_count < 0 ? QStringLiteral("-") : QString())
        .arg(magnitude / Scale)
        .arg(magnitude % Scale, DecimalPlaces, 10, QLatin1Char('0'));
}

Amount::Rounded Amount::rounded(int decimals) const
{
    Q_ASSERT(decimals >= 0 && decimals <= DecimalPlaces);
    const Int128 units = dividedRounded(m_count, powerOfTen(DecimalPlaces - decimals));
    // At most 2^63 in magnitude: it fits in 64 unsigned bits.
    return {units < 0, static_cast<std::uint64_t>(units < 0 ? -units : units)};
}

Amount Amount::roundedTo(int decimals) const
{
    const Rounded units = rounded(decimals);
    const Int128 count = Int128(units.magnitude) * powerOfTen(DecimalPlaces - decimals);
    return Amount(checked(units.negative ? -count : count));
}

Amount Amount::operator+(Amount other) const
{
    std::int64_t sum;
    if (__builtin_add_overflow(m_count, other.m_count, &sum))
        throw Failure::overflow();
    return Amount(sum);
}

Amount Amount::operator-(Amount other) const
{
    std::int64_t difference;
    if (__builtin_sub_overflow(m_count, other.m_count, &difference))
        throw Failure::overflow();
    return Amount(difference);
}

Amount Amount::operator-() const
{
    return Amount(0) - *this;
}

Amount Amount::operator*(Amount other) const
{
    // Both counts are below 2^63 in magnitude, so the product fits in 127 bits.
    return Amount(checked(dividedRounded(Int128(m_count) * other.m_count, Scale)));
}

Amount Amount::dividedBy(std::int64_t count) const
{
    Q_ASSERT(count > 0);
    return Amount(checked(dividedRounded(m_count, count)));
}

Amount Amount::shareInUnits(std::int64_t numerator, std::int64_t denominator) const
{
    Q_ASSERT(denominator > 0);
    // Both below 2^63 in magnitude: the product fits in 127 bits, and the
    // whole units it gives, times Scale again, in fewer.
    const Int128 units = dividedRounded(Int128(m_count) * numerator, Int128(denominator) * Scale);
    return Amount(checked(units * Scale));
}

Amount::Division Amount::dividedWithRemainder(std::int64_t count) const
{
    Q_ASSERT(count > 0);
    return {Amount(m_count / count), Amount(m_count % count)};
}

std::int64_t roundedProportion(std::int64_t numerator, std::int64_t denominator, std::int64_t scale)
{
    Q_ASSERT(denominator > 0 && scale > 0);
    return checked(dividedRounded(Int128(numerator) * scale, denominator));
}
