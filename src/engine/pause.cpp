#include "engine/pause.h"

#include "engine/screen_area.h"
#include "gfx/sprites.h"
#include "platform/keyboard.h"
#include "sound/effects.h"

namespace {

ScreenArea under;  // kept out of the stack frame of the poll

}  // namespace

void ResetPause() { under = ScreenArea(); }

void PauseGame() {
  PlayClick();
  SaveScreenArea(under, 115, 83, 33, 34);
  DrawSprite("stop", 115, 83);
  // Raw reads: the 0 of an extended key is dropped like any other byte.
  while (ReadKey() != KeyPause) {
  }
  RestoreScreenArea(under);
  PlayClick();
}
