#pragma once
// Small helpers for the drawing and data tests: looking at the scripted
// surface cell by cell. Whole pictures, their snapshot and their
// differences are pictures.h's.
#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/display.h"
#include "scripted.h"
#include "support/pictures.h"

namespace support {

// A colour none of the drawing under test writes, so an untouched pixel
// can be told from a written one.
constexpr uint8_t Marker = 123;

inline void FillSurface(uint8_t colour) { std::fill(Screen, Screen + ScreenBytes, colour); }

inline Picture Filled(uint8_t colour) { return Picture(ScreenBytes, colour); }

inline void Set(Picture& picture, int x, int y, uint8_t colour) {
  if (x >= 0 && x < ScreenWidth && y >= 0 && y < ScreenHeight)
    picture[static_cast<size_t>(x + ScreenWidth * y)] = colour;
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

}  // namespace support
