#pragma once
// Building LEVELS.DAT fixtures and level maps for the level tests.
#include <cstdint>
#include <functional>
#include <string>

#include "levels/level_store.h"

namespace leveltest {

// The bytes of a LEVELS.DAT of 51 rows of 249 bytes in which cell (c, r)
// of level k is cellAt(k, c, r) and every byte outside the fourteen maps
// is spare.
inline std::string LevelsFile(const std::function<uint8_t(int k, int c, int r)>& cellAt, uint8_t spare) {
  std::string bytes(249 * 51, static_cast<char>(spare));
  for (int k = 1; k <= 14; ++k)
    for (int r = 0; r < 25; ++r)
      for (int c = 0; c < 33; ++c) {
        int x = c + 34 * ((k - 1) % 7), y = r + 26 * ((k - 1) / 7);
        bytes[x + 249 * y] = static_cast<char>(cellAt(k, c, r));
      }
  return bytes;
}

// A plain playable level: the outer ring walled, worm one starting at
// (5, 12) and worm two at (27, 12).
inline uint8_t Playable(int, int c, int r) {
  if (c == 0 || c == 32 || r == 0 || r == 24) return CellWall;
  if (c == 5 && r == 12) return CellStartOne;
  if (c == 27 && r == 12) return CellStartTwo;
  return CellEmpty;
}

inline void SetCell(int level, int c, int r, uint8_t code) { LevelMaps[level - 1].cells[c + 33 * r] = code; }

}  // namespace leveltest
