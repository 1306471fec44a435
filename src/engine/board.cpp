/*
 * Keeps the grid and scales cells by 8: column 5 is pixel 40.
 */
#include "engine/board.h"

uint8_t Board[BoardCells];

void ResetBoard() {
  for (uint8_t& cell : Board) cell = BoardEmpty;
}

int16_t CellToPixel(uint8_t n) { return static_cast<int16_t>(n * 8); }
