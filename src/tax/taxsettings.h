#pragma once

#include "tax/taxsplit.h"

#include <QDate>
#include <QStringView>

#include <optional>
#include <vector>

class Connection;

// A tax setting as given (a row of pajakhotel): its rates from a day on.
struct TaxSetting
{
    QDate from;
    TaxRates rates;
};

// Every setting, in the order they take over: by their day, of two from
// one day the later given last. Throws Failure with the data source's
// number and text, 13 for a rate that is no percentage.
std::vector<TaxSetting> taxSettings(Connection &connection);

// The setting that holds on day: the last one from that day or earlier;
// none (nullptr) before the first.
const TaxSetting *settingOn(const std::vector<TaxSetting> &settings, QDate day);
// Its rates; before the first setting, no tax and no service (exclusive).
TaxRates ratesOn(const std::vector<TaxSetting> &settings, QDate day);

// A percentage as the database keeps it ("10.00", "7.5") in basis points.
// Throws Failure::typeMismatch() (13) for a text that is none, or one
// finer than a hundredth of a percent.
int basisPointsOfPercent(QStringView percent);

// A rate in basis points as a percentage in Indonesian: "10%", "7,5%", "0,25%".
QString formatTaxRate(int basisPoints);

// A percentage as a person types it, in basis points: "10", "7,5", "7.5",
// "0,25 %"; none for a text that is no percentage of at least zero with at
// most two decimals.
std::optional<int> typedPercent(QStringView text);

// The highest rates the setting takes, in basis points (PBJT 10%, service 21%).
constexpr int HighestTaxBasisPoints = 1000;
constexpr int HighestServiceBasisPoints = 2100;

// Gives the hotel the rates from a day on (pajak_atur): the manager's role
// only (1370 for others). Throws Failure: 45040 and 45041 for a rate out of
// range, 45045 for a day on or before a closed day.
void setTaxRates(Connection &connection, QDate from, const TaxRates &rates);
