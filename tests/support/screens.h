#pragma once
// Telling the game's screens apart by what they show, for the drivers
// that hand out keys (the whole-game fuzz target and the soak).
#include "platform/display.h"
#include "scripted.h"

namespace fuzzing {

// The table screen, which reads keys between two paintings of its letters
// without any time passing: black above the TOP 10 letters, a wall tile
// in the first letter's cell.
inline bool OnTableScreen() {
  for (int x = 0; x < ScreenWidth; ++x)
    if (scripted::PixelAt(x, 0) != 0) return false;
  for (int y = 16; y < 24; ++y)
    for (int x = 56; x < 64; ++x)
      if (scripted::PixelAt(x, y) != 0) return true;
  return false;
}

}  // namespace fuzzing
