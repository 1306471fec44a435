// The title screen: what it draws and which keys it takes.
#include "shell/main_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/font.h"
#include "gfx/glyph_table.h"
#include "gfx/pixels.h"
#include "gfx/sprites.h"
#include "scripted.h"
#include "support/folder.h"
#include "support/game_fixture.h"
#include "support/screen_texts.h"
#include "support/text_art.h"

namespace {

using support::Clicks;
using support::ExpectPixels;
using support::SpriteColour;

// Googletest builds a new fixture for each test, so each one starts with its own work folder. The
// folder is a member and therefore exists before SetUp runs and until the test is over.
class MainMenuScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    scripted::Reset();
    // The data files must be in the folder before LoadSprites runs, because the border and the
    // title are drawn from the loaded sprites.
    support::WriteDataFiles(dir_);
    LoadSprites();
  }
  support::WorkFolder dir_;
};

using support::Extended;

struct ChoiceCase {
  const char* what;
  std::string keys;
  char choice;
};

TEST_F(MainMenuScreen, MapsKeysToTheFiveEntries) {
  // The codes here lie just outside the accepted ones or far from them: '0' and '6' enclose the
  // digits 1 to 5, and 63 follows F4's 62. '?' is 63 as a plain character too.
  const std::string rejected = Extended(63) + "a" + Extended(72) + "\r" + "6" + "0" + " " + "?" + Extended(68) + "9";
  // The choice depends on one byte, the second one for an extended key. F1 to F4 send 59 to 62,
  // which are also the characters ';', '<', '=' and '>', so both forms give the same entry. In the
  // same way an extended key with code 50 counts as the digit 2.
  const std::vector<ChoiceCase> cases = {
      {"F1", Extended(59), '1'},
      {"F2", Extended(60), '2'},
      {"F3", Extended(61), '3'},
      {"F4", Extended(62), '4'},
      {"Esc", "\x1b", '5'},
      {"digit 1", "1", '1'},
      {"digit 3 opens the speed screen", "3", '3'},
      {"digit 5 quits", "5", '5'},
      {"';' acts like F1", ";", '1'},
      {"'<' acts like F2", "<", '2'},
      {"'=' acts like F3", "=", '3'},
      {"'>' acts like F4", ">", '4'},
      {"an extended key whose scan code is a digit's code", Extended('2'), '2'},
      {"rejected keys first", rejected + Extended(62), '4'},
  };
  for (const auto& c : cases) {
    // A new start for each case keeps the counts of clicks and unread keys from adding up over the
    // loop.
    scripted::Reset();
    scripted::PushKeys(c.keys);
    scripted::PushKey('4');  // must stay unread
    EXPECT_EQ(MainMenu(), c.choice) << c.what;
    EXPECT_EQ(scripted::KeysLeft(), 1u) << c.what;
    EXPECT_EQ(Clicks(), 1) << c.what;
  }
}

TEST_F(MainMenuScreen, RejectedKeysMakeNoSoundAndChangeNothing) {
  // With no key waiting, the scripted keyboard throws when the menu asks for one. By then the
  // screen has been drawn, so the snapshot shows the menu as it waits.
  EXPECT_THROW(MainMenu(), scripted::OutOfKeys);
  std::vector<uint8_t> waiting = support::Snapshot();

  scripted::Reset();
  scripted::PushKeys(Extended(63) + "a" + Extended(72) + Extended(80) + "\r" + "6" + "0" + Extended(1) + "\b");
  // Running out of keys again proves that none of these was accepted; an accepted one would have
  // made MainMenu return.
  EXPECT_THROW(MainMenu(), scripted::OutOfKeys);
  EXPECT_TRUE(scripted::ToneLog().empty());
  EXPECT_EQ(support::Snapshot(), waiting);
}

TEST_F(MainMenuScreen, DrawsTheTiledBorderAndTheBlockTitle) {
  scripted::PushKey(27);
  MainMenu();
  const Colour tile = SpriteColour("wgr1"), letter = SpriteColour("wre2");
  // The title block is 40 by 9 cells of 8 by 8 pixels. The lettering, 34 by 5 cells, starts at
  // column 3, row 2: cell (3, 2) is art cell (0, 0) and covers x 24 to 31 and y 16 to 23. The
  // range checks come first so that ArtCell is not asked about cells outside the art.
  for (int r = 0; r <= 8; ++r)
    for (int c = 0; c <= 39; ++c) {
      int lc = c - 3, lr = r - 2;
      bool inLogo = lc >= 0 && lc < 34 && lr >= 0 && lr < 5 && support::ArtCell(support::TitleLogoArt, 34, lc, lr);
      for (int y = 8 * r; y < 8 * r + 8; ++y)
        for (int x = 8 * c; x < 8 * c + 8; ++x)
          ASSERT_EQ(scripted::PixelAt(x, y), inLogo ? letter : tile) << "cell " << c << ", " << r;
    }
}

