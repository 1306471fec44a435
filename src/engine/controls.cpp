#include "engine/controls.h"

#include "engine/pause.h"
#include "engine/worms.h"
#include "input/key_code.h"
#include "platform/keyboard.h"

namespace {

// Turns at a right angle only, at most once per step; a refused request
// leaves the turn for a later key of the same step.
void Turn(Worm& worm, int8_t deltaX, int8_t deltaY) {
  if (worm.TurnTaken != 0) return;
  if (deltaX != 0 && worm.DeltaX != 0) return;
  if (deltaY != 0 && worm.DeltaY != 0) return;
  worm.TurnTaken = 1;
  worm.DeltaX = deltaX;
  worm.DeltaY = deltaY;
}

// Arrow scan codes (and the capitals H K M P that share them).
bool SteerByArrows(Worm& worm, uint8_t code) {
  switch (code) {
    case 77: Turn(worm, 1, 0); return true;
    case 75: Turn(worm, -1, 0); return true;
    case 80: Turn(worm, 0, 1); return true;
    case 72: Turn(worm, 0, -1); return true;
    default: return false;
  }
}

bool SteerByLetters(Worm& worm, uint8_t code) {
  switch (code) {
    case 'd': Turn(worm, 1, 0); return true;
    case 'a': Turn(worm, -1, 0); return true;
    case 's': Turn(worm, 0, 1); return true;
    case 'w': Turn(worm, 0, -1); return true;
    default: return false;
  }
}

enum class KeySet { Arrows, Letters, Both };

void Poll(KeySet keys) {
  while (KeyPressed()) {
    const uint8_t code = ReadKeyCode();
    if (keys == KeySet::Arrows && SteerByArrows(WormOne, code)) continue;
    if (keys == KeySet::Letters && SteerByLetters(WormOne, code)) continue;
    if (keys == KeySet::Both && (SteerByArrows(WormOne, code) || SteerByLetters(WormTwo, code))) continue;
    if (code == KeyPause) {
      PauseGame();
    } else if (code == KeyEscape) {
      WormOne.Lives = 0;
      if (keys == KeySet::Both) WormTwo.Lives = 0;
    }
  }
}

}  // namespace

void PollArrowKeys() { Poll(KeySet::Arrows); }
void PollLetterKeys() { Poll(KeySet::Letters); }
void PollDuoKeys() { Poll(KeySet::Both); }
