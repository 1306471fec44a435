#include "gfx/font.h"

#include "gfx/glyph_table.h"
#include "gfx/pixels.h"
#include "platform/display.h"

int16_t LastGlyphWidth = 0;

void ResetFont() { LastGlyphWidth = 0; }

namespace {

constexpr int16_t SpaceWidth = 2;

void DrawGlyph(const Glyph& glyph, int16_t pen, int16_t y, Colour colour) {
  // A glyph wholly on the screen, as nearly every one is, needs no clipping.
  const int left = pen + 1, top = y + glyph.top;
  if (left >= 0 && left + glyph.width <= ScreenWidth && top >= 0 && top + glyph.height <= ScreenHeight) {
    // Only the lit pixels are visited: text is drawn on every menu.
    for (int j = 0; j < glyph.height; ++j) {
      uint8_t* line = Screen + left + ScreenWidth * (top + j);
      for (unsigned bits = glyph.rowBits[j]; bits != 0; bits &= bits - 1) line[__builtin_ctz(bits)] = colour;
    }
    return;
  }
  for (int i = 1; i <= glyph.width; ++i)
    for (int j = 1; j <= glyph.height; ++j)
      if (glyph.pixels[(i - 1) + glyph.width * (j - 1)] != 0)
        PutPixel(static_cast<int16_t>(pen + i), static_cast<int16_t>(y + glyph.top + j - 1), colour);
}

}  // namespace

void DrawText(int16_t x, int16_t y, Colour colour, const ShortString& text) {
  int16_t pen = x;
  for (int index = 0; index < text.Length(); ++index) {
    uint8_t code = static_cast<uint8_t>(text[index]);
    // FindGlyph gives lower-case letters their capitals.
    if (const Glyph* glyph = FindGlyph(code)) {
      DrawGlyph(*glyph, pen, y, colour);
      LastGlyphWidth = glyph->width;
    } else if (code == ' ') {
      LastGlyphWidth = SpaceWidth;
    }
    // Without a glyph the pen moves by the last advance, whatever drew it.
    pen = static_cast<int16_t>(pen + LastGlyphWidth + 1);
  }
}
