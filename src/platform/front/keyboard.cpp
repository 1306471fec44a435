#include "platform/keyboard.h"

#include "platform/front/waits.h"
#include "platform/key_buffer.h"

namespace {

// A blocking read wakes this often to look for a request to end.
constexpr int WaitSliceMs = 50;
// How long a polling loop waits between two empty key tests.
constexpr int PollPauseMs = 4;

// Empty key tests since the game last blocked. A loop that does nothing
// but test for keys is waiting for one: from its second empty test on it
// waits a little, so it keeps showing frames without burning a core,
// while a game step's single test between two delays never waits.
int emptyTests = 0;

}  // namespace

void GameBlocked() { emptyTests = 0; }

uint8_t ReadKey() {
  GameBlocked();
  for (;;) {
    PumpDevices(WaitReason::KeyRead);
    if (BufferedBytes() > 0) return TakeBufferedByte();
    // The game waits: show what it drew.
    ShowDueFrame();
    AwaitDevices(WaitSliceMs, WaitReason::KeyRead);
  }
}

bool KeyPressed() {
  PumpDevices(WaitReason::KeyTest);
  if (BufferedBytes() > 0) return true;
  if (emptyTests++ > 0) {
    AwaitDevices(PollPauseMs, WaitReason::KeyTest);
  } else {
    ShowDueFrame();
  }
  return BufferedBytes() > 0;
}

void ResetKeyPacing() { emptyTests = 0; }
