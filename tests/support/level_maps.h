#pragma once
// Level maps written straight into the level store, for tests and
// benchmarks that play without a LEVELS.DAT.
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

}  // namespace support
