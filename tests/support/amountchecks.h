#pragma once

#include "failure/failure.h"
#include "money/amount.h"

#include <QMetaType>
#include <QTest>

#include <limits>

// Amounts in QtTest tables: Amount columns, amounts shown as decimal text when
// a comparison fails, and the number of the Failure an action throws.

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

// The number of the Failure the action throws, 0 when it throws none.
template <typename Action>
qint64 failureNumber(Action action)
{
    try {
        action();
    } catch (const Failure &failure) {
        return failure.number();
    }
    return 0;
}

}  // namespace AmountChecks
