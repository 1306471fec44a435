/*
 * Draws the text twice, face last so it covers the shadow.
 */
#include "gfx/menu_line.h"

#include "gfx/font.h"

void DrawMenuLine(int16_t x, int16_t y, Colour shadow, Colour face, const ShortString& text) {
  DrawText(x, y, shadow, text);
  DrawText(static_cast<int16_t>(x + 1), y, face, text);
}
