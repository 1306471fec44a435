#include "platform/front/front.h"
#include "platform/player_settings.h"

namespace {

// A sleep wakes this often to look for a request to end.
constexpr int WaitSliceMs = 50;

int64_t slept = 0;

}  // namespace

void SleepWhileAway() {
  if (!SleepWhenAway || !PictureAway()) return;
  const int64_t start = MonotonicNanoseconds();
  HoldSpeaker(true);
  int exitCode = NoExit;
  while (exitCode == NoExit && PictureAway()) {
    // An uncovered or resized picture is still painted.
    ShowDueFrame();
    exitCode = WaitForDeviceEvents(WaitSliceMs, WaitReason::KeyRead);
  }
  slept += MonotonicNanoseconds() - start;
  HoldSpeaker(false);
  HaltIfAsked(exitCode);
}

int64_t SleptNanoseconds() { return slept; }

int64_t GameTimeOfDayMilliseconds() {
  // Nor does the time of day pass for the game while it sleeps.
  constexpr int64_t Day = 24 * 60 * 60 * 1000;
  const int64_t milliseconds = WallClockMilliseconds() - slept / 1'000'000;
  return (milliseconds % Day + Day) % Day;
}

void ResetSleep() { slept = 0; }
