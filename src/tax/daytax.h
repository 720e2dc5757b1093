#pragma once

#include "tax/taxsplit.h"

#include <QDate>

#include <vector>

class Connection;

// A check-out day's income and its split, as the day's report adds up its
// bills: each bill split by the rates that held on the day and the parts
// added up, so that a receipt's figures add up to the day's.
struct DayTax
{
    QDate day;
    qint64 bills = 0;
    bool closed = false;  // split from the amounts its close kept
    bool rated = false;   // a tax setting holds on the day; before the hotel's first, none
    TaxRates rates;       // none before the first setting: no tax and no service
    Amount income;        // the bills' amounts added up, as the day's report's total
    TaxSplit split;       // the bills' splits added up: income == split.total() for inclusive rates
};

// Every day from `from` to `to` (at most a few years), days without bills
// included with nothing: an open day's bills priced by the rooms' rates now,
// a closed day's as its close kept them; a bill without a known amount (no
// room) counts as a bill and adds nothing. Two statements: the amounts
// grouped by day and amount over the check-out date index, and the settings.
// Throws Failure with the data source's number and text, 13 for a value that
// is no number, 6 for an amount out of range.
std::vector<DayTax> daysTax(Connection &connection, QDate from, QDate to);

// The days added up (rates left as they are: a month may hold several).
// Throws 6.
DayTax addedUp(const std::vector<DayTax> &days);
