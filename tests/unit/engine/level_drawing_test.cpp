// DrawLevel: the walls of a level drawn and the Board rebuilt from its map.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <string>

#include "engine/board.h"
#include "engine/level_drawing.h"
#include "gfx/grid_files.h"
#include "gfx/pixels.h"
#include "gfx/sprites.h"
#include "levels/level_store.h"
#include "scripted.h"
#include "support/folder.h"
#include "support/game_data.h"
#include "support/level_maps.h"
#include "support/surface.h"

using support::SetCell;
using support::Marker;

namespace {

// Sheet bytes that tell their position and are never the board colour.
uint8_t SheetAt(int x, int y) { return static_cast<uint8_t>(30 + (x * 5 + y * 3) % 200); }
// "wbl2" lies at (128, 61) on the sheet.
uint8_t WallPixel(int c, int r) { return SheetAt(128 + c, 61 + r); }

// The picture a level should give: the board area in the board colour
// with the wall tile on every wall cell, the side panel untouched.
support::Picture Expected(int level) {
  support::Picture expected = support::Filled(Marker);
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 264; ++x) {
      int c = x / 8, r = y / 8;
      bool wall = LevelMaps[level - 1].cells[c + 33 * r] == CellWall;
      expected[x + 320 * y] = wall ? WallPixel(x % 8, y % 8) : BoardBackground;
    }
  return expected;
}

class LevelDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scripted::Reset();
    ForgetGridFiles();
    dir.Write("SPRITES.DAT", support::GridFile(105, SheetAt));
    LoadSprites();
    support::FillSurface(Marker);
    std::fill(Board, Board + BoardCells, BoardItem);  // whatever play left
    // The maps are program-wide: each test starts from empty ones, whatever
    // an earlier test in this process set.
    for (LevelMap& map : LevelMaps) std::fill(std::begin(map.cells), std::end(map.cells), CellEmpty);
  }
  support::WorkFolder dir;
};

TEST_F(LevelDrawingTest, WallsGetTheSpriteAndEverythingElseIsOpenFloor) {
  for (int r = 0; r < 25; ++r)
    for (int c = 0; c < 33; ++c) SetCell(6, c, r, support::Playable(6, c, r));
  SetCell(6, 10, 10, CellWall);
  SetCell(6, 11, 10, 7);
  SetCell(6, 12, 10, 200);
  SetCell(6, 13, 10, 255);
  SetCell(6, 14, 10, 4);
  SetCell(5, 20, 20, CellWall);  // another level's wall stays out of it
  DrawLevel(6, "wbl2");
  EXPECT_EQ(support::Differences(support::Snapshot(), Expected(6)), "");
  for (int r = 0; r < 25; ++r)
    for (int c = 0; c < 33; ++c) {
      bool wall = c == 0 || c == 32 || r == 0 || r == 24 || (c == 10 && r == 10);
      EXPECT_EQ(Board[c + 33 * r], wall ? BoardSolid : BoardEmpty) << "(" << c << ", " << r << ")";
    }
}

TEST_F(LevelDrawingTest, DrawingAgainRewritesEveryCellAndPixel) {
  for (int r = 0; r < 25; ++r)
    for (int c = 0; c < 33; ++c) SetCell(1, c, r, (c * 7 + r) % 5 == 0 ? CellWall : (c + r) % 4);
  DrawLevel(1, "wbl2");
  support::Picture first = support::Snapshot();
  std::array<uint8_t, BoardCells> board;
  std::copy(Board, Board + BoardCells, board.begin());
  // Play leaves worms, items and a crash behind.
  std::fill(Board, Board + BoardCells, BoardItem);
  FillBox(30, 40, 200, 150, 99);
  DrawSprite("getready", 80, 89);
  DrawLevel(1, "wbl2");
  EXPECT_EQ(support::Differences(support::Snapshot(), first), "");
  EXPECT_TRUE(std::equal(board.begin(), board.end(), Board));
}

TEST_F(LevelDrawingTest, LevelWithoutWallsIsPlainBoardColour) {
  DrawLevel(14, "wbl2");
  EXPECT_EQ(support::Differences(support::Snapshot(), Expected(14)), "");
  EXPECT_TRUE(std::all_of(Board, Board + BoardCells, [](uint8_t cell) { return cell == BoardEmpty; }));
}

TEST_F(LevelDrawingTest, LevelOutsideOneToFourteenDrawsNothingAndEndsTheProgram) {
  SetGraphicsMode();
  try {
    DrawLevel(15, "wbl2");
    FAIL() << "level 15 was drawn";
  } catch (const scripted::HaltCalled& halt) {
    EXPECT_EQ(halt.exitCode, 1);
  }
  EXPECT_EQ(scripted::ConsoleText(), "Level error: level 15 does not exist.\n");
  EXPECT_EQ(support::Differences(support::Snapshot(), support::Filled(Marker)), "");
}

}  // namespace
