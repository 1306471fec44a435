#pragma once
// Small data files for tests of the screens: a sprite sheet on which every
// sprite is one flat colour of its own, and fourteen plain walled levels.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/colour.h"
#include "gfx/grid_files.h"
#include "gfx/sprite_table.h"
#include "platform/display.h"
#include "scripted.h"
#include "temp_dir.h"

namespace fixture {

// Sprite i of the sheet is painted in colour 100 + i.
inline Colour SpriteColour(const char* name) {
  for (int i = 0; i < SheetSpriteCount; ++i)
    if (std::strcmp(SheetSprites[i].name, name) == 0) return static_cast<Colour>(100 + i);
  ADD_FAILURE() << "no sprite " << name;
  return 0;
}

inline const std::vector<const char*>& WallSprites() {
  static const std::vector<const char*> names = {"wpi1", "wpi2", "wgr1", "wgr2", "wbl1", "wbl2",
                                                 "wgn1", "wgn2", "wre1", "wre2", "wye1", "wye2"};
  return names;
}

inline std::string SpriteSheet() {
  std::string sheet(GridStride * SheetRowsUsed, '\0');
  for (int i = 0; i < SheetSpriteCount; ++i) {
    const SpriteInfo& s = SheetSprites[i];
    for (int y = 0; y < s.height; ++y)
      for (int x = 0; x < s.width; ++x) sheet[(s.sheetX + x) + GridStride * (s.sheetY + y)] = static_cast<char>(100 + i);
  }
  return sheet;
}

// Walls all round, worm one's start at (10, 12), worm two's at (22, 12).
inline std::string Levels() {
  std::string grid(GridStride * 51, '\0');
  for (int level = 1; level <= 14; ++level) {
    int left = 34 * ((level - 1) % 7), top = 26 * ((level - 1) / 7);
    for (int r = 0; r < 25; ++r)
      for (int c = 0; c < 33; ++c) {
        char code = (r == 0 || r == 24 || c == 0 || c == 32) ? 1 : 0;
        if (r == 12 && c == 10) code = 2;
        if (r == 12 && c == 22) code = 3;
        grid[(left + c) + GridStride * (top + r)] = code;
      }
  }
  return grid;
}

inline void WriteDataFiles(const scripted::TempDir& dir) {
  dir.Write("SPRITES.DAT", SpriteSheet());
  dir.Write("LEVELS.DAT", Levels());
}

inline std::string DefaultTable() {
  return "TRACY   00200000\r\nBOBBY   00180000\r\nLOUIS   00160000\r\nTRACY   00140000\r\n"
         "BOBBY   00120000\r\nLOUIS   00100000\r\nTRACY   00080000\r\nBOBBY   00060000\r\n"
         "LOUIS   00040000\r\nTRACY   00020000\r\n";
}

inline std::vector<uint8_t> ScreenCopy() { return std::vector<uint8_t>(Screen, Screen + ScreenBytes); }

// A click is a 200 Hz tone stopped right after it; the fanfare passes
// through 200 Hz without stopping.
inline int Clicks() {
  const auto& log = scripted::ToneLog();
  int clicks = 0;
  for (size_t i = 0; i + 1 < log.size(); ++i) clicks += log[i].frequency == 200 && log[i + 1].frequency == 0;
  return clicks;
}

struct Pixel {
  int x, y;
  Colour colour;
};

inline void ExpectPixels(const std::vector<Pixel>& pixels, const char* what) {
  for (const Pixel& p : pixels)
    EXPECT_EQ(scripted::PixelAt(p.x, p.y), p.colour) << what << " at (" << p.x << ", " << p.y << ")";
}

// Runs code that should end the program; gives the exit code, or -1.
template <typename F>
int ExitCodeOf(F&& code) {
  try {
    code();
  } catch (const scripted::HaltCalled& halt) {
    return halt.exitCode;
  }
  return -1;
}

}  // namespace fixture
