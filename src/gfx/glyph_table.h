#pragma once
// The constant picture data built into the program: the small font, the
// large digits and the two block logos. One byte per pixel or cell,
// 1 lit, 0 unlit, row by row.
#include <cstdint>

constexpr int GlyphMostRows = 7;

struct Glyph {
  uint8_t code;      // the character
  uint8_t width;     // 1 to 5
  uint8_t height;    // 5 to 7
  int8_t top;        // first row, relative to the y argument
  const uint8_t* pixels;  // width * height bytes
  uint8_t rowBits[GlyphMostRows];  // the lit pixels of each row, bit c for column c
};

constexpr int SmallFontGlyphCount = 54;  // the space has none: it only advances
extern const Glyph SmallFont[SmallFontGlyphCount];
// The glyph of a character (after upper-casing), or nullptr.
const Glyph* FindGlyph(uint8_t code);

constexpr int DigitWidth = 5;
constexpr int DigitHeight = 9;
extern const uint8_t DigitFont[10][DigitWidth * DigitHeight];

constexpr int TitleLogoColumns = 34;
constexpr int TitleLogoRows = 5;
extern const uint8_t TitleLogo[TitleLogoColumns * TitleLogoRows];  // GLIMBOS

constexpr int TopTenLogoColumns = 26;
constexpr int TopTenLogoRows = 5;
extern const uint8_t TopTenLogo[TopTenLogoColumns * TopTenLogoRows];  // TOP 10
