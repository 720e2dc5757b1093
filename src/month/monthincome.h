#pragma once

#include "money/amount.h"

#include <QDate>

#include <optional>
#include <vector>

class Connection;

// The income of one check-out day, as the day's report adds it up.
struct DayIncome
{
    QDate day;
    qint64 bills = 0;
    Amount total;  // the sum of the bills' amounts, Nulls (no room) skipped
};

// Every day of a month, days without bills included with nothing, from one
// statement grouped by day over the check-out date index. Each day's total
// equals the total of that day's report. Throws Failure with the database's
// number and text, or 13 / 6 as the report would.
std::vector<DayIncome> monthIncome(Connection &connection, int year, int month);

Amount monthTotal(const std::vector<DayIncome> &days);  // throws 6

// The day with the most bills; of equals the one with the higher income,
// then the earliest. std::nullopt for a month without bills.
std::optional<DayIncome> busiestDay(const std::vector<DayIncome> &days);
