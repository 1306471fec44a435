#pragma once
// The benchmarks' level: an open field like the first level, a ring of
// walls with worm one starting at (5, 6) and worm two at (27, 18).
#include "levels/level_store.h"

inline void OpenField(LevelMap& map) {
  for (int r = 0; r < BoardRows; ++r)
    for (int c = 0; c < BoardColumns; ++c)
      map.cells[c + BoardColumns * r] =
          (r == 0 || r == BoardRows - 1 || c == 0 || c == BoardColumns - 1) ? CellWall : CellEmpty;
  map.cells[5 + BoardColumns * 6] = CellStartOne;
  map.cells[27 + BoardColumns * 18] = CellStartTwo;
}
