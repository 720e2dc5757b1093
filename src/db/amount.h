#pragma once

#include <QString>
#include <QStringView>

#include <compare>
#include <cstdint>

// A money amount: a signed count of ten-thousandths in 64 bits, so four exact
// decimal places and a range of -922,337,203,685,477.5808 to
// 922,337,203,685,477.5807. Every operation that would leave the range throws
// Failure::overflow() (error 6). No floating point is involved anywhere.
class Amount
{
public:
    static constexpr std::int64_t Scale = 10000;  // ten-thousandths per unit

    constexpr Amount() = default;  // zero

    static constexpr Amount fromTenThousandths(std::int64_t count) { return Amount(count); }
    static Amount fromUnits(std::int64_t units);  // throws 6 when out of range

    // Reads a plain decimal text as the database sends it ("-123.4567", "3",
    // " 12.5 "): blanks around, an optional sign, digits with an optional '.'
    // and fraction. More than four decimals are rounded half away from zero.
    // Throws Failure::typeMismatch() (13) for anything else, 6 when out of range.
    static Amount fromDecimalText(QStringView text);

    constexpr std::int64_t tenThousandths() const { return m_count; }
    bool isNegative() const { return m_count < 0; }

    // Plain text with exactly four decimals and '.', e.g. "-123.4500".
    QString toDecimalText() const;

    // Rounded half away from zero to the given number of decimals (0 to 4).
    Amount roundedTo(int decimals) const;

    Amount operator+(Amount other) const;  // throws 6
    Amount operator-(Amount other) const;  // throws 6
    Amount operator-() const;              // throws 6 for the most negative amount
    // Exact product through a 128-bit intermediate, rounded half away from zero
    // to four decimals; throws 6 when the result is out of range.
    Amount operator*(Amount other) const;
    Amount &operator+=(Amount other) { return *this = *this + other; }

    constexpr auto operator<=>(const Amount &) const = default;

private:
    constexpr explicit Amount(std::int64_t count) : m_count(count) {}
    std::int64_t m_count = 0;
};
