#pragma once

#include "tax/taxsplit.h"

#include <QDate>
#include <QStringView>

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
