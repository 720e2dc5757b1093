#pragma once

#include "failure/failure.h"

#include <optional>
#include <utility>

// The Failure a call throws, std::nullopt when it throws none. A test that
// expects a refusal checks that there is one (QVERIFY2 saying what went
// through instead), then its number, state and description:
//   const std::optional<Failure> failure = thrownFailure([&] { connection.open(source); });
//   QVERIFY2(failure, "opened a data source that does not exist");
//   QCOMPARE(failure->number(), ...);
template <typename Call>
std::optional<Failure> thrownFailure(Call &&call)
{
    try {
        std::forward<Call>(call)();
    } catch (const Failure &failure) {
        return failure;
    }
    return std::nullopt;
}

// The number of the Failure a call throws, 0 when it throws none.
template <typename Call>
qint64 thrownFailureNumber(Call &&call)
{
    const std::optional<Failure> failure = thrownFailure(std::forward<Call>(call));
    return failure ? failure->number() : 0;
}
