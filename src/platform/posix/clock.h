#pragma once
// The real back-end's clocks, as platform/devices.h declares them (which
// posix, below the back-ends' device calls, does not include).
#include <cstdint>

// Nanoseconds on a clock that never goes back.
int64_t MonotonicNanoseconds();
// Sleeps until the deadline on that clock with sub-millisecond accuracy:
// a timed sleep for most of it, then a short spin. Returns early only
// when a signal is pending.
void SleepUntil(int64_t deadline);
// Milliseconds since midnight, local time.
int64_t WallClockMilliseconds();
