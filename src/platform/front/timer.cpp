#include "platform/front/front.h"
#include "platform/pc_clock.h"

namespace {

constexpr int64_t Millisecond = 1'000'000;
// The event wait may oversleep by a millisecond or so; the rest of the
// delay is slept precisely.
constexpr int64_t PreciseTail = 2 * Millisecond;
// A long wait wakes this often to look for a request to end.
constexpr int64_t WaitSlice = 50 * Millisecond;

}  // namespace

void LiveDelay(int32_t milliseconds) {
  NoteDelay(milliseconds);
  if (milliseconds <= 0) {
    PumpDevices(WaitReason::Delay);
    return;
  }
  // On the game's clock, which stands still while the picture sleeps.
  const int64_t deadline = MonotonicNanoseconds() - SleptNanoseconds() + milliseconds * Millisecond;
  GameDelayed();
  // The game waits: show what it drew, which stays as it is meanwhile.
  const bool surfaceShown = ShowDueFrame();
  for (;;) {
    int64_t remaining = deadline + SleptNanoseconds() - MonotonicNanoseconds();
    if (remaining <= PreciseTail) break;
    int64_t wait = remaining - PreciseTail;
    if (wait < Millisecond) break;
    if (wait > WaitSlice) wait = WaitSlice;
    AwaitDevices(static_cast<int>(wait / Millisecond), WaitReason::Delay, surfaceShown);
  }
  SleepUntil(deadline + SleptNanoseconds());
  HaltIfAsked(ExitRequested());
}

namespace {

// The last reading and its millisecond: the table screen's letters read
// the clock for every tile, mostly within one millisecond.
int64_t lastReadMs = -1;
TimeOfDay lastReading;

}  // namespace

// The conversion is paid once a millisecond.
TimeOfDay LiveTimeOfDay() {
  HaltIfAsked(ExitRequested());
  const int64_t ms = GameTimeOfDayMilliseconds();
  if (ms != lastReadMs) {
    lastReading = PcClockReading(ms);
    lastReadMs = ms;
  }
  return lastReading;
}

void ResetClockReading() {
  lastReadMs = -1;
  lastReading = TimeOfDay();
}
