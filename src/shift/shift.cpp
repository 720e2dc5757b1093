// A shift's figures (see shift.h).
#include "shift/shift.h"

// Adds up a shift's payments in plain passes over the list, by method or as cash on top of the
// opening amount, and keeps no state between calls.
std::vector<MethodTotal> methodTotals(const std::vector<ShiftPayment> &payments)
{
    std::vector<MethodTotal> totals;
    for (const QString &method : PaymentMethods) {
        MethodTotal total{method, Amount(), 0};
        for (const ShiftPayment &payment : payments) {
            if (payment.method == method) {
                total.total += payment.amount;
                ++total.payments;
            }
        }
        // Tests the count, not the sum: a payment of 50.000 and its reversal total zero but still
        // make a line with 2 payments.
        if (total.payments > 0)
            totals.push_back(total);
    }
    return totals;
}

Amount expectedCash(Amount openingCash, const std::vector<ShiftPayment> &payments)
{
    Amount expected = openingCash;
    for (const ShiftPayment &payment : payments) {
        if (payment.method == CashMethod)
            expected += payment.amount;
    }
    return expected;
}
