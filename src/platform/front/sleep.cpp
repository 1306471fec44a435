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

void ResetSleep() { slept = 0; }
