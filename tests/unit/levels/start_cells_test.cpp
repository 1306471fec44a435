/*
 * Checks how the start cells of the two worms are looked up in a level's map. The first test
 * writes codes straight into LevelMaps, without a level file, and expects the four functions to
 * give the column and row of the last matching cell, reading row by row. The second calls the same
 * functions with bad level numbers and expects the program to end with exit code 1 and a message
 * in text mode.
 */
#include "levels/start_cells.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/pixels.h"
#include "levels/level_store.h"
#include "platform/display.h"
#include "scripted.h"
#include "support/level_maps.h"

using support::SetCell;

namespace {

struct Placed {
  int c, r;
  uint8_t code;
};

struct Case {
  const char* what;
  int level;
  std::vector<Placed> cells;
  int oneColumn, oneRow, twoColumn, twoRow;
};

TEST(StartCellsTest, LastCellInRowOrderHoldingTheCodeWins) {
  // What counts is the place c + 33 * r on the map and not the order of the list: for worm two in
  // level 14, (20, 5) is cell 185 and beats (3, 5), cell 168, though it is listed first.
  const Case cases[] = {
      {"single cells", 4, {{5, 12, 2}, {27, 12, 3}}, 5, 12, 27, 12},
      {"the lower cell wins though further left", 1, {{30, 3, 2}, {4, 20, 2}, {10, 10, 3}}, 4, 20, 10, 10},
      {"within a row the right one wins", 14, {{4, 20, 2}, {9, 20, 2}, {20, 5, 3}, {3, 5, 3}}, 9, 20, 20, 5},
      {"a 3 never counts for worm one", 7, {{1, 1, 2}, {31, 23, 3}}, 1, 1, 31, 23},
      {"the corners of the map", 8, {{0, 0, 2}, {32, 24, 3}}, 0, 0, 32, 24},
      {"the last cell of the map", 2, {{32, 24, 2}, {0, 24, 3}, {32, 0, 3}}, 32, 24, 0, 24},
      {"other codes are not starts", 11, {{6, 6, 2}, {7, 7, 3}, {20, 20, 4}, {21, 21, 200}, {22, 22, 255}}, 6, 6, 7,
       7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The maps outlive a case, so a start cell left from the one before could win the search.
    for (LevelMap& map : LevelMaps) map = LevelMap{};
    // The same codes in the neighbouring levels must not count.
    for (int other : {c.level - 1, c.level + 1})
      if (other >= 1 && other <= LevelCount) {
        // These are cells 808 and 809 of 825, so a search in the wrong level would give (16, 24)
        // or (17, 24), which no case expects. Levels 1 and 14 have one neighbour each.
        SetCell(other, 16, 24, CellStartOne);
        SetCell(other, 17, 24, CellStartTwo);
      }
    for (const Placed& p : c.cells) SetCell(c.level, p.c, p.r, p.code);
    uint8_t level = static_cast<uint8_t>(c.level);
    EXPECT_EQ(StartColumnOne(level), c.oneColumn);
    EXPECT_EQ(StartRowOne(level), c.oneRow);
    EXPECT_EQ(StartColumnTwo(level), c.twoColumn);
    EXPECT_EQ(StartRowTwo(level), c.twoRow);
  }
}

TEST(StartCellsTest, LevelNumbersOutsideOneToFourteenEndTheProgramWithAMessage) {
  struct Operation {
    const char* name;
    uint8_t (*call)(uint8_t);
  };
  const Operation operations[] = {{"StartColumnOne", StartColumnOne},
                                  {"StartRowOne", StartRowOne},
                                  {"StartColumnTwo", StartColumnTwo},
                                  {"StartRowTwo", StartRowTwo}};
  const int levels[] = {0, 15, 200};
  for (const Operation& operation : operations)
    for (int level : levels) {
      SCOPED_TRACE(testing::Message() << operation.name << " " << level);
      scripted::Reset();
      SetGraphicsMode();
      // An operation that returns is recorded as a failure, and the loop still goes on to the
      // remaining level numbers.
      try {
        operation.call(static_cast<uint8_t>(level));
        ADD_FAILURE() << "returned";
      } catch (const scripted::HaltCalled& halt) {
        EXPECT_EQ(halt.exitCode, 1);
      }
      EXPECT_EQ(CurrentVideoMode(), TextMode);
      EXPECT_EQ(scripted::ConsoleText(), "Level error: level " + std::to_string(level) + " does not exist.\n");
    }
}

}  // namespace
