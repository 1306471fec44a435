/*
 * Checks DrawDigits pixel by pixel. The screen is filled with Marker before drawing, so a pixel
 * left alone can be told from one drawn in colour 0. A digit's cell is five columns by nine rows,
 * starting one pixel right of and below the given point, with unlit parts drawn black; slots lie
 * six columns apart, and a character that is no digit uses up its slot without drawing.
 */
#include "gfx/digits.h"

#include <gtest/gtest.h>

#include <string>

#include "scripted.h"
#include "support/pictures.h"
#include "support/surface.h"
#include "support/text_art.h"

using support::Area;
using support::Marker;

namespace {

// Must differ from 0 and Marker, or a lit segment would pass for an unlit one or an untouched
// pixel.
constexpr Colour DigitInk = 40;

class DigitsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scripted::Reset();
    support::FillSurface(Marker);
  }
};

// The screen after drawing: every cell of a digit's slot written, the
// sixth column and the slots of other characters left alone.
support::Picture CellsWritten(int x, int y, const std::string& text, uint8_t written) {
  support::Picture expected = support::Filled(Marker);
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') continue;
    // At x 160 the digit at index 2 covers columns 173 to 177; column 172 keeps the marker.
    for (int c = 1; c <= 5; ++c)
      for (int r = 1; r <= 9; ++r) support::Set(expected, x + 6 * int(i) + c, y + r, written);
  }
  return expected;
}

TEST_F(DigitsTest, EachCharacterTakesASlotOfSixColumns) {
  struct Case {
    int16_t x, y;
    const char* text;
  };
  // At x 300 the fourth slot starts at 318, so only column 319 of its cell is on the screen; at
  // -8, -3 the 4 is wholly off it and the 5 keeps columns 0 to 3.
  const Case cases[] = {
      {160, 81, "00200000"}, {0, 0, "1 2"}, {10, 10, "9a-8"}, {300, 190, "0123"},  // across the edges
      {-8, -3, "45"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    support::FillSurface(Marker);
    DrawDigits(c.x, c.y, 0, c.text);  // colour 0: a solid black cell per digit
    EXPECT_EQ(support::Differences(support::Snapshot(), CellsWritten(c.x, c.y, c.text, 0)), "");
  }
}

TEST_F(DigitsTest, ScoreColumnLeavesTheGapsBetweenDigits) {
  DrawDigits(160, 81, DigitInk, "00200000");
  for (int x = 161; x <= 207; ++x)
    for (int y = 82; y <= 90; ++y) {
      bool gap = (x - 160) % 6 == 0;
      uint8_t pixel = scripted::PixelAt(x, y);
      EXPECT_EQ(gap, pixel == Marker) << x << ", " << y;
      if (!gap) {
        EXPECT_TRUE(pixel == DigitInk || pixel == 0) << x << ", " << y;
      }
    }
}

// The 6 has no top bar and the 7 has its upper left segment lit, so go by these pictures, not by
// usual digit shapes.
TEST_F(DigitsTest, DigitsShowTheirSegments) {
  struct Case {
    const char* text;
    const char* picture;  // rows y + 1 to y + 9 of the first slot
  };
  const Case cases[] = {
      {"2", ".###. ....# ....# ....# .###. #.... #.... #.... .###."},
      {"6", "..... #.... #.... #.... .###. #...# #...# #...# .###."},
      {"7", ".###. #...# #...# #...# ..... ....# ....# ....# ....."},
      {"1", "..... ....# ....# ....# ..... ....# ....# ....# ....."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    support::FillSurface(Marker);
    DrawDigits(0, 0, DigitInk, c.text);
    std::string expected = c.picture;
    for (char& p : expected)
      if (p == '.') p = '?';  // unlit is colour 0, not left alone
    EXPECT_EQ(Area(1, 1, 5, 9, DigitInk), expected);
  }
}

TEST_F(DigitsTest, EveryDigitIsDrawnAsItsArt) {
  const char* texts[] = {"0123456789", "98765 43210", "00200000"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    support::FillSurface(Marker);
    DrawDigits(7, 33, DigitInk, text);
    support::Picture expected(ScreenBytes, Marker);
    support::PaintDigits(expected, 7, 33, DigitInk, text);
    EXPECT_EQ(support::Differences(support::Snapshot(), expected), "");
  }
}

// Drawing the unlit segments too is what lets a digit be replaced in place without clearing it
// first.
TEST_F(DigitsTest, DigitOverADigitLeavesOnlyTheNewOne) {
  DrawDigits(50, 50, DigitInk, "8");
  DrawDigits(50, 50, DigitInk, "1");
  support::Picture afterEight = support::Snapshot();
  support::FillSurface(Marker);
  DrawDigits(50, 50, DigitInk, "1");
  EXPECT_EQ(support::Differences(support::Snapshot(), afterEight), "");
}

TEST_F(DigitsTest, TextsWithoutDigitsChangeNothing) {
  // The last text holds codes above 127, which are negative where char is signed. The screen is
  // not refilled between texts, as none may change it.
  const char* texts[] = {"", " ", "ABCDEFGH", "--------", "\xB0\xB1"};
  for (const char* text : texts) {
    DrawDigits(100, 100, DigitInk, text);
    EXPECT_EQ(support::Differences(support::Snapshot(), support::Filled(Marker)), "") << '"' << text << '"';
  }
}

}  // namespace
