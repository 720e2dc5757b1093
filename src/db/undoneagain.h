#pragma once

#include "failure/failure.h"
#include "failure/failurenumbers.h"

#include <utility>

// Runs send() again when the server undid what it sent whole in a collision
// with another session (FailureNumber::Deadlock, 1213): two closes of one
// day at once, a close and a desk's correction of the day's bills, on a
// Galera cluster two desks' changes at commit. Sent again, it meets what the
// other left, as a click of the clerk's a moment later would. Up to three
// attempts in all; a later failure, or a third deadlock, is thrown. Only
// for a statement that is its own transaction (the program's statements run
// in autocommit; a procedure that commits or undoes itself).
template <typename Send>
auto sentAgainIfUndone(Send send)
{
    constexpr int Attempts = 3;
    for (int attempt = 1;; ++attempt) {
        try {
            return send();
        } catch (const Failure &failure) {
            if (failure.number() != FailureNumber::Deadlock || attempt == Attempts)
                throw;
        }
    }
}
