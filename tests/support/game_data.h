#pragma once
// Data files and names that tests, benchmarks and fuzz targets share: a
// sprite sheet on which every sprite is one flat colour of its own, grid
// files built from a function, LEVELS.DAT built from its cells, the twelve
// wall tiles and the two tables the game is most often started with.
#include <cstdint>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>

#include "base/colour.h"
#include "gfx/grid_files.h"
#include "gfx/sprite_table.h"

namespace support {

// --- the flat sprite sheet ---

// Sprite i of the sheet's table is painted in colour FirstSpriteColour + i,
// so a pixel tells which sprite is on it.
constexpr Colour FirstSpriteColour = 100;

inline Colour SpriteColour(const char* name) {
  for (int i = 0; i < SheetSpriteCount; ++i)
    if (std::strcmp(SheetSprites[i].name, name) == 0) return static_cast<Colour>(FirstSpriteColour + i);
  throw std::invalid_argument(std::string("no sprite ") + name);
}

// The sheet column that an up-facing head shares with the first column of
// its character's portrait holds the head's colour: heads are whole, and a
// portrait's first column shows its head's colour.
inline std::string FlatSpriteSheet() {
  std::string sheet(static_cast<size_t>(GridStride) * SheetRowsUsed, '\0');
  for (int i = SheetSpriteCount - 1; i >= 0; --i) {  // backwards, so the heads are painted last
    const SpriteInfo& s = SheetSprites[i];
    for (int y = 0; y < s.height; ++y)
      for (int x = 0; x < s.width; ++x)
        sheet[static_cast<size_t>((s.sheetX + x) + GridStride * (s.sheetY + y))] =
            static_cast<char>(FirstSpriteColour + i);
  }
  return sheet;
}

// --- grid files ---

// The bytes of a grid file with the given number of rows of 249 bytes.
inline std::string GridFile(int rows, const std::function<uint8_t(int x, int y)>& byteAt) {
  std::string bytes;
  bytes.reserve(static_cast<size_t>(GridStride * rows));
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < GridStride; ++x) bytes += static_cast<char>(byteAt(x, y));
  return bytes;
}

// The bytes of a LEVELS.DAT of 51 rows of 249 bytes in which cell (c, r)
// of level k is cellAt(k, c, r) and every byte outside the fourteen maps
// is spare.
inline std::string LevelsFile(const std::function<uint8_t(int k, int c, int r)>& cellAt, uint8_t spare) {
  std::string bytes(249 * 51, static_cast<char>(spare));
  for (int k = 1; k <= 14; ++k)
    for (int r = 0; r < 25; ++r)
      for (int c = 0; c < 33; ++c) {
        int x = c + 34 * ((k - 1) % 7), y = r + 26 * ((k - 1) / 7);
        bytes[x + 249 * y] = static_cast<char>(cellAt(k, c, r));
      }
  return bytes;
}

// LEVELS.DAT with the same plain level fourteen times: walls all round,
// worm one's start at `one` and worm two's at `two` (column, row).
inline std::string RingLevelsFile(int oneColumn, int oneRow, int twoColumn, int twoRow) {
  return LevelsFile(
      [=](int, int c, int r) -> uint8_t {
        if (c == 0 || c == 32 || r == 0 || r == 24) return 1;
        if (c == oneColumn && r == oneRow) return 2;
        if (c == twoColumn && r == twoRow) return 3;
        return 0;
      },
      0);
}

// --- names ---

// The wall tiles, in the order the wall pick numbers them.
constexpr const char* WallTiles[12] = {"wpi1", "wpi2", "wgr1", "wgr2", "wbl1", "wbl2",
                                       "wgn1", "wgn2", "wre1", "wre2", "wye1", "wye2"};

// --- TOP 10.DAT ---

// The table as the game and the reset tool write it.
inline std::string DefaultTable() {
  return "TRACY   00200000\r\nBOBBY   00180000\r\nLOUIS   00160000\r\nTRACY   00140000\r\n"
         "BOBBY   00120000\r\nLOUIS   00100000\r\nTRACY   00080000\r\nBOBBY   00060000\r\n"
         "LOUIS   00040000\r\nTRACY   00020000\r\n";
}

// A table that every score, 0 included, enters at place 1: giving up a game
// at once leads to the name entry.
inline std::string EveryoneEnters() {
  return "LOW     -0000001\r\nLOW     -0000002\r\nLOW     -0000003\r\nLOW     -0000004\r\nLOW     -0000005\r\n"
         "LOW     -0000006\r\nLOW     -0000007\r\nLOW     -0000008\r\nLOW     -0000009\r\nLOW     -0000010\r\n";
}

}  // namespace support
