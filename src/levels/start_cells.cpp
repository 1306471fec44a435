#include "levels/start_cells.h"

#include "levels/level_store.h"

namespace {

struct Found {
  uint8_t column, row;
};

// The last cell in row order holding the code, (0, 0) when none does;
// both coordinates come from the same scan, so a column and a row always
// name one cell. Scanned from the end, so it stops at the cell.
Found LastCellWith(uint8_t level, uint8_t code) {
  const LevelMap& map = LevelMapOf(level);
  for (int cell = BoardCells - 1; cell >= 0; --cell)
    if (map.cells[cell] == code)
      return {static_cast<uint8_t>(cell % BoardColumns), static_cast<uint8_t>(cell / BoardColumns)};
  return {0, 0};
}

}  // namespace

uint8_t StartColumnOne(uint8_t level) { return LastCellWith(level, CellStartOne).column; }
uint8_t StartRowOne(uint8_t level) { return LastCellWith(level, CellStartOne).row; }
uint8_t StartColumnTwo(uint8_t level) { return LastCellWith(level, CellStartTwo).column; }
uint8_t StartRowTwo(uint8_t level) { return LastCellWith(level, CellStartTwo).row; }
