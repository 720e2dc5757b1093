/*
 * Treats a stay as the days from its first night up to, but not including, check-out, and an
 * amount as equal shares plus a remainder.
 */
#include "stays/stay.h"

#include <algorithm>

QDate firstNight(QDate checkout, int nights)
{
    return checkout.addDays(-qint64(nights));
}

SharedNights sharedNights(QDate checkout, int nights, QDate otherCheckout, int otherNights)
{
    if (nights < 1 || otherNights < 1)
        return {};
    const QDate first = std::max(firstNight(checkout, nights), firstNight(otherCheckout, otherNights));
    // Zero or negative when the stays only touch or lie apart.
    const qint64 count = first.daysTo(std::min(checkout, otherCheckout));
    return count > 0 ? SharedNights{first, int(count)} : SharedNights{};
}

NightShares spreadOverNights(Amount amount, int nights)
{
    Q_ASSERT(nights >= 1);
    const Amount::Division division = amount.dividedWithRemainder(nights);
    return {division.quotient, division.quotient + division.remainder};
}
