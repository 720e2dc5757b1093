#pragma once

#include "failure/failure.h"

#include <optional>
#include <utility>

// What a piece of work gave: its result, or the Failure it threw. It carries
// the outcome of work run on another thread to the window's thread, where
// take() gives the result or throws the failure again.
template <typename Result>
class Caught
{
public:
    Caught() = default;  // neither: only for containers that need one

    // Runs work now, keeping what it returns or the Failure it throws.
    template <typename Work>
    static Caught run(Work &&work)
    {
        Caught caught;
        try {
            caught.m_result.emplace(std::forward<Work>(work)());
        } catch (const Failure &failure) {
            caught.m_failure = failure;
        }
        return caught;
    }

    static Caught holding(Result result)
    {
        Caught caught;
        caught.m_result.emplace(std::move(result));
        return caught;
    }
    static Caught failed(const Failure &failure)
    {
        Caught caught;
        caught.m_failure = failure;
        return caught;
    }

    const std::optional<Failure> &failure() const { return m_failure; }
    // The result, or the failure thrown again.
    Result take()
    {
        if (m_failure)
            throw *m_failure;
        return std::move(*m_result);
    }

private:
    std::optional<Result> m_result;
    std::optional<Failure> m_failure;
};
