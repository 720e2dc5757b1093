#pragma once

#include "failure/failure.h"
#include "failure/failurenumbers.h"

#include <chrono>
#include <thread>

// Runs send() again when the server undid what it sent whole in a collision
// with another session (FailureNumber::Deadlock, 1213): two closes of one
// day at once, a close and a desk's correction of the day's bills, on a
// Galera cluster two desks' changes at commit. Sent again, it meets what the
// other left, as a click of the clerk's a moment later would. Each attempt
// waits a little longer first (20 ms, 40 ms, ...: the other session, a
// close of many bills, may still hold the day), up to five attempts in
// all; a later failure, or a fifth deadlock, is thrown. Only for a
// statement that is its own transaction (the program's statements run in
// autocommit; a procedure that commits or undoes itself), on a worker's
// thread, never a window's.
template <typename Send>
auto sentAgainIfUndone(Send send)
{
    constexpr int Attempts = 5;
    for (int attempt = 1;; ++attempt) {
        try {
            return send();
        } catch (const Failure &failure) {
            if (failure.number() != FailureNumber::Deadlock || attempt == Attempts)
                throw;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20 * attempt));
    }
}
