#pragma once

#include "money/amount.h"

#include <compare>

// The hotel's tax and service rates of a day, exact: in basis points, the
// hundredths of a percent (1000 is 10 %).
struct TaxRates
{
    static constexpr int BasisPointsPerWhole = 10000;

    int taxBasisPoints = 0;      // PBJT, 0 to 1000
    int serviceBasisPoints = 0;  // 0 to 2100
    bool inclusive = false;      // room rates include service and PBJT ("termasuk")

    auto operator<=>(const TaxRates &) const = default;
};

// A bill's amount in its parts: the tax base (DPP), the service charge and
// the PBJT, which add up to total() exactly.
struct TaxSplit
{
    Amount base;
    Amount service;
    Amount tax;

    Amount total() const { return base + service + tax; }  // throws 6
    TaxSplit &operator+=(const TaxSplit &other);           // throws 6
    TaxSplit times(std::int64_t count) const;              // the split of count alike bills; throws 6

    auto operator<=>(const TaxSplit &) const = default;
};

// The one rule that splits an amount, for the month's summary and a
// receipt alike; service and PBJT are each rounded half away from zero to
// the rupiah (Amount::shareInUnits), never anything else.
//
// Inclusive rates: the amount holds everything. DPP is first the amount /
// ((1 + service) x (1 + tax)) to the rupiah; service = that DPP x service
// rate, PBJT = (that DPP + service) x tax rate; DPP then takes what
// rounding left, amount - service - PBJT, so that the parts add up to the
// amount exactly (total() == amount).
//
// Exclusive rates: the amount is the DPP; service = DPP x service rate,
// PBJT = (DPP + service) x tax rate, and the guest owes total(), more than
// the amount.
//
// Throws Failure::overflow() (6) where a part or the total leaves the
// amount's range.
TaxSplit splitAmount(Amount amount, const TaxRates &rates);
