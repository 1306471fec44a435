#include "platform/posix/clock.h"

#include <sys/prctl.h>
#include <time.h>

#include "platform/posix/signals.h"

namespace {

// The last stretch is spun: a timed sleep wakes up to a few tens of
// microseconds late.
constexpr int64_t SpinNanoseconds = 150'000;

void TightenTimerSlack() {
  static bool done = false;
  if (done) return;
  done = true;
  // The default slack of 50 us would make every timed sleep that late.
  prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
}

}  // namespace

int64_t MonotonicNanoseconds() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

void SleepUntil(int64_t deadline) {
  TightenTimerSlack();
  for (;;) {
    if (PendingSignal() != 0) return;
    int64_t remaining = deadline - MonotonicNanoseconds();
    if (remaining <= 0) return;
    if (remaining <= SpinNanoseconds) continue;
    int64_t wake = deadline - SpinNanoseconds;
    timespec at;
    at.tv_sec = static_cast<time_t>(wake / 1'000'000'000);
    at.tv_nsec = static_cast<long>(wake % 1'000'000'000);
    clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr);  // EINTR: look for a signal first
  }
}

int64_t WallClockMilliseconds() {
  timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  // The local time moves from one offset to another only at a whole
  // second, so each second is converted once: the table screen reads the
  // clock for every cell of its letters.
  static time_t convertedSecond = -1;
  static int64_t secondOfDay = 0;
  if (now.tv_sec != convertedSecond) {
    tm local;
    localtime_r(&now.tv_sec, &local);
    secondOfDay = (local.tm_hour * 60LL + local.tm_min) * 60 + local.tm_sec;
    convertedSecond = now.tv_sec;
  }
  return secondOfDay * 1000 + now.tv_nsec / 1'000'000;
}
