/*
 * Copies a rectangle of screen pixels into the caller's buffer row by row, and later writes it
 * back using the position and size kept with it.
 */
#include "engine/screen_area.h"

#include "gfx/pixels.h"

void SaveScreenArea(ScreenArea& area, int16_t x, int16_t y, int16_t width, int16_t height) {
  if (width < 0) width = 0;
  if (height < 0) height = 0;
  // Width is kept and rows are dropped: 200 columns leave 3638 / 200 = 18 rows.
  if (width > 0 && height > ScreenAreaCapacity / width) height = static_cast<int16_t>(ScreenAreaCapacity / width);
  area.x = x;
  area.y = y;
  area.width = width;
  area.height = height;
  for (int16_t row = 0; row < height; ++row)
    GetPixelRun(x, static_cast<int16_t>(y + row), width, area.pixels + width * row);
}

void RestoreScreenArea(const ScreenArea& area) {
  for (int16_t row = 0; row < area.height; ++row)
    PutPixelRun(area.x, static_cast<int16_t>(area.y + row), area.width, area.pixels + area.width * row);
}
