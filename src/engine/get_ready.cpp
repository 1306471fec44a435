/*
 * Saves the covered pixels before drawing, waits while dropping keys other than space, then
 * restores them.
 */
#include "engine/get_ready.h"

#include "engine/screen_area.h"
#include "gfx/sprites.h"
#include "platform/keyboard.h"

namespace {

ScreenArea under;

}  // namespace

void ResetGetReady() { under = ScreenArea(); }

void GetReady() {
  SaveScreenArea(under, 80, 89, 107, 34);
  DrawSprite("getready", 80, 89);
  while (ReadKey() != ' ') {
  }
  RestoreScreenArea(under);
}
