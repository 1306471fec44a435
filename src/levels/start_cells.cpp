#include "levels/start_cells.h"

#include "levels/level_store.h"

namespace {

struct Found {
  uint8_t column, row;
};

// The last cell in row order holding the code; both coordinates come from
// the same scan, so a column and a row always name one cell.
Found LastCellWith(uint8_t level, uint8_t code) {
  const LevelMap& map = LevelMapOf(level);
  Found found = {0, 0};
  for (uint8_t r = 0; r < BoardRows; ++r)
    for (uint8_t c = 0; c < BoardColumns; ++c)
      if (map.cells[c + BoardColumns * r] == code) found = {c, r};
  return found;
}

}  // namespace

uint8_t StartColumnOne(uint8_t level) { return LastCellWith(level, CellStartOne).column; }
uint8_t StartRowOne(uint8_t level) { return LastCellWith(level, CellStartOne).row; }
uint8_t StartColumnTwo(uint8_t level) { return LastCellWith(level, CellStartTwo).column; }
uint8_t StartRowTwo(uint8_t level) { return LastCellWith(level, CellStartTwo).row; }
