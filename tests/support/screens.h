#pragma once
// Telling the game's screens apart by what they show, for the drivers
// that hand out keys (the whole-game fuzz target and the soak).
#include "platform/display.h"
#include "scripted.h"

// No coverage for a driver's own look at the screen (clang's fuzz builds).
#if defined(__clang__)
#define GLIMBOS_NO_COVERAGE __attribute__((no_sanitize("coverage")))
#else
#define GLIMBOS_NO_COVERAGE
#endif

namespace fuzzing {

// The table screen, which reads keys between two paintings of its letters
// without any time passing: black above the TOP 10 letters, a wall tile
// in the first letter's cell. Asked at every key poll, and its branches
// are pixels, not the input's: no coverage for them.
GLIMBOS_NO_COVERAGE inline bool OnTableScreen() {
  for (int x = 0; x < ScreenWidth; ++x)
    if (scripted::PixelAt(x, 0) != 0) return false;
  for (int y = 16; y < 24; ++y)
    for (int x = 56; x < 64; ++x)
      if (scripted::PixelAt(x, y) != 0) return true;
  return false;
}

}  // namespace fuzzing
