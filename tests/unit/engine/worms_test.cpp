/*
 * Checks that PlaceWormAtStart lays a worm behind the head given by the level and seat, and that
 * DrawWorm marks it on the Board. Seat one faces right and seat two left, so their bodies extend
 * in opposite directions. The second test lays worms partly off the board and compares every cell.
 */
#include "engine/worms.h"

#include <gtest/gtest.h>

#include "engine/board.h"
#include "engine/worm_drawing.h"
#include "support/play_fixture.h"

namespace {

struct StartCase {
  Seat seat;
  Cell start;
  Cell body, tail, vacated;
  int8_t dx;
};

TEST(PlaceWormAtStart, LaysTheWormBehindTheHeadOfItsSeat) {
  support::OpenLevel(3, {10, 7}, {20, 15});
  const StartCase cases[] = {
      {Seat::PlayerOne, {10, 7}, {9, 7}, {8, 7}, {7, 7}, 1},
      {Seat::PlayerTwo, {20, 15}, {21, 15}, {22, 15}, {23, 15}, -1},
  };
  for (const StartCase& c : cases) {
    Worm worm{};
    // Length and direction start out different from a fresh worm's, so the checks below show that
    // placing resets them.
    worm.Length = 30;
    worm.DeltaY = 1;
    worm.TurnTaken = 1;
    worm.Lives = 4;
    worm.Score = 1234;
    PlaceWormAtStart(worm, 3, c.seat);
    EXPECT_TRUE(support::SameCell(worm.Head, c.start));
    EXPECT_TRUE(support::SameCell(worm.Body[1], c.body));
    EXPECT_TRUE(support::SameCell(worm.Tail, c.tail));
    EXPECT_TRUE(support::SameCell(worm.Vacated, c.vacated));
    EXPECT_EQ(worm.DeltaX, c.dx);
    EXPECT_EQ(worm.DeltaY, 0);
    EXPECT_EQ(worm.Length, 1);
    EXPECT_EQ(worm.Lives, 4) << "placing leaves the player's lives alone";
    EXPECT_EQ(worm.Score, 1234);
  }
}

// A start cell at the edge lays body cells off the board; drawing such a
// worm must neither write outside the Board nor wrap onto another row.
TEST(PlaceWormAtStart, StartAtTheEdgeKeepsTheBoardIntact) {
  scripted::Reset();
  support::WorkFolder dir;
  support::LoadSpriteSheet(dir);
  const struct {
    Seat seat;
    Cell one, two;
    Cell head;
  } cases[] = {
      {Seat::PlayerOne, {1, 5}, {20, 20}, {1, 5}},
      {Seat::PlayerOne, {0, 24}, {20, 20}, {0, 24}},
      {Seat::PlayerTwo, {3, 3}, {31, 9}, {31, 9}},
      {Seat::PlayerTwo, {3, 3}, {32, 0}, {32, 0}},
  };
  for (const auto& c : cases) {
    support::OpenLevel(1, c.one, c.two);
    // Fills the board with a code the worm's cells do not use, so a stray write shows wherever it
    // lands.
    for (uint8_t& code : Board) code = BoardItem;
    Worm worm{};
    worm.Character = 2;
    PlaceWormAtStart(worm, 1, c.seat);
    DrawWorm(worm);
    for (int r = 0; r < BoardRows; ++r)
      for (int col = 0; col < BoardColumns; ++col) {
        // Counts columns behind the head, negative in front of it. For seat one at {1, 5} the tail
        // falls on column -1, whose unchecked index would be the last cell of row 4.
        const int away = (c.seat == Seat::PlayerOne ? c.head.column - col : col - c.head.column);
        const bool onWorm = r == c.head.row && away >= 0 && away <= 2;
        const bool vacated = r == c.head.row && away == 3;
        const uint8_t want = onWorm ? BoardSolid : vacated ? BoardEmpty : BoardItem;
        EXPECT_EQ(Board[col + BoardColumns * r], want) << "cell " << col << "," << r;
      }
  }
}

}  // namespace
