#pragma once
// Small helpers for the drawing and data tests: looking at the scripted
// surface cell by cell.
#include <algorithm>
#include <array>
#include <cstdint>
#include <sstream>
#include <string>

#include "platform/display.h"
#include "scripted.h"
#include "support/exit_code.h"
#include "support/game_data.h"

namespace gfxtest {

// A colour none of the drawing under test writes, so an untouched pixel
// can be told from a written one.
constexpr uint8_t Marker = 123;

using Surface = std::array<uint8_t, ScreenBytes>;

inline void FillSurface(uint8_t colour) { std::fill(Screen, Screen + ScreenBytes, colour); }

inline Surface Snapshot() {
  Surface surface;
  std::copy(Screen, Screen + ScreenBytes, surface.begin());
  return surface;
}

inline Surface Filled(uint8_t colour) {
  Surface surface;
  surface.fill(colour);
  return surface;
}

inline void Set(Surface& surface, int x, int y, uint8_t colour) {
  if (x >= 0 && x < ScreenWidth && y >= 0 && y < ScreenHeight) surface[x + ScreenWidth * y] = colour;
}

// "" when the screen shows the expected picture, else where it first differs.
inline std::string Differences(const Surface& expected) {
  int count = 0;
  std::ostringstream first;
  for (int i = 0; i < ScreenBytes; ++i) {
    if (Screen[i] == expected[i]) continue;
    if (count++ == 0)
      first << " first at (" << i % ScreenWidth << ", " << i / ScreenWidth << "): " << int(Screen[i]) << " instead of "
            << int(expected[i]);
  }
  if (count == 0) return "";
  return std::to_string(count) + " pixels differ," + first.str();
}

// An area of the screen as rows separated by blanks: '#' for the colour
// asked for, '.' for Marker, '?' for anything else.
inline std::string Area(int x, int y, int width, int height, uint8_t lit) {
  std::string rows;
  for (int r = 0; r < height; ++r) {
    if (r > 0) rows += ' ';
    for (int c = 0; c < width; ++c) {
      uint8_t pixel = scripted::PixelAt(x + c, y + r);
      rows += pixel == lit ? '#' : pixel == Marker ? '.' : '?';
    }
  }
  return rows;
}

using support::ExitCodeOf;
using support::GridFile;

}  // namespace gfxtest
