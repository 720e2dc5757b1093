#pragma once

#include "money/amount.h"

#include <vector>

// The amounts at which the month's chart marks its amount axis: from zero
// (or below it, when a day's total is negative) up to the highest total or
// beyond, in at most maximumSteps equal steps of 1, 2 or 5 times a power of
// ten rupiah, and never less than Rp1.000. Whole rupiah, exact: the chart
// labels each with formatReportAmount. Throws Failure::overflow() (6) when
// the last mark would leave the range of Amount.
std::vector<Amount> amountAxisMarks(Amount lowest, Amount highest, int maximumSteps = 5);
