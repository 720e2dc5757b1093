#pragma once

#include "money/amount.h"

#include <QMetaType>
#include <QTest>

#include <limits>

// Amounts in QtTest tables: Amount columns and amounts shown as decimal text
// when a comparison fails.

Q_DECLARE_METATYPE(Amount)

inline char *toString(const Amount &amount)
{
    return QTest::toString(amount.toDecimalText());
}

namespace AmountChecks {

constexpr qint64 Minimum = std::numeric_limits<qint64>::min();  // ten-thousandths
constexpr qint64 Maximum = std::numeric_limits<qint64>::max();

inline Amount count(qint64 tenThousandths)
{
    return Amount::fromTenThousandths(tenThousandths);
}

}  // namespace AmountChecks
