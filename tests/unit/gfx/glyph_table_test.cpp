/*
 * Checks the pixel tables of the small font, the digit font and the two logos. Rows turns a table
 * into text, so that a mismatch prints as a picture, and that text is compared with art from the
 * support code. The remaining tests check structure instead: code order and tight widths in the
 * small font, which codes the lookup finds, digits rebuilt from seven segments, and the letter
 * widths of the title logo. The tests only read the tables, so they can run in any order.
 */
#include "gfx/glyph_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/text_art.h"

namespace {

// Cells lie row by row, so column c of row r is at c + columns * r. A space separates rows but
// does not follow the last one: cells 1 0 0 1 as 2 by 2 give "#. .#". The art strings must use the
// same form.
std::string Rows(const uint8_t* cells, int columns, int rows) {
  std::string picture;
  for (int r = 0; r < rows; ++r) {
    if (r > 0) picture += ' ';
    for (int c = 0; c < columns; ++c) picture += cells[c + columns * r] ? '#' : '.';
  }
  return picture;
}

TEST(GlyphTableTest, EveryGlyphFillsItsWidthAndIsFoundByItsCode) {
  // Starts below 0 so that the first glyph passes the order check whatever its code.
  int previous = -1;
  for (const Glyph& glyph : SmallFont) {
    SCOPED_TRACE(testing::Message() << "code " << int(glyph.code));
    EXPECT_GT(glyph.code, previous);  // in code order, each code once
    previous = glyph.code;
    // Addresses are compared, so the lookup must return the table's own entry and not an equal
    // glyph elsewhere.
    EXPECT_EQ(FindGlyph(glyph.code), &glyph);
    // These end the test instead of going on, because a width of 0 would make the last-column
    // index below -1 in row 0.
    ASSERT_GE(glyph.width, 1);
    ASSERT_LE(glyph.width, 5);
    // A width one too large would show as an empty column at either side.
    bool first = false, last = false;
    for (int r = 0; r < glyph.height; ++r) {
      first |= glyph.pixels[glyph.width * r] != 0;
      last |= glyph.pixels[glyph.width * r + glyph.width - 1] != 0;
    }
    EXPECT_TRUE(first && last);
    EXPECT_LE(glyph.top + glyph.height, 7);  // nothing below y + 6
  }
}

TEST(GlyphTableTest, FindGlyphGivesCapitalsForLowerCaseAndNothingWithoutAGlyph) {
  // Two null results would also compare equal here; the capitals in the list of present codes
  // below rule that out.
  for (char c = 'a'; c <= 'z'; ++c) EXPECT_EQ(FindGlyph(c), FindGlyph(c - 'a' + 'A')) << c;
  const int missing[] = {0, 13, 32, 35, 39, 60, 62, 64, 91, 93, 95, 96, 123, 126, 127, 128, 200, 255};
  for (int code : missing) EXPECT_EQ(FindGlyph(static_cast<uint8_t>(code)), nullptr) << code;
  const char present[] = "!\"$%&()*+,-./0123456789:;=?ABCDEFGHIJKLMNOPQRSTUVWXYZ\\";
  for (const char* c = present; *c != '\0'; ++c) EXPECT_NE(FindGlyph(static_cast<uint8_t>(*c)), nullptr) << *c;
}

TEST(GlyphTableTest, DigitsAreMadeOfTheirSegments) {
  enum { Top, UpperLeft, UpperRight, Middle, LowerLeft, LowerRight, Bottom };
  const std::vector<int> lit[10] = {
      {Top, UpperLeft, UpperRight, LowerLeft, LowerRight, Bottom},
      {UpperRight, LowerRight},
      {Top, UpperRight, Middle, LowerLeft, Bottom},
      {Top, UpperRight, Middle, LowerRight, Bottom},
      {UpperLeft, UpperRight, Middle, LowerRight},
      {Top, UpperLeft, Middle, LowerRight, Bottom},
      {UpperLeft, Middle, LowerLeft, LowerRight, Bottom},
      {Top, UpperLeft, UpperRight, LowerRight},
      {Top, UpperLeft, UpperRight, Middle, LowerLeft, LowerRight, Bottom},
      {Top, UpperLeft, UpperRight, Middle, LowerRight, Bottom},
  };
  for (int digit = 0; digit < 10; ++digit) {
    // Positions below count from 1. Bars fill columns 2 to 4, uprights fill three rows in column 1
    // or 5, so the corner cells where they would meet stay empty. The middle bar starts at index 1
    // + DigitWidth * 4.
    uint8_t expected[DigitWidth * DigitHeight] = {};
    auto bar = [&](int row) {
      for (int c = 2; c <= 4; ++c) expected[(c - 1) + DigitWidth * (row - 1)] = 1;
    };
    auto upright = [&](int column, int firstRow) {
      for (int r = firstRow; r < firstRow + 3; ++r) expected[(column - 1) + DigitWidth * (r - 1)] = 1;
    };
    for (int segment : lit[digit]) {
      switch (segment) {
        case Top: bar(1); break;
        case Middle: bar(5); break;
        case Bottom: bar(9); break;
        case UpperLeft: upright(1, 2); break;
        case UpperRight: upright(5, 2); break;
        case LowerLeft: upright(1, 6); break;
        case LowerRight: upright(5, 6); break;
      }
    }
    EXPECT_EQ(Rows(DigitFont[digit], DigitWidth, DigitHeight), Rows(expected, DigitWidth, DigitHeight)) << digit;
  }
}

TEST(GlyphTableTest, EveryGlyphIsItsArt) {
  // The loop below starts from the art, so without this count a glyph that has no art would go
  // unnoticed.
  EXPECT_EQ(SmallFontGlyphCount, static_cast<int>(support::SmallFontArt().size())) << "a glyph without art";
  for (const support::GlyphArt& art : support::SmallFontArt()) {
    SCOPED_TRACE(testing::Message() << "'" << art.character << "'");
    const Glyph* glyph = FindGlyph(static_cast<uint8_t>(art.character));
    ASSERT_NE(glyph, nullptr);
    EXPECT_EQ(glyph->width, art.Width());
    EXPECT_EQ(glyph->height, art.Height());
    EXPECT_EQ(glyph->top, art.top);
    EXPECT_EQ(Rows(glyph->pixels, glyph->width, glyph->height), art.rows);
  }
}

TEST(GlyphTableTest, EveryDigitIsItsArt) {
  for (int digit = 0; digit < 10; ++digit)
    EXPECT_EQ(Rows(DigitFont[digit], DigitWidth, DigitHeight), support::DigitArt[digit]) << digit;
}

TEST(GlyphTableTest, LogosAreTheirArt) {
  EXPECT_EQ(Rows(TitleLogo, TitleLogoColumns, TitleLogoRows), support::TitleLogoArt);
  EXPECT_EQ(Rows(TopTenLogo, TopTenLogoColumns, TopTenLogoRows), support::TopTenLogoArt);
}

TEST(GlyphTableTest, TitleLogoIsSevenLettersFlushWithOneColumnBetween) {
  // Runs of columns holding a cell; between runs exactly one empty column.
  std::vector<int> widths;
  // At most one of these is above 0: run is the width so far of the current letter, emptyRun that
  // of the current gap.
  int run = 0, emptyRun = 0;
  for (int c = 0; c < TitleLogoColumns; ++c) {
    bool used = false;
    for (int r = 0; r < TitleLogoRows; ++r) used |= TitleLogo[c + TitleLogoColumns * r] != 0;
    if (used) {
      // A run of 0 in a used column means a letter starts here. Column 0 is left out because no
      // gap comes before it.
      if (run == 0 && c > 0) {
        EXPECT_EQ(emptyRun, 1) << "before column " << c;
      }
      ++run;
      emptyRun = 0;
    } else {
      if (run > 0) widths.push_back(run);
      run = 0;
      ++emptyRun;
    }
    if (c == 0 || c == TitleLogoColumns - 1) {
      EXPECT_TRUE(used) << "the logo is flush at column " << c;
    }
  }
  // The last letter touches the right edge, so no empty column follows to push its width inside
  // the loop.
  if (run > 0) widths.push_back(run);
  // The widths add up to 28, and six gaps of one column bring the logo to 34 columns.
  EXPECT_EQ(widths, (std::vector<int>{5, 4, 3, 5, 4, 4, 3}));  // G L I M B O S
}

}  // namespace
