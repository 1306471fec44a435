#pragma once
// Headerless byte grids with rows of GridStride bytes (SPRITES.DAT, LEVELS.DAT).
#include <cstdint>

#include "base/short_string.h"

constexpr int16_t GridStride = 249;

// The byte at offset x + 249 * y of the named file. A file that cannot be
// opened prints " File error: " and the name and ends the program with 1;
// a byte beyond the end ends it with 100.
uint8_t ReadGridByte(const ShortString& fileName, int16_t x, int16_t y);

// A loaded file's bytes, found by name once for reading many of them:
// ViewGridFile loads the file as the first ReadGridByte would, with the
// same error; the view stays good until the file's slot is taken over or
// forgotten.
struct GridView {
  const uint8_t* bytes;
  int32_t size;
};
GridView ViewGridFile(const ShortString& fileName);
// As ReadGridByte of the viewed file, with the same end.
uint8_t ReadGridByte(GridView file, int16_t x, int16_t y);
// The count bytes from (x, y) on into `to`, as count ReadGridBytes of
// (x, y), (x + 1, y), ... would read them, with the same end when one of
// them lies beyond the file.
void ReadGridRun(GridView file, int16_t x, int16_t y, int count, uint8_t* to);

// Each file is read whole on its first use and kept; this drops what was
// kept, so the next read of every file loads it again: every slot is as
// at program start.
void ForgetGridFiles();
