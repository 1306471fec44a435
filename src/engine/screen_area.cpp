#include "engine/screen_area.h"

#include "gfx/pixels.h"

void SaveScreenArea(ScreenArea& area, int16_t x, int16_t y, int16_t width, int16_t height) {
  if (width < 0) width = 0;
  if (height < 0) height = 0;
  if (width > 0 && height > ScreenAreaCapacity / width) height = static_cast<int16_t>(ScreenAreaCapacity / width);
  area.x = x;
  area.y = y;
  area.width = width;
  area.height = height;
  for (int16_t row = 0; row < height; ++row)
    for (int16_t column = 0; column < width; ++column)
      area.pixels[column + width * row] =
          static_cast<uint8_t>(GetPixel(static_cast<int16_t>(x + column), static_cast<int16_t>(y + row)));
}

void RestoreScreenArea(const ScreenArea& area) {
  for (int16_t row = 0; row < area.height; ++row)
    for (int16_t column = 0; column < area.width; ++column)
      PutPixel(static_cast<int16_t>(area.x + column), static_cast<int16_t>(area.y + row),
               area.pixels[column + area.width * row]);
}
