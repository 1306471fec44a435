/*
 * Checks that LoadSprites cuts the sprites out of SPRITES.DAT into SpriteBank and that DrawSprite
 * puts them on the screen by name. The tests write an artificial sheet whose pixels come from
 * SheetAt, load it, draw, and compare the surface with the picture that Drawn works out from the
 * same SheetAt and the Sprites table. The file has to be written before the load, and the load has
 * to come before a draw, except for "block", which needs no sheet. The last tests cut the sheet
 * short or leave it out and look at the exit code.
 */
#include "gfx/sprites.h"

#include <gtest/gtest.h>

#include <string>

#include "gfx/grid_files.h"
#include "scripted.h"
#include "support/exit_code.h"
#include "support/folder.h"
#include "support/game_data.h"
#include "support/surface.h"

namespace {

// Where each sprite lies on the sheet, as the sheet's makers lay it out.
struct Expected {
  const char* name;
  int width, height, sheetX, sheetY;
  bool seeThrough;
};
// The order matters as well as the rectangles: the bank test walks this table and expects the
// sprites packed in the same order. The forty 8 by 8 tiles take 2560 bytes, the three portraits
// 576 and the four large pictures 6112, so SpriteBankBytes has to be 9248.
const Expected Sprites[] = {
    {"tracytail", 8, 8, 112, 79, false}, {"tracypart", 8, 8, 120, 79, false}, {"tracydirr", 8, 8, 128, 79, false},
    {"tracydird", 8, 8, 136, 79, false}, {"tracydirl", 8, 8, 144, 79, false}, {"tracydiru", 8, 8, 152, 79, false},
    {"bobbytail", 8, 8, 112, 88, false}, {"bobbypart", 8, 8, 120, 88, false}, {"bobbydirr", 8, 8, 128, 88, false},
    {"bobbydird", 8, 8, 136, 88, false}, {"bobbydirl", 8, 8, 144, 88, false}, {"bobbydiru", 8, 8, 152, 88, false},
    {"louistail", 8, 8, 112, 97, false}, {"louispart", 8, 8, 120, 97, false}, {"louisdirr", 8, 8, 128, 97, false},
    {"louisdird", 8, 8, 136, 97, false}, {"louisdirl", 8, 8, 144, 97, false}, {"louisdiru", 8, 8, 152, 97, false},
    {"coin", 8, 8, 112, 70, false},      {"lolly", 8, 8, 120, 70, false},     {"candy", 8, 8, 128, 70, false},
    {"melon", 8, 8, 136, 70, false},     {"cherry", 8, 8, 144, 70, false},    {"apple", 8, 8, 152, 70, false},
    {"heart", 8, 8, 160, 70, false},     {"flask", 8, 8, 168, 70, false},     {"disk", 8, 8, 176, 70, false},
    {"bomb", 8, 8, 184, 70, false},      {"wpi1", 8, 8, 112, 52, false},      {"wpi2", 8, 8, 112, 61, false},
    {"wgr1", 8, 8, 120, 52, false},      {"wgr2", 8, 8, 120, 61, false},      {"wbl1", 8, 8, 128, 52, false},
    {"wbl2", 8, 8, 128, 61, false},      {"wgn1", 8, 8, 136, 52, false},      {"wgn2", 8, 8, 136, 61, false},
    {"wre1", 8, 8, 144, 52, false},      {"wre2", 8, 8, 144, 61, false},      {"wye1", 8, 8, 152, 52, false},
    {"wye2", 8, 8, 152, 61, false},      {"mtracy", 24, 8, 159, 79, true},    {"mbobby", 24, 8, 159, 88, true},
    {"mlouis", 24, 8, 159, 97, true},    {"stop", 33, 34, 0, 0, true},        {"crash", 55, 20, 33, 0, true},
    {"getready", 107, 34, 88, 0, true},  {"cross", 21, 12, 195, 0, true},
};

constexpr int SheetRows = 105;
constexpr uint8_t Blank = 0;  // the surface before drawing; never on the sheet

// Every other sheet pixel is the board colour, so every sprite has some;
// the rest tell their position. The pixel the portraits share with the
// up-facing heads gets a value of its own.
uint8_t SheetAt(int x, int y) {
  // 159 + 79 is even, so without this line the pixel would be the board colour, which the
  // see-through portrait skips, and the test of the shared column could not tell that it was
  // drawn. The formula below gives 22 to 249, which leaves 250 free.
  if (x == 159 && y == 79) return 250;
  if ((x + y) % 2 == 0) return BoardBackground;
  return static_cast<uint8_t>(22 + (x * 7 + y * 13) % 228);
}

// A size below the full sheet gives a truncated file, which the tests of the length limit use.
std::string Sheet(int size) { return support::GridFile(SheetRows, SheetAt).substr(0, size); }

// The screen after drawing the sprite at (x, y) on a blank surface.
support::Picture Drawn(const Expected& sprite, int x, int y) {
  support::Picture expected = support::Filled(Blank);
  for (int r = 0; r < sprite.height; ++r)
    for (int c = 0; c < sprite.width; ++c) {
      uint8_t pixel = SheetAt(sprite.sheetX + c, sprite.sheetY + r);
      if (sprite.seeThrough && pixel == BoardBackground) continue;
      // The clipping test passes positions partly off the screen, so this relies on Set ignoring
      // such points.
      support::Set(expected, x + c, y + r, pixel);
    }
  return expected;
}

const Expected& Find(const std::string& name) {
  for (const Expected& sprite : Sprites)
    if (name == sprite.name) return sprite;
  // A misspelt name in a case table ends the test with this exception instead of comparing against
  // the wrong sprite.
  throw std::logic_error("no sprite " + name);
}

// A load that returns normally counts as -1, which keeps it apart from the exit codes 1 and 100 of
// a failed one.
int ExitCodeOfLoad() { return support::ExitCodeOf(LoadSprites); }

class SpritesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scripted::Reset();
    // The tests write different sheets under one file name, or none, so no sheet of an earlier
    // test may carry over into a load.
    ForgetGridFiles();
  }
  void Load() {
    dir.Write("SPRITES.DAT", Sheet(SheetRows * GridStride));
    LoadSprites();
    support::FillSurface(Blank);
  }
  support::WorkFolder dir;
};

