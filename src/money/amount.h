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

    // Plain text with exactly four decimals and '.', e.g. "-123.4500".
    QString toDecimalText() const;

    // An amount rounded to a number of decimals, as a sign and a count of
    // that decimal's units: exact for every amount, also where the rounded
    // value lies just beyond the range (the extremes rounded to whole units).
    struct Rounded
    {
        bool negative;            // never for a result of zero
        std::uint64_t magnitude;  // in units of 10^-decimals
    };
    // The program's one rounding: half away from zero, to 0 to 4 decimals.
    // Formatting for display and for the report goes through it, and so does
    // the product of two amounts.
    Rounded rounded(int decimals) const;
    // The same as an amount; throws 6 where it lies beyond the range.
    Amount roundedTo(int decimals) const;

    Amount operator+(Amount other) const;  // throws 6
    Amount operator-(Amount other) const;  // throws 6
    Amount operator-() const;              // throws 6 for the most negative amount
    // Exact product through a 128-bit intermediate, rounded half away from zero
    // to four decimals; throws 6 when the result is out of range.
    Amount operator*(Amount other) const;
    Amount &operator+=(Amount other) { return *this = *this + other; }

    // The amount divided by a count (> 0), rounded by the program's one
    // rounding to the ten-thousandth: an average of amounts over rooms or
    // nights. Never out of range.
    Amount dividedBy(std::int64_t count) const;

    // The amount times numerator / denominator (> 0), rounded by the
    // program's one rounding to whole units: a tax or a service charge of
    // an amount at a rate, to the rupiah. Exact through a 128-bit
    // intermediate for |numerator| up to 2^63; throws 6 when the result is
    // out of range.
    Amount shareInUnits(std::int64_t numerator, std::int64_t denominator) const;

    // The amount in count (> 0) equal shares of whole ten-thousandths: the
    // quotient cut toward zero and what is left, of the amount's sign and
    // smaller than count ten-thousandths, so that quotient * count +
    // remainder is the amount exactly. Never out of range.
    struct Division;
    Division dividedWithRemainder(std::int64_t count) const;

    constexpr auto operator<=>(const Amount &) const = default;

private:
    constexpr explicit Amount(std::int64_t count) : m_count(count) {}
    std::int64_t m_count = 0;
};

struct Amount::Division
{
    Amount quotient;
    Amount remainder;
};

// numerator / denominator in units of 1 / scale, rounded by the program's one
// rounding: a share that is no amount, such as an occupancy in tenths of a
// percent (roundedProportion(6, 7, 1000) is 857, 85.7 %). denominator > 0,
// scale > 0. Throws Failure::overflow() (6) when the result leaves 64 bits.
std::int64_t roundedProportion(std::int64_t numerator, std::int64_t denominator, std::int64_t scale);
