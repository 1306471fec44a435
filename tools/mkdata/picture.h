#pragma once
// An indexed picture for review, in the colours of the VGA default palette.
#include <cstdint>
#include <string>
#include <vector>

struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;  // palette indices, row by row
  int transparent = -1;         // the index that shows nothing, or -1 for none

  Picture(int w, int h, uint8_t fill) : width(w), height(h), pixels(static_cast<size_t>(w * h), fill) {}
  void Put(int x, int y, uint8_t colour) {
    if (x >= 0 && y >= 0 && x < width && y < height) pixels[static_cast<size_t>(x + width * y)] = colour;
  }
  void Fill(int x, int y, int w, int h, uint8_t colour) {
    for (int r = 0; r < h; ++r)
      for (int c = 0; c < w; ++c) Put(x + c, y + r, colour);
  }
};

// Writes it as an 8-bit palette PNG (with no time stamp, so the same
// picture gives the same file). False (with an error reported) on failure.
bool WritePng(const std::string& path, const Picture& picture);