TEST_F(SpritesTest, EverySpriteIsCutFromItsSheetRectangle) {
  Load();
  for (const Expected& sprite : Sprites) {
    SCOPED_TRACE(sprite.name);
    support::FillSurface(Blank);
    // At (40, 30) even the largest sprite, "getready" at 107 by 34, ends at (146, 63), so clipping
    // plays no part here.
    DrawSprite(sprite.name, 40, 30);
    EXPECT_EQ(support::Differences(support::Snapshot(), Drawn(sprite, 40, 30)), "");
  }
}

TEST_F(SpritesTest, PortraitsShareTheirFirstColumnWithTheUpFacingHeads) {
  Load();
  DrawSprite("tracydiru", 0, 0);
  DrawSprite("mtracy", 100, 0);
  EXPECT_EQ(scripted::PixelAt(7, 0), 250);
  EXPECT_EQ(scripted::PixelAt(100, 0), 250);
}

TEST_F(SpritesTest, TilesDrawTheBoardColourAndLargePicturesLetItThrough) {
  // On a sheet of nothing but the board colour a see-through sprite must leave the screen
  // untouched, while a tile must still paint its full 8 by 8 cell.
  dir.Write("SPRITES.DAT", std::string(SheetRows * GridStride, char(BoardBackground)));
  LoadSprites();
  support::FillSurface(support::Marker);
  DrawSprite("stop", 0, 0);
  DrawSprite("mlouis", 50, 50);
  EXPECT_EQ(support::Differences(support::Snapshot(), support::Filled(support::Marker)), "");
  DrawSprite("coin", 8, 16);
  support::Picture expected = support::Filled(support::Marker);
  for (int y = 16; y < 24; ++y)
    for (int x = 8; x < 16; ++x) support::Set(expected, x, y, BoardBackground);
  EXPECT_EQ(support::Differences(support::Snapshot(), expected), "");
}

