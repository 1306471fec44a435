#include "engine/board.h"

uint8_t Board[BoardCells];

int16_t CellToPixel(uint8_t n) { return static_cast<int16_t>(n * 8); }
