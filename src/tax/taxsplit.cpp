/*
 * Splits amounts into base, service and tax, and adds or multiplies finished splits part by part,
 * without splitting again.
 */
#include "tax/taxsplit.h"

// All three sums are formed before the assignment, so one that throws leaves this split as it was.
TaxSplit &TaxSplit::operator+=(const TaxSplit &other)
{
    *this = {base + other.base, service + other.service, tax + other.tax};
    return *this;
}

TaxSplit TaxSplit::times(std::int64_t count) const
{
    const Amount bills = Amount::fromUnits(count);
    return {base * bills, service * bills, tax * bills};
}

TaxSplit splitAmount(Amount amount, const TaxRates &rates)
{
    constexpr std::int64_t Whole = TaxRates::BasisPointsPerWhole;
    Amount base = amount;
    if (rates.inclusive) {
        // Inclusive 100000 at 1000 and 1000 basis points gives 82645 here, then service 8265 and
        // tax 9091; the returned base is 82644.
        base = amount.shareInUnits(Whole * Whole, (Whole + rates.serviceBasisPoints) * (Whole + rates.taxBasisPoints));
    }
    const Amount service = base.shareInUnits(rates.serviceBasisPoints, Whole);
    const Amount tax = (base + service).shareInUnits(rates.taxBasisPoints, Whole);
    if (rates.inclusive)
        return {amount - service - tax, service, tax};
    TaxSplit split{amount, service, tax};
    split.total();  // what the guest owes must be an amount too
    return split;
}
