#include "gfx/font.h"

#include <gtest/gtest.h>

#include <string>

#include "gfx/glyph_table.h"
#include "scripted.h"
#include "support/fresh_state.h"
#include "support/pictures.h"
#include "support/surface.h"
#include "support/text_art.h"

using support::Area;
using support::Marker;

namespace {

constexpr Colour Ink = 14;

// The columns holding ink, as runs: "1-4 9-13", a single column as "5".
std::string InkColumns() {
  std::string runs;
  int start = -1;
  for (int x = 0; x <= ScreenWidth; ++x) {
    bool inked = false;
    for (int y = 0; x < ScreenWidth && y < ScreenHeight && !inked; ++y) inked = scripted::PixelAt(x, y) == Ink;
    if (inked && start < 0) start = x;
    if (!inked && start >= 0) {
      if (!runs.empty()) runs += ' ';
      runs += std::to_string(start);
      if (x - 1 > start) runs += "-" + std::to_string(x - 1);
      start = -1;
    }
  }
  return runs;
}

// The first and last rows holding ink.
std::pair<int, int> InkRows() {
  int first = -1, last = -1;
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x)
      if (scripted::PixelAt(x, y) == Ink) {
        if (first < 0) first = y;
        last = y;
      }
  return {first, last};
}

class FontTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scripted::Reset();
    support::FillSurface(Marker);
    ResetFont();  // as at program start
  }
};

TEST_F(FontTest, PenAdvancesByTheGlyphWidthPlusOne) {
  struct Case {
    int16_t x;
    const char* text;
    const char* columns;
  };
  const Case cases[] = {
      {274, "SCORE:", "275-279 281-284 286-289 291-295 297-301 303"},
      {274, "SCORE:.", "275-279 281-284 286-289 291-295 297-301 303 305"},  // the pen ended at 304
      {0, "A B", "1-4 9-13"},                    // a space leaves four empty columns
      {0, "A#B", "1-4 11-15"},                   // "#" has no glyph: it moves on by the last advance, 5
      {0, "A\xC8\x7F" "B", "1-4 16-20"},         // so does every code without one
      {0, "#A", "2-5"},                          // nothing drawn yet: the advance is 1
      {0, " #A", "7-10"},                        // after a space it is 3
      {0, "I!1", "1-3 5 7-9"},
      {10, "$,;", "11-15 17-18 20-21"},
      {-5, "AB", "1-5"},                         // the pen moves on off the screen
      {315, "AA", "316-319"},                    // nothing wraps round to the left edge
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << '"' << c.text << "\" at x " << c.x);
    scripted::Reset();
    support::FillSurface(Marker);
    ResetFont();
    DrawText(c.x, 50, Ink, c.text);
    EXPECT_EQ(InkColumns(), c.columns);
  }
}

