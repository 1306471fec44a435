#pragma once
// Keeping the pixels under a picture shown for a while (the get-ready and
// pause pictures), so they can be put back when it goes.
#include <cstdint>

constexpr int ScreenAreaCapacity = 107 * 34;  // the largest such picture

struct ScreenArea {
  int16_t x, y, width, height;
  uint8_t pixels[ScreenAreaCapacity];
};

// Saves width x height pixels from (x, y) with GetPixel; an area larger
// than the capacity is cut to it.
void SaveScreenArea(ScreenArea& area, int16_t x, int16_t y, int16_t width, int16_t height);
// Writes the saved pixels back with PutPixel.
void RestoreScreenArea(const ScreenArea& area);
