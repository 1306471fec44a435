#pragma once
// Telling the game's screens apart by what they show, for the drivers
// that hand out keys (the whole-game fuzz target and the soak).
#include <cstdint>
#include <cstring>

#include "platform/display.h"
#include "platform/surface.h"

// No coverage for a driver's own look at the screen (clang's fuzz builds).
#if defined(__clang__)
#define GLIMBOS_NO_COVERAGE __attribute__((no_sanitize("coverage")))
#else
#define GLIMBOS_NO_COVERAGE
#endif

namespace support {

// The table screen, which reads keys between two paintings of its letters
// without any time passing: black above the TOP 10 letters, a wall tile
// in the first letter's cell. Asked at every key poll, and its branches
// are pixels, not the input's: no coverage for them. The surface is read
// eight pixels at a time, the cell's rows first: on most screens it is
// black or the top row is not.
GLIMBOS_NO_COVERAGE inline bool OnTableScreen() {
  uint64_t cell = 0;
  for (int y = 16; y < 24; ++y) {
    uint64_t row;
    std::memcpy(&row, Screen + 56 + ScreenWidth * y, sizeof row);
    cell |= row;
  }
  if (cell == 0) return false;
  uint64_t top = 0;
  for (int x = 0; x < ScreenWidth; x += 8) {
    uint64_t eight;
    std::memcpy(&eight, Screen + x, sizeof eight);
    top |= eight;
  }
  return top == 0;
}

}  // namespace support
