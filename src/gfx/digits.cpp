#include "gfx/digits.h"

#include "gfx/glyph_table.h"
#include "gfx/pixels.h"

namespace {

// Each character owns six columns; the sixth stays as it was.
constexpr int SlotWidth = 6;
constexpr Colour Unlit = 0;

}  // namespace

void DrawDigits(int16_t x, int16_t y, Colour colour, const ShortString& text) {
  for (int index = 0; index < text.Length(); ++index) {
    char character = text[index];
    if (character < '0' || character > '9') continue;  // keeps its slot, draws nothing
    const uint8_t* glyph = DigitFont[character - '0'];
    int16_t left = static_cast<int16_t>(x + SlotWidth * index);
    // Column by column from the left, each from the top: every cell pixel
    // is written, so a digit fully replaces the one beneath it.
    for (int column = 1; column <= DigitWidth; ++column)
      for (int row = 1; row <= DigitHeight; ++row) {
        bool lit = glyph[(column - 1) + DigitWidth * (row - 1)] != 0;
        PutPixel(static_cast<int16_t>(left + column), static_cast<int16_t>(y + row), lit ? colour : Unlit);
      }
  }
}
