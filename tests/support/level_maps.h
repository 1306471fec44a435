#pragma once
// Level maps written straight into the level store, for tests and
// benchmarks that play without a LEVELS.DAT, and a plain level's cells.
// LEVELS.DAT itself is built by game_data.h's LevelsFile.
#include <cstdint>

#include "levels/level_store.h"

namespace support {

// A ring of walls with nothing inside but the two start cells, given as
// (column, row); the first level is an open field like this.
inline void OpenField(LevelMap& map, int oneColumn, int oneRow, int twoColumn, int twoRow) {
  for (int r = 0; r < BoardRows; ++r)
    for (int c = 0; c < BoardColumns; ++c)
      map.cells[c + BoardColumns * r] =
          (r == 0 || r == BoardRows - 1 || c == 0 || c == BoardColumns - 1) ? CellWall : CellEmpty;
  map.cells[oneColumn + BoardColumns * oneRow] = CellStartOne;
  map.cells[twoColumn + BoardColumns * twoRow] = CellStartTwo;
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

}  // namespace support
