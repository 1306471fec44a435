#pragma once
// The small font, the large digits and the two block logos as text art:
// rows of '#' (lit) and '.' (unlit) separated by blanks, leftmost pixel
// first. Tests hold the game's own tables against them, and paint the
// texts a screen should show with them, so that an expected picture never
// comes from the drawing code under test.
#include <cstdint>
#include <string>
#include <vector>

#include "base/colour.h"
#include "support/pictures.h"

namespace support {

struct GlyphArt {
  char character;
  int top;           // the first row, below the y a text is drawn at
  const char* rows;  // "#..# ..." top to bottom
  int Width() const;
  int Height() const;
  bool Lit(int column, int row) const;  // from 0
};

// Every character the small font has a glyph for (the space has none).
const std::vector<GlyphArt>& SmallFontArt();
// The art of a character after upper-casing; nullptr when it has none.
const GlyphArt* FindGlyphArt(char character);

// The ten large digits, nine rows of five.
extern const char* const DigitArt[10];

// The title logo, 34 columns by 5 rows, and the TOP 10 letters, 26 by 5,
// in the same form with '#' for a cell that is drawn.
extern const char* const TitleLogoArt;
extern const char* const TopTenLogoArt;
bool ArtCell(const char* art, int columns, int column, int row);

// Paints a text into the picture as the small font draws it: each glyph
// one column right of the pen and one column apart, a space advancing by
// three, letters as capitals, only lit pixels written. A character without
// a glyph draws nothing and moves the pen on by the advance of the last
// glyph or space painted, which *lastWidth carries from one text to the
// next; without it, or before any glyph or space, such a character is a
// mistake in the test and throws.
void PaintText(Picture& picture, int x, int y, Colour colour, const std::string& text, int* lastWidth = nullptr);
// Paints digits as the large digits are drawn: a slot of six columns per
// character, the digit's whole 5 x 9 cell in the colour and 0.
void PaintDigits(Picture& picture, int x, int y, Colour colour, const std::string& text);

}  // namespace support
