#pragma once
// Small data files for tests of the screens: the flat sprite sheet (every
// sprite one colour of its own) and fourteen plain walled levels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/colour.h"
#include "scripted.h"
#include "support/exit_code.h"
#include "support/folder.h"
#include "support/game_data.h"
#include "support/pictures.h"

namespace support {

// Walls all round, worm one's start at (10, 12), worm two's at (22, 12).
inline std::string Levels() { return RingLevelsFile(10, 12, 22, 12); }

inline void WriteDataFiles(const Folder& dir) {
  dir.Write("SPRITES.DAT", FlatSpriteSheet());
  dir.Write("LEVELS.DAT", Levels());
}

// A click is a 200 Hz tone stopped right after it; the fanfare passes
// through 200 Hz without stopping.
inline int Clicks() {
  const auto& log = scripted::ToneLog();
  int clicks = 0;
  for (size_t i = 0; i + 1 < log.size(); ++i) clicks += log[i].frequency == 200 && log[i + 1].frequency == 0;
  return clicks;
}

// The two bytes the keyboard buffer gives for an extended key: 0, then
// the scan code.
inline std::string Extended(uint8_t scanCode) { return std::string(1, '\0') + static_cast<char>(scanCode); }

struct Pixel {
  int x, y;
  Colour colour;
};

inline void ExpectPixels(const std::vector<Pixel>& pixels, const char* what) {
  for (const Pixel& p : pixels)
    EXPECT_EQ(scripted::PixelAt(p.x, p.y), p.colour) << what << " at (" << p.x << ", " << p.y << ")";
}

}  // namespace support
