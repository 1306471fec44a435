/*
 * Runs PlaceItem on boards built by hand and reads the outcome back from the Board and the screen.
 * The fixture starts each test with a fresh scripted state, loaded sprites and reset worms and
 * item count. A test then sets the vacated cells, which PlaceItem must avoid, places an item and
 * finds it with ItemCell. Since PlaceItem depends on the clock, one test moves the scripted time
 * before each placement and another leaves it alone to show that the outcome repeats.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/board.h"
#include "engine/items.h"
#include "engine/level_drawing.h"
#include "engine/worms.h"
#include "support/play_fixture.h"

namespace {

using support::BoardAt;

// Where the one item on the Board is.
bool ItemCell(Cell& cell) {
  // Returns false and leaves cell unwritten when the Board holds no item, so callers check the
  // result before using cell.
  int found = 0;
  for (int i = 0; i < BoardCells; ++i)
    if (Board[i] == BoardItem) {
      // The Board is stored row by row: with 33 columns, index 304 is column 304 % 33 = 7, row 304
      // / 33 = 9.
      cell = {static_cast<uint8_t>(i % BoardColumns), static_cast<uint8_t>(i / BoardColumns)};
      ++found;
    }
  EXPECT_LE(found, 1) << "one item at a time";
  return found == 1;
}

class Items : public ::testing::Test {
 protected:
  void SetUp() override {
    scripted::Reset();
    support::LoadSpriteSheet(dir_);
    ResetWorms();
    ResetItemsEaten();
  }
  // Changes Board codes only; the item's picture stays on the screen until ClearScreen or a
  // redraw.
  void ClearItem() {
    for (uint8_t& code : Board)
      if (code == BoardItem) code = BoardEmpty;
  }
  support::WorkFolder dir_;
};

// Many placements at many clock readings, on boards with walls and worms:
// the item only ever lands on a free cell inside the ring, outside the rows
// and columns of both worms' vacated cells, and shows one of the pictures.
TEST_F(Items, NeverOnWallsWormsTheRingOrAnExcludedLine) {
  const struct {
    const char* what;
    Cell vacatedOne, vacatedTwo;
  } cases[] = {
      {"both worms' vacated cells count", {5, 12}, {20, 7}},
      {"a one-player level with worm two never used", {9, 3}, {0, 0}},
  };
  std::set<Colour> itemColours;
  for (const char* name : ItemSprites) itemColours.insert(support::SpriteColour(name));
  for (const auto& c : cases) {
    std::vector<std::string> rows(BoardRows, std::string(BoardColumns, '.'));
    for (int col = 0; col < BoardColumns; ++col) rows[0][col] = rows[24][col] = '#';
    for (int r = 0; r < BoardRows; ++r) rows[r][0] = rows[r][32] = '#';
    for (int r = 4; r < 20; ++r) rows[r][16] = '#';     // a wall down the middle
    for (int col = 2; col < 30; ++col) rows[18][col] = '#';  // and one across
    rows[10][10] = '1';
    rows[10][25] = '2';
    support::SetLevel(1, rows);
    DrawLevel(1, "wbl1");
    // Comes after DrawLevel, which rebuilds the whole Board from the map and would wipe this body.
    for (uint8_t column = 3; column <= 12; ++column) BoardAt({column, 14}) = BoardSolid;  // a worm's body
    WormOne.Vacated = c.vacatedOne;
    WormTwo.Vacated = c.vacatedTwo;
    std::set<int> used;
    for (int tick = 0; tick < 400; ++tick) {
      // Each tick moves the clock by 55 ms from nine o'clock, so the 400 placements see 400
      // different readings over about 22 seconds.
      scripted::SetTimeOfDayBaseMs(9LL * 3600 * 1000 + tick * 55);
      ClearScreen(0);
      ClearItem();
      // Taken after the old item is cleared, so the chosen cell must read as empty here even if
      // the last item lay there.
      std::vector<uint8_t> before(Board, Board + BoardCells);
      PlaceItem();
      Cell cell;
      ASSERT_TRUE(ItemCell(cell)) << c.what;
      used.insert(support::Index(cell));
      EXPECT_EQ(before[support::Index(cell)], BoardEmpty) << c.what;
      EXPECT_GE(cell.column, 1);
      EXPECT_LE(cell.column, 31);
      EXPECT_GE(cell.row, 1);
      EXPECT_LE(cell.row, 23);
      EXPECT_NE(cell.column, c.vacatedOne.column) << c.what;
      EXPECT_NE(cell.row, c.vacatedOne.row) << c.what;
      // With worm two unused its vacated cell is (0, 0), whose row and column belong to the ring,
      // so nothing further is excluded.
      EXPECT_NE(cell.column, c.vacatedTwo.column) << c.what;
      EXPECT_NE(cell.row, c.vacatedTwo.row) << c.what;
      const support::Picture picture = support::Snapshot();
      // The top left pixel of the cell's 8 x 8 box gives the colour that the whole box must then
      // show.
      const Colour shown = picture[cell.column * 8 + ScreenWidth * cell.row * 8];
      EXPECT_TRUE(itemColours.count(shown)) << c.what;
      EXPECT_TRUE(support::BoxIs(picture, {cell.column * 8, cell.row * 8, cell.column * 8 + 7, cell.row * 8 + 7}, shown));
      // Puts the item into the old copy, so that one comparison covers every other cell of the
      // Board.
      before[support::Index(cell)] = BoardItem;
      EXPECT_TRUE(std::equal(before.begin(), before.end(), Board)) << "only the item's cell changes";
    }
    EXPECT_GT(used.size(), 100u) << c.what << ": cells spread over the board";
  }
}

TEST_F(Items, AfterTheTenthNothingIsPlaced) {
  support::OpenLevel(1, {10, 10}, {20, 10});
  DrawLevel(1, "wbl1");
  ItemsEaten = 10;
  const support::Picture screen = support::Snapshot();
  PlaceItem();
  EXPECT_FALSE(support::ItemOnBoard());
  EXPECT_EQ(support::Snapshot(), screen);
}

TEST_F(Items, SameClockReadingSamePictureAndCell) {
  support::OpenLevel(1, {10, 10}, {20, 10});
  DrawLevel(1, "wbl1");
  std::set<std::pair<int, int>> placements;
  // The clock is not moved between rounds, so equal pairs of cell and colour fall together in the
  // set and leave one entry.
  for (int again = 0; again < 3; ++again) {
    ClearItem();
    ClearScreen(0);
    PlaceItem();
    Cell cell;
    ASSERT_TRUE(ItemCell(cell));
    placements.insert({support::Index(cell), support::Snapshot()[cell.column * 8 + ScreenWidth * cell.row * 8]});
  }
  EXPECT_EQ(placements.size(), 1u);
}

// Boards that leave the random draws nothing, or nearly nothing: the game
// must still go on, and never put the item where it cannot be.
TEST_F(Items, CrowdedBoardsNeverHang) {
  const struct {
    const char* what;
    std::vector<Cell> free;
    Cell vacatedOne;
    bool placed;
    Cell where;
  } cases[] = {
      {"one allowed cell is found", {{7, 9}, {3, 3}}, {3, 3}, true, {7, 9}},
      {"only excluded cells: one of them all the same", {{3, 8}, {12, 3}}, {3, 3}, true, {12, 3}},
      {"no free cell at all", {}, {3, 3}, false, {0, 0}},
      {"the ring is never used", {{0, 5}, {32, 9}, {4, 24}}, {1, 1}, false, {0, 0}},
  };
  for (const auto& c : cases) {
    // Closes every cell, the previous case's item included, before the listed ones are opened. In
    // the second case (3, 8) shares column 3 and (12, 3) shares row 3 with the vacated cell, so
    // PlaceItem has to fall back on an excluded cell.
    for (uint8_t& code : Board) code = BoardSolid;
    for (const Cell& cell : c.free) BoardAt(cell) = BoardEmpty;
    WormOne.Vacated = c.vacatedOne;
    PlaceItem();
    Cell cell;
    EXPECT_EQ(ItemCell(cell), c.placed) << c.what;
    if (c.placed) {
      EXPECT_TRUE(support::SameCell(cell, c.where)) << c.what;
    }
  }
}

}  // namespace
