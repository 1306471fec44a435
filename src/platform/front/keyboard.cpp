#include "platform/front/front.h"
#include "platform/key_buffer.h"
#include "platform/pc_clock.h"

namespace {

// A blocking read wakes this often to look for a request to end.
constexpr int WaitSliceMs = 50;
// How long a look that found keys without waiting waits for the rest of
// their burst (which the devices then take whole).
constexpr int BurstWaitMs = 1;

// Empty key tests since the game last blocked. A loop that does nothing
// but test for keys is waiting for one: from its second empty test on it
// waits, so it keeps showing frames without burning a core, while a game
// step's single test between two delays never waits.
int emptyTests = 0;
// Play delays before each step and tests for keys in it: those tests never
// wait, so that the steps keep their rhythm. Set by a delay, until a loop
// of key tests waits.
bool stepping = false;

// Such a loop reads nothing that changes but the keys and the clock: until
// a key comes or the clock's reading moves on, another pass would draw
// what the last one drew. So it waits that long: a frame that falls due
// on the way is shown when due, and a key ends the wait at once.
void AwaitKeyOrClock(bool surfaceShown) {
  const int64_t start = GameTimeOfDayMilliseconds();
  const int64_t change = NextPcClockChange(start);
  // A wait that ends for no frame has waited for the clock (or for an
  // event, when the loop's next pass decides).
  for (int64_t now = start; now >= start && now < change && BufferedBytes() == 0; now = GameTimeOfDayMilliseconds()) {
    if (!AwaitDevices(static_cast<int>(change - now), WaitReason::KeyTest, surfaceShown)) break;
    // Whether the frame due on the way could be shown is not known here.
    surfaceShown = false;
  }
}

}  // namespace

void GameBlocked() { emptyTests = 0; }

void GameDelayed() {
  GameBlocked();
  stepping = true;
}

bool CountEmptyKeyTest() { return emptyTests++ > 0; }

// Keys pressed together reach the program a little apart, while the PC's
// loop found them all in its buffer when they came during one of its
// passes. So a look that keys end, in any key test but a step's, takes
// the rest of their burst before it answers: a wait that keys end does
// that (devices.h), and keys a look found without a wait get a short one.
bool LiveKeyPressed() {
  // A loop of key tests shows what its last pass drew before it looks, so
  // that the look is the last the devices hear of before the wait.
  const bool polling = emptyTests > 0;
  if (polling) stepping = false;
  const bool surfaceShown = polling && ShowDueFrame();
  const int before = BufferedBytes();
  PumpDevices(WaitReason::KeyTest);
  // The wait for the rest of a burst is no frame's: a frame due now waits
  // the millisecond.
  if (BufferedBytes() > before && !stepping) HaltIfAsked(WaitForDeviceEvents(BurstWaitMs, WaitReason::KeyTest));
  if (BufferedBytes() > 0) return true;
  ++emptyTests;
  if (polling) {
    AwaitKeyOrClock(surfaceShown);
  } else {
    ShowDueFrame();
  }
  return BufferedBytes() > 0;
}

uint8_t LiveReadKey() {
  GameBlocked();
  for (;;) {
    PumpDevices(WaitReason::KeyRead);
    if (BufferedBytes() > 0) return TakeBufferedByte();
    // The game waits: show what it drew.
    const bool surfaceShown = ShowDueFrame();
    AwaitDevices(WaitSliceMs, WaitReason::KeyRead, surfaceShown);
  }
}

void ResetKeyPacing() {
  emptyTests = 0;
  stepping = false;
}
