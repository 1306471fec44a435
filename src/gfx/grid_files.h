#pragma once
// Headerless byte grids with rows of GridStride bytes (SPRITES.DAT, LEVELS.DAT).
#include <cstdint>

#include "base/short_string.h"

constexpr int16_t GridStride = 249;

// The byte at offset x + 249 * y of the named file. A file that cannot be
// opened prints " File error: " and the name and ends the program with 1;
// a byte beyond the end ends it with 100.
uint8_t ReadGridByte(const ShortString& fileName, int16_t x, int16_t y);

// Each file is read whole on its first use and kept; this drops what was
// kept, so the next read of every file loads it again: every slot is as
// at program start.
void ForgetGridFiles();