TEST_F(MainMenuScreen, ShowsEveryLineOfItsTableAndNothingElse) {
  scripted::PushKey(27);
  MainMenu();
  support::Picture expected(ScreenBytes, 0);
  support::PaintFlatTitleBlock(expected);
  support::Paint(expected, support::TitleMenuLines());
  EXPECT_EQ(support::Differences(support::Snapshot(), expected), "");
}

TEST_F(MainMenuScreen, DrawsTheMenuLinesAtTheirPixels) {
  scripted::PushKey(27);
  MainMenu();
  // Each line starts with a glyph whose top row is a full bar: the shadow
  // shows in the first column, the face from the second on.
  ExpectPixels({{92, 86, 2}, {93, 86, 10}, {97, 86, 10}, {91, 86, 0}}, "F1 line at 91/92");
  // Each group is x, y and colour. The face colour is the shadow's plus 8 (2 and 10, 1 and 9, 4
  // and 12), and the last pixel, just left of the shadow, must be black.
  ExpectPixels({{91, 101, 2}, {92, 101, 10}, {96, 101, 10}, {90, 101, 0}}, "F2 line at 90/91");
  ExpectPixels({{91, 116, 1}, {92, 116, 9}, {96, 116, 9}, {90, 116, 0}}, "F3 line at 90/91");
  ExpectPixels({{90, 131, 1}, {91, 131, 9}, {95, 131, 9}, {89, 131, 0}}, "F4 line at 89/90");
  ExpectPixels({{85, 146, 4}, {86, 146, 12}, {90, 146, 12}, {84, 146, 0}}, "Esc line at 84/85");
  // The rows between the lines stay black.
  for (int y : {72, 84, 92, 99, 107, 114, 122, 129, 137, 144, 152, 189, 197, 199})
    for (int x = 0; x < 320; ++x) ASSERT_EQ(scripted::PixelAt(x, y), 0) << x << ", " << y;
}

TEST_F(MainMenuScreen, DrawsTheNoticeLineInCapitalsAtTheFoot) {
  scripted::PushKey(27);
  MainMenu();
  // The snapshot has to be taken before the foot of the screen is cleared and drawn again, as the
  // loop below compares it with the new pixels.
  std::vector<uint8_t> shown = support::Snapshot();
  // The same line drawn on black, from a text with every letter a capital.
  ShortString upper(NoticeLine);
  for (int i = 0; i < upper.Length(); ++i)
    if (upper.chars[i] >= 'a' && upper.chars[i] <= 'z') upper.chars[i] = static_cast<char>(upper.chars[i] - 32);
  FillBox(0, 186, 319, 199, 0);
  DrawText(3, 190, 1, upper);
  // The face goes one column right of the shadow and after it; in the other order the shadow would
  // cover part of the face.
  DrawText(4, 190, 9, upper);
  for (int y = 186; y < 200; ++y)
    for (int x = 0; x < 320; ++x) ASSERT_EQ(shown[x + 320 * y], scripted::PixelAt(x, y)) << x << ", " << y;

  // The pen starts where the face starts and moves on by the glyph's width plus one empty column.
  // A character without a glyph takes 2 + 1 columns: a glyph 5 wide and then a space move the pen
  // from 4 to 10 to 13.
  int pen = 4, lit = 0;
  for (int i = 0; i < upper.Length(); ++i) {
    const Glyph* glyph = FindGlyph(static_cast<uint8_t>(upper[i]));
    EXPECT_TRUE(glyph != nullptr || upper[i] == ' ') << "no glyph for '" << upper[i] << "'";
    pen += (glyph ? glyph->width : 2) + 1;
    lit += glyph != nullptr;
  }
  EXPECT_LE(pen, 320) << "the notice must fit on the screen";
  // An empty or blank notice would pass the pixel comparison and the width check, so some real
  // letters are required.
  EXPECT_GT(lit, 10);
}

TEST_F(MainMenuScreen, RedrawsTheWholeScreenOnEveryCall) {
  scripted::PushKey(27);
  MainMenu();
  std::vector<uint8_t> fresh = support::Snapshot();
  // Any pixel the second call fails to draw would keep colour 33 and differ from the first
  // picture.
  ClearScreen(33);
  scripted::PushKey(27);
  MainMenu();
  EXPECT_EQ(support::Snapshot(), fresh);
}

}  // namespace
