// The table screen: the ten entries under the changing TOP 10 letters.
#include "scores/hiscore_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "gfx/digits.h"
#include "gfx/font.h"
#include "gfx/glyph_table.h"
#include "gfx/pixels.h"
#include "gfx/sprites.h"
#include "platform/timer.h"
#include "scripted.h"
#include "support/folder.h"
#include "support/game_fixture.h"
#include "support/text_art.h"

namespace {

using support::Clicks;
using support::DefaultTable;
using support::ExitCodeOf;

class HiScoreView : public ::testing::Test {
 protected:
  // The sheet has to be in the work folder before LoadSprites runs. The table comes last, and a
  // test that needs another one writes over it before opening the screen.
  void SetUp() override {
    scripted::Reset();
    support::WriteDataFiles(dir_);
    LoadSprites();
    dir_.Write("TOP 10.DAT", DefaultTable());
  }
  support::WorkFolder dir_;
};

struct KeyCase {
  const char* what;
  std::vector<std::pair<int64_t, std::string>> keys;  // bytes readable from a time on
};

TEST_F(HiScoreView, ClosesOnEnterOrEscAsTheLastKeyOfAPause) {
  // An extended key arrives as two bytes, a zero and then its code. The zero is built by count
  // because a literal "\0" would give an empty string.
  const std::string f1 = std::string(1, '\0') + char(59);
  // What counts is the last key that arrived by the end of a pause. With "\rx" that is x, so the
  // screen stays open until the Enter at 5000; in the last case the extended key after Enter has
  // the same effect.
  const std::vector<KeyCase> cases = {
      {"Enter", {{0, "\r"}}},
      {"Esc", {{0, "\x1b"}}},
      {"later keys count, Esc last", {{0, "ab"}, {5000, "x\x1b"}}},
      {"Enter then another key in one pause stays open", {{0, "\rx"}, {5000, "\r"}}},
      {"an extended key is no Enter", {{0, "\r" + f1}, {5000, "\r"}}},
  };
  for (const auto& c : cases) {
    // The clock and the tone log have to start afresh for each case, since the key times and the
    // two clicks are counted from here. The sprites and the table from SetUp stay usable.
    scripted::Reset();
    for (const auto& [at, bytes] : c.keys)
      for (char b : bytes) scripted::PushKeyAt(at, static_cast<uint8_t>(b));
    ShowHiScores();
    EXPECT_EQ(scripted::KeysLeft(), 0u) << c.what << ": closed before its last key";
    EXPECT_EQ(Clicks(), 2) << c.what << ": one click in, one out, none for other keys";
  }
}

TEST_F(HiScoreView, KeepsWaitingWithoutEnterOrEsc) {
  // The LF here is byte 10, not the 13 of Enter, and the extended key's code does not make it
  // Enter either. Running out of keys proves the screen was still waiting, and the single click is
  // the one on opening.
  scripted::PushKeys("abc \n");
  scripted::PushExtended(28);
  EXPECT_THROW(ShowHiScores(), scripted::OutOfKeys);
  EXPECT_EQ(Clicks(), 1);
}

TEST_F(HiScoreView, ShowsNamesAndScoresAsStored) {
  // Three lines that try the drawing: a lower-case name, a name without a score, and a score with
  // a letter and a space in it but no name. The seven missing places must leave the screen black.
  dir_.Write("TOP 10.DAT", "tracy   00200000\r\nX\r\n" "        12x45 78\r\n");
  scripted::PushKey(13);
  ShowHiScores();
  std::vector<uint8_t> shown = support::Snapshot();

  // Table rows are 11 pixels apart: scores start at y 81, 92 and 103, names two pixels lower, so
  // the second name is at 94. The second line's blank score paints nothing and is left out here.
  support::Picture expected(ScreenBytes, 0);
  support::PaintText(expected, 100, 83, 40, "tracy");
  support::PaintDigits(expected, 160, 81, 40, "00200000");
  support::PaintText(expected, 100, 94, 40, "X");
  support::PaintDigits(expected, 160, 103, 40, "12x45 78");
  // Apart from the letters, the screen is exactly the table.
  for (int y = 16; y <= 55; ++y)
    for (int x = 56; x <= 263; ++x) shown[x + 320 * y] = 0;
  EXPECT_EQ(support::Differences(shown, expected), "");
}

TEST_F(HiScoreView, DrawsTheScoreDigitsAtTheirPixels) {
  scripted::PushKey(27);
  // The screen is still there after the call returns, which is why the pixels can be read
  // afterwards.
  ShowHiScores();
  // "00200000" at (160, 81): slot i's cell at x 161 + 6i, rows 82 to 90.
  support::ExpectPixels({{161, 82, 0}, {162, 82, 40}, {161, 83, 40}, {165, 83, 40}, {174, 82, 40},
                         {177, 83, 40}, {173, 83, 0}, {166, 83, 0}, {207, 90, 0}, {206, 90, 40}},
                        "first score");
  // The name of place 10 ("TRACY") at (100, 182): the T's bar at row 183.
  support::ExpectPixels({{101, 183, 40}, {105, 183, 40}, {100, 183, 0}, {103, 184, 40}}, "last name");
}

// The colour of every set cell of the letters, and whether every other
// cell of their area is untouched.
struct Letters {
  std::set<int> colours;
  bool othersBlack = true;
};

// Two opposite corners stand for a whole cell, which is enough because each sprite of the test
// sheet is one flat colour. A cell painted with two different tiles would put two colours into the
// set.
Letters ReadLetters() {
  Letters letters;
  for (int r = 0; r < TopTenLogoRows; ++r)
    for (int c = 0; c < TopTenLogoColumns; ++c) {
      // Cells are 8 by 8 pixels, starting seven cells in and two down: the first is at (56, 16),
      // the corner of the area that ShowsNamesAndScoresAsStored blanks out.
      int x = (c + 7) * 8, y = (r + 2) * 8;
      if (TopTenLogo[c + TopTenLogoColumns * r]) {
        letters.colours.insert(scripted::PixelAt(x, y));
        letters.colours.insert(scripted::PixelAt(x + 7, y + 7));
      } else if (scripted::PixelAt(x, y) != 0 || scripted::PixelAt(x + 7, y + 7) != 0) {
        letters.othersBlack = false;
      }
    }
  return letters;
}

TEST_F(HiScoreView, RepaintsTheLettersWithWallTilesAsTheClockRuns) {
  std::set<int> walls;
  for (const char* name : support::WallTiles) walls.insert(support::SpriteColour(name));
  std::set<int> seen;
  int passes = 0;
  // The feeder runs when the screen looks for a key and none is left, so it sees the letters as
  // the latest pass painted them. It may return without adding a key, and the screen then goes on
  // to another pass.
  scripted::SetKeyFeeder([&] {
    Letters letters = ReadLetters();
    EXPECT_TRUE(letters.othersBlack);
    EXPECT_EQ(letters.colours.size(), 1u) << "one pass within one clock tick uses one tile";
    for (int colour : letters.colours) {
      EXPECT_TRUE(walls.count(colour)) << colour;
      seen.insert(colour);
    }
    Delay(60);  // the clock moves on before the next pass
    // Esc comes after forty passes, enough for the tile to change while the test still ends.
    if (++passes == 40) scripted::PushKey(27);
  });
  ShowHiScores();
  // The feeder holds references to this test's local variables, so it must be gone before they
  // are.
  scripted::SetKeyFeeder(nullptr);
  EXPECT_GT(seen.size(), 1u) << "the letters change as the clock runs";
}

// This test does without the fixture, whose SetUp would write the table that has to be missing
// here.
TEST(HiScoreViewFailure, StopsInTextModeWithoutTheTable) {
  scripted::Reset();
  support::WorkFolder dir;
  SetGraphicsMode();
  // Should the screen open after all, this Enter closes it, and the test fails on the exit code
  // instead of on missing keys.
  scripted::PushKey(13);
  EXPECT_EQ(ExitCodeOf([] { ShowHiScores(); }), 1);
  EXPECT_EQ(CurrentVideoMode(), TextMode);
  EXPECT_EQ(scripted::ConsoleText(), "File error: TOP 10.DAT\n");
}

}  // namespace
