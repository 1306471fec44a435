#pragma once
// The monotonic clock in nanoseconds, and a precise wait to a point on it.
#include <cstdint>

int64_t MonotonicNanoseconds();

// Sleeps until the deadline (monotonic nanoseconds) with sub-millisecond
// accuracy: a timed sleep for most of it, then a short spin. Returns early
// only to let a pending signal end the program.
void SleepUntil(int64_t deadline);
