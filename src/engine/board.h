#pragma once
// The occupancy grid of the level in play: the only thing asked about what
// lies ahead of a worm.
#include <cstdint>

#include "levels/level_store.h"

constexpr uint8_t BoardEmpty = 0;
constexpr uint8_t BoardSolid = 1;
constexpr uint8_t BoardItem = 2;

// Cell (c, r) at c + 33 * r.
extern uint8_t Board[BoardCells];
// Every cell empty, as at program start.
void ResetBoard();

struct Cell {
  uint8_t column, row;
};

// The screen position of a cell's column or row.
int16_t CellToPixel(uint8_t n);