TEST_F(SpritesTest, SpritesAcrossAnEdgeShowOnlyTheirOnScreenPart) {
  Load();
  struct Case {
    const char* name;
    int16_t x, y;
  };
  // The cases cut at different edges: "coin" at (316, 196) keeps its top left 4 by 4 pixels,
  // "wye2" at (-4, -4) its bottom right 4 by 4, "stop" at y = 199 one row and "crash" at x = 319
  // one column. "cross" is 21 wide, so at x = -21 its last column falls on -1.
  const Case cases[] = {
      {"getready", 80, 89},  {"stop", 115, 83},  {"crash", -10, -5}, {"getready", 300, 190},
      {"coin", 316, 196},    {"wye2", -4, -4},   {"mbobby", 310, 0}, {"cross", -21, 0},  // wholly off
      {"stop", 0, 199},      {"crash", 319, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.name << " at (" << c.x << ", " << c.y << ")");
    support::FillSurface(Blank);
    DrawSprite(c.name, c.x, c.y);
    EXPECT_EQ(support::Differences(support::Snapshot(), Drawn(Find(c.name), c.x, c.y)), "");
  }
}

TEST_F(SpritesTest, BlockIsACellOfTheBoardColourWithoutTheSheet) {
  // No LoadSprites: "block" needs no sheet.
  support::FillSurface(support::Marker);
  DrawSprite("block", 16, 24);
  DrawSprite("block", 316, -4);
  support::Picture expected = support::Filled(support::Marker);
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 8; ++c) {
      support::Set(expected, 16 + c, 24 + r, BoardBackground);
      support::Set(expected, 316 + c, -4 + r, BoardBackground);
    }
  EXPECT_EQ(support::Differences(support::Snapshot(), expected), "");
}

TEST_F(SpritesTest, NamesMatchOnlyExactly) {
  Load();
  // An unknown name draws nothing and does not end the program. The names differ from real ones by
  // case, by a space or by length. The last two carry a zero byte inside their length, so a
  // comparison that stops at the zero would wrongly match "coin" and "block".
  const ShortString names[] = {"Coin", "coin ", " coin", "", "BLOCK", "blocks", "Stop", "getReady", "w",
                               ShortString("coin\0", 5), ShortString("block\0", 6)};
  for (const ShortString& name : names) {
    SCOPED_TRACE(name.CStr());
    DrawSprite(name, 8, 8);
    EXPECT_EQ(support::Differences(support::Snapshot(), support::Filled(Blank)), "");
  }
}

TEST_F(SpritesTest, BankHoldsTheSpritesOneAfterTheOtherInTableOrder) {
  Load();
  int offset = 0;
  for (const Expected& sprite : Sprites) {
    SCOPED_TRACE(sprite.name);
    // The check comes before the reads so that a bank that is too small stops the test instead of
    // being indexed past its end.
    ASSERT_LE(offset + sprite.width * sprite.height, SpriteBankBytes);
    EXPECT_EQ(SpriteBank[offset], SheetAt(sprite.sheetX, sprite.sheetY));
    offset += sprite.width * sprite.height;
    EXPECT_EQ(SpriteBank[offset - 1], SheetAt(sprite.sheetX + sprite.width - 1, sprite.sheetY + sprite.height - 1));
  }
  EXPECT_EQ(offset, SpriteBankBytes);
}

TEST_F(SpritesTest, SheetMustReachItsLastUsedByte) {
  // Rows are 249 bytes apart, so the last used pixel is byte 182 + 249 * 104 = 26078, counted from
  // 0, and the file needs 26079 bytes. The full sheet would have 26145.
  dir.Write("SPRITES.DAT", Sheet(26079));
  EXPECT_EQ(ExitCodeOfLoad(), -1);
  // The last byte read, (182, 104), is the bottom right pixel of "mlouis".
  support::FillSurface(Blank);
  DrawSprite("mlouis", 0, 0);
  EXPECT_EQ(support::Differences(support::Snapshot(), Drawn(Find("mlouis"), 0, 0)), "");
}

TEST_F(SpritesTest, ShortSheetEndsWithOneHundred) {
  // A sheet that exists but is one byte short ends with 100 and no message, unlike a missing one,
  // which ends with 1 and names the file.
  dir.Write("SPRITES.DAT", Sheet(26078));
  EXPECT_EQ(ExitCodeOfLoad(), 100);
  EXPECT_EQ(scripted::ConsoleText(), "");
}

TEST_F(SpritesTest, MissingSheetIsReportedAndEndsWithOne) {
  EXPECT_EQ(ExitCodeOfLoad(), 1);
  EXPECT_EQ(scripted::ConsoleText(), " File error: SPRITES.DAT\n");
}

}  // namespace