TEST_F(FontTest, GlyphsStandOnTheirRows) {
  struct Case {
    const char* text;
    std::pair<int, int> rows;  // drawn at y 100
  };
  const Case cases[] = {
      {"SCORE:", {101, 105}}, {"$", {100, 106}}, {",", {104, 106}}, {";", {102, 106}}, {"-", {103, 103}},
      {"\"", {101, 102}},     {"!.", {101, 105}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    support::FillSurface(Marker);
    DrawText(0, 100, Ink, c.text);
    EXPECT_EQ(InkRows(), c.rows);
  }
}

TEST_F(FontTest, GlyphPicturesKeepTheirOrientation) {
  struct Case {
    const char* text;
    int width;
    const char* picture;  // rows y to y + 6, from column x + 1
  };
  const Case cases[] = {
      {"B", 5, "..... ####. .#..# .###. .#..# ####. ....."},  // upright in the second column
      {"R", 5, "..... ####. .#..# .###. .#.#. .#..# ....."},
      {"Q", 5, "..... .###. #...# #.#.# #..## .#### ....."},
      {"1", 3, "... ..# .## #.# ..# ..# ..."},
      {"7", 5, "..... ##### ....# ...#. ..#.. ..#.. ....."},
      {"$", 5, "..#.. .###. #.#.. .###. ..#.# .###. ..#.."},
      {",", 2, ".. .. .. .. .# .# #."},
      {"\\", 5, "..... #.... .#... ..#.. ...#. ....# ....."},
      {"g", 5, "..... .###. #.... #.### #...# .###. ....."},  // lower case shows the capital
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    support::FillSurface(Marker);
    DrawText(20, 30, Ink, c.text);
    EXPECT_EQ(Area(21, 30, c.width, 7, Ink), c.picture);
    EXPECT_EQ(Area(20, 30, 1, 7, Ink), ". . . . . . .");  // the pen column itself stays clear
  }
}

TEST_F(FontTest, EveryGlyphIsDrawnAsItsArt) {
  for (const support::GlyphArt& art : support::SmallFontArt()) {
    SCOPED_TRACE(testing::Message() << "'" << art.character << "'");
    support::FillSurface(Marker);
    const std::string text(1, art.character);
    DrawText(40, 60, Ink, text.c_str());
    support::Picture expected(ScreenBytes, Marker);
    support::PaintText(expected, 40, 60, Ink, text);
    EXPECT_EQ(support::Differences(support::Snapshot(), expected), "");
  }
  // All of them in one text, with spaces: the pen moves as the art says.
  std::string all;
  for (const support::GlyphArt& art : support::SmallFontArt()) {
    all += art.character;
    if (all.size() % 7 == 0) all += ' ';
  }
  support::FillSurface(Marker);
  DrawText(-3, 100, Ink, all.c_str());
  support::Picture expected(ScreenBytes, Marker);
  support::PaintText(expected, -3, 100, Ink, all);
  EXPECT_EQ(support::Differences(support::Snapshot(), expected), "");
}

TEST_F(FontTest, LowerCaseDrawsTheSameAsCapitals) {
  const char* pairs[][2] = {{"Ab", "AB"}, {"score:", "SCORE:"}, {"the quick brown fox", "THE QUICK BROWN FOX"},
                            {"jumps over lazy dog", "JUMPS OVER LAZY DOG"}};
  for (auto& pair : pairs) {
    SCOPED_TRACE(pair[0]);
    support::FillSurface(Marker);
    DrawText(3, 7, Ink, pair[1]);
    support::Picture capitals = support::Snapshot();
    support::FillSurface(Marker);
    DrawText(3, 7, Ink, pair[0]);
    EXPECT_EQ(support::Differences(support::Snapshot(), capitals), "");
  }
}

TEST_F(FontTest, LastGlyphWidthCarriesOverToLaterTexts) {
  DrawText(0, 0, Ink, "M");
  EXPECT_EQ(LastGlyphWidth, 5);
  DrawText(0, 0, Ink, "");
  EXPECT_EQ(LastGlyphWidth, 5);  // an empty text changes nothing
  DrawText(0, 0, Ink, "#<>_{");
  EXPECT_EQ(LastGlyphWidth, 5);
  support::FillSurface(Marker);
  DrawText(0, 20, Ink, "#A");
  EXPECT_EQ(InkColumns(), "7-10");
  DrawText(0, 0, Ink, "1 ");
  EXPECT_EQ(LastGlyphWidth, 2);
  support::FillSurface(Marker);
  DrawText(0, 20, Ink, "#A");
  EXPECT_EQ(InkColumns(), "4-7");
  EXPECT_EQ(LastGlyphWidth, 4);
}

// A fuzz input or soak round after one that drew text starts as the
// program does: the advance before any glyph is 1 again.
TEST_F(FontTest, FreshGameForgetsTheLastAdvance) {
  DrawText(0, 0, Ink, "M");
  support::FreshGame();
  support::FillSurface(Marker);
  DrawText(0, 20, Ink, "#A");
  EXPECT_EQ(InkColumns(), "2-5");
}

TEST_F(FontTest, EmptyTextDrawsNothing) {
  LastGlyphWidth = 4;
  DrawText(100, 100, Ink, "");
  EXPECT_EQ(support::Differences(support::Snapshot(), support::Filled(Marker)), "");
  EXPECT_EQ(LastGlyphWidth, 4);
}

TEST_F(FontTest, GlyphsAcrossAnEdgeLoseOnlyTheirOffScreenPixels) {
  struct Case {
    int16_t x, y;
    int areaX, areaY, width, height;
    const char* picture;
  };
  // "A" is .##. #..# #### #..# #..#
  const Case cases[] = {
      {0, -3, 1, 0, 4, 3, "#### #..# #..#"},
      {-3, 10, 0, 11, 2, 5, "#. .# ## .# .#"},
      {316, 10, 317, 11, 3, 5, ".## #.. ### #.. #.."},
      {50, 196, 51, 197, 4, 3, ".##. #..# ####"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
    support::FillSurface(Marker);
    DrawText(c.x, c.y, Ink, "A");
    EXPECT_EQ(Area(c.areaX, c.areaY, c.width, c.height, Ink), c.picture);
    // Everything else is left alone.
    for (int y = c.areaY; y < c.areaY + c.height; ++y)
      for (int x = c.areaX; x < c.areaX + c.width; ++x) Screen[x + ScreenWidth * y] = Marker;
    EXPECT_EQ(support::Differences(support::Snapshot(), support::Filled(Marker)), "");
  }
}

TEST_F(FontTest, GlyphsAreDrawnOverWhatIsThere) {
  support::FillSurface(3);
  DrawText(0, 0, Ink, "O");
  EXPECT_EQ(Area(1, 1, 4, 5, Ink), "?##? #??# #??# #??# ?##?");
  EXPECT_EQ(scripted::PixelAt(2, 2), 3);  // unlit pixels keep the colour beneath
}

}  // namespace
