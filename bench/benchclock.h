#pragma once

#include <QtGlobal>

#include <ctime>

// CLOCK_MONOTONIC in nanoseconds: the same clock in every process, so that
// bench_frontdesk can hand the moment it started bench_startup to it.
inline qint64 monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// CPU time this thread has used, in nanoseconds: what a step costs the
// program itself, apart from waiting for the server or for other work on
// the machine.
inline qint64 threadCpuNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}
