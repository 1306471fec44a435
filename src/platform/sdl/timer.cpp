#include "platform/timer.h"

#include <time.h>

#include "platform/pc_clock.h"
#include "platform/posix/clock.h"
#include "platform/posix/signals.h"
#include "platform/sdl/events.h"
#include "platform/sdl/key_buffer.h"
#include "platform/sdl/window.h"

namespace {

constexpr int64_t Millisecond = 1'000'000;
// The event wait may oversleep by a millisecond or so; the rest of the
// delay is slept precisely.
constexpr int64_t PreciseTail = 2 * Millisecond;
// A long wait wakes this often to look for a signal.
constexpr int64_t WaitSlice = 50 * Millisecond;

}  // namespace

void Delay(int32_t milliseconds) {
  if (milliseconds <= 0) {
    PumpEvents();
    return;
  }
  const int64_t deadline = MonotonicNanoseconds() + milliseconds * Millisecond;
  GameBlocked();
  // The game waits: show what it drew.
  PresentFrame();
  for (;;) {
    int64_t remaining = deadline - MonotonicNanoseconds();
    if (remaining <= PreciseTail) break;
    int64_t wait = remaining - PreciseTail;
    if (wait < Millisecond) break;
    if (wait > WaitSlice) wait = WaitSlice;
    WaitForEvents(static_cast<int>(wait / Millisecond));
  }
  SleepUntil(deadline);
}

TimeOfDay GetTimeOfDay() {
  PollSignals();
  timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  tm local;
  localtime_r(&now.tv_sec, &local);
  int64_t ms = ((local.tm_hour * 60LL + local.tm_min) * 60 + local.tm_sec) * 1000 + now.tv_nsec / Millisecond;
  return PcClockReading(ms);
}
