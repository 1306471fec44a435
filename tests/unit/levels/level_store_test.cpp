/*
 * Checks that LoadLevels copies the fourteen 33 by 25 maps from LEVELS.DAT into the program-wide
 * LevelMaps, and that LevelMapOf hands them out by a number counted from 1. The tests build a file
 * with LevelsFile from a function of level, column and row, load it, and compare the maps with
 * that same function or with the walls they placed. Files that are missing, too short or without a
 * start cell must end the load with the right exit code and message.
 */
#include "levels/level_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "gfx/grid_files.h"
#include "gfx/pixels.h"
#include "platform/display.h"
#include "scripted.h"
#include "support/exit_code.h"
#include "support/folder.h"
#include "support/game_data.h"
#include "support/level_maps.h"

using support::LevelsFile;
using support::Playable;

namespace {

int ExitCodeOfLoad() { return support::ExitCodeOf(LoadLevels); }

// A code no level file here holds, so a filled cell shows.
constexpr uint8_t Unfilled = 77;

bool NothingFilled() {
  for (const LevelMap& map : LevelMaps)
    for (uint8_t cell : map.cells)
      if (cell != Unfilled) return false;
  return true;
}

class LevelStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scripted::Reset();
    ForgetGridFiles();
    // The maps are program-wide: start every test from the same ones,
    // whatever an earlier test in this process loaded.
    for (LevelMap& map : LevelMaps) std::fill(std::begin(map.cells), std::end(map.cells), Unfilled);
  }
  support::WorkFolder dir;
};

// Distinct codes per level and cell, none of them a start cell except one
// cell each for the two worms, placed differently in every level.
uint8_t Varied(int k, int c, int r) {
  if (c == k && r == 1) return CellStartOne;
  if (c == k && r == 2) return CellStartTwo;
  // The codes start at 4 and shift by 1 per column, 3 per row and 11 per level, so a map read from
  // a neighbouring place shows: cell (5, 3) is 4 + 36 = 40 in level 2 and 51 in level 3.
  return static_cast<uint8_t>(4 + (c + 3 * r + 11 * k) % 150);
}

TEST_F(LevelStoreTest, EveryCellComesFromItsPlaceInTheFileAndSpareBytesAreNeverRead) {
  // Spare bytes that would show up as extra start cells if they were read.
  dir.Write("LEVELS.DAT", LevelsFile(Varied, CellStartTwo));
  ASSERT_EQ(ExitCodeOfLoad(), -1);
  for (int k = 1; k <= LevelCount; ++k)
    for (int r = 0; r < BoardRows; ++r)
      for (int c = 0; c < BoardColumns; ++c)
        ASSERT_EQ(LevelMaps[k - 1].cells[c + BoardColumns * r], Varied(k, c, r))
            << "level " << k << " cell (" << c << ", " << r << ")";
}

TEST_F(LevelStoreTest, WallBlockInTheSecondBandPositionGivesLevelTwoItsWalls) {
  // File columns 34 to 66 of rows 0 to 24 are all wall, the rest floor.
  std::string bytes = LevelsFile(Playable, 0);
  for (int y = 0; y < 51; ++y)
    for (int x = 0; x < 249; ++x) {
      char& byte = bytes[x + 249 * y];
      // The old walls have to go before the block is filled: in the other order this line would
      // erase the new walls too. Start cells are neither wall nor empty, so they stay, and the
      // load does not refuse the file for lacking them.
      if (byte == CellWall) byte = CellEmpty;
      if (x >= 34 && x <= 66 && y <= 24 && byte == CellEmpty) byte = CellWall;
    }
  dir.Write("LEVELS.DAT", bytes);
  ASSERT_EQ(ExitCodeOfLoad(), -1);
  for (int k = 1; k <= LevelCount; ++k)
    for (int i = 0; i < BoardCells; ++i) {
      uint8_t cell = LevelMaps[k - 1].cells[i];
      bool start = cell == CellStartOne || cell == CellStartTwo;
      EXPECT_EQ(cell == CellWall, k == 2 && !start) << "level " << k << " cell " << i;
    }
}

TEST_F(LevelStoreTest, FileOfExactlyTheLastByteReadIsEnough) {
  // The last byte read is column 236 of row 50, at 236 + 249 * 50 = 12686, so 12687 bytes are just
  // enough. It holds the bottom right cell of level 14, which is checked below.
  dir.Write("LEVELS.DAT", LevelsFile(Playable, 0).substr(0, 12687));
  EXPECT_EQ(ExitCodeOfLoad(), -1);
  EXPECT_EQ(LevelMaps[13].cells[32 + 33 * 24], CellWall);
}

TEST_F(LevelStoreTest, FileOneByteShortEndsWithOneHundred) {
  dir.Write("LEVELS.DAT", LevelsFile(Playable, 0).substr(0, 12686));
  EXPECT_EQ(ExitCodeOfLoad(), 100);
  EXPECT_EQ(scripted::ConsoleText(), "");
}

TEST_F(LevelStoreTest, MissingFileIsReportedBeforeAnyMapIsFilled) {
  EXPECT_EQ(ExitCodeOfLoad(), 1);
  EXPECT_EQ(scripted::ConsoleText(), " File error: LEVELS.DAT\n");
  EXPECT_TRUE(NothingFilled());
}

TEST_F(LevelStoreTest, LevelWithoutAStartCellIsRejected) {
  struct Case {
    int level;
    bool noOne, noTwo;
    const char* message;
  };
  // With both start cells gone, as in level 9, the message for worm one is the one expected, and
  // it stands alone.
  const Case cases[] = {
      {1, true, false, " Level error: level 1 has no start cell for worm one.\n"},
      {14, false, true, " Level error: level 14 has no start cell for worm two.\n"},
      {9, true, true, " Level error: level 9 has no start cell for worm one.\n"},
      {7, false, true, " Level error: level 7 has no start cell for worm two.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // The cases share one test, so the console text and the file of the case before must be
    // dropped here; SetUp runs just once.
    scripted::Reset();
    ForgetGridFiles();
    auto cellAt = [&](int k, int column, int row) -> uint8_t {
      uint8_t code = Playable(k, column, row);
      bool dropped = (code == CellStartOne && c.noOne) || (code == CellStartTwo && c.noTwo);
      return k == c.level && dropped ? CellEmpty : code;
    };
    dir.Write("LEVELS.DAT", LevelsFile(cellAt, 0));
    EXPECT_EQ(ExitCodeOfLoad(), 1);
    EXPECT_EQ(scripted::ConsoleText(), c.message);
  }
}

TEST_F(LevelStoreTest, LevelNumbersOutsideOneToFourteenAreAFaultReportedInTextMode) {
  const int levels[] = {0, 15, 255};
  for (int level : levels) {
    scripted::Reset();
    // Starting in graphics mode gives the check for TextMode below a meaning: the fault itself has
    // to switch back before its message.
    SetGraphicsMode();
    try {
      LevelMapOf(static_cast<uint8_t>(level));
      ADD_FAILURE() << "level " << level << " was handed out";
    } catch (const scripted::HaltCalled& halt) {
      EXPECT_EQ(halt.exitCode, 1);
    }
    EXPECT_EQ(CurrentVideoMode(), TextMode);
    EXPECT_EQ(scripted::ConsoleText(), "Level error: level " + std::to_string(level) + " does not exist.\n");
  }
  // Comparing addresses shows that the caller gets the stored map itself and not a copy.
  EXPECT_EQ(&LevelMapOf(1), &LevelMaps[0]);
  EXPECT_EQ(&LevelMapOf(14), &LevelMaps[13]);
}

}  // namespace
