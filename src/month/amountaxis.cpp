/*
 * Turns a range of amounts into evenly spaced axis marks, reckoned in whole rupiah: the two
 * divisions round outward, the loop finds the smallest step that fits, and the marks are multiples
 * of that step.
 */
#include "month/amountaxis.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr std::int64_t SmallestStep = 1000;  // rupiah

std::int64_t floorDivide(std::int64_t value, std::int64_t divisor)
{
    const std::int64_t quotient = value / divisor;
    return quotient * divisor > value ? quotient - 1 : quotient;
}

std::int64_t ceilDivide(std::int64_t value, std::int64_t divisor)
{
    const std::int64_t quotient = value / divisor;
    return quotient * divisor < value ? quotient + 1 : quotient;
}

}  // namespace

std::vector<Amount> amountAxisMarks(Amount lowest, Amount highest, int maximumSteps)
{
    // In whole rupiah, the range widened to take in zero and both ends.
    const std::int64_t low = floorDivide(std::min(lowest.tenThousandths(), std::int64_t(0)), Amount::Scale);
    // At least one rupiah of range: a month of zeros gives low 0 and high 1, hence the marks 0 and
    // 1000.
    const std::int64_t high = std::max(ceilDivide(highest.tenThousandths(), Amount::Scale), low + 1);
    std::int64_t step = SmallestStep;
    for (std::int64_t power = SmallestStep;; power *= 10) {
        const auto fits = [&](std::int64_t multiple) {
            step = multiple * power;
            return ceilDivide(high, step) - floorDivide(low, step) <= std::max(maximumSteps, 1);
        };
        if (fits(1) || fits(2) || fits(5))
            break;
    }
    std::vector<Amount> marks;
    // Ends at the first multiple at or above high: 1,234,567 with a step of 500,000 ends at
    // 1,500,000.
    for (std::int64_t mark = floorDivide(low, step) * step; mark < high + step; mark += step)
        marks.push_back(Amount::fromUnits(mark));
    return marks;
}
