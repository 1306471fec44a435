/*
 * Checks what one step does to a worm: moving, crashing, eating, growing and earning extra lives.
 * The fixture puts WormOne on level 1, heading right from {10, 12}; a test then adjusts the worm,
 * counters or Board, steps, and compares cells, board codes, pixels and tones. That state is
 * global, so loops over cases call SetUp again or rebuild it themselves.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/board.h"
#include "engine/extra_life.h"
#include "engine/items.h"
#include "engine/level_drawing.h"
#include "engine/side_panel.h"
#include "engine/worm_drawing.h"
#include "engine/worm_step.h"
#include "engine/worms.h"
#include "support/play_fixture.h"

namespace {

using support::BoardAt;
using support::SameCell;

using support::Frequencies;
const std::vector<uint16_t> EatTones = {100, 200, 350, 0};
const std::vector<uint16_t> EatAndFanfareTones = {100, 200, 350, 0, 100, 200, 300, 450, 0};

class WormStep : public ::testing::Test {
 protected:
  // Order counts: OpenLevel sets the start cells that PlaceWormAtStart reads, and the worm is
  // drawn after the level so that its cells are marked on the finished board.
  void SetUp() override {
    scripted::Reset();
    support::LoadSpriteSheet(dir_);
    support::OpenLevel(1, {10, 12}, {24, 12});
    DrawLevel(1, "wgr1");
    WormOne = Worm{};
    WormOne.Character = 1;
    WormOne.Lives = WormOne.LivesAtStart = 5;
    PlaceWormAtStart(WormOne, 1, Seat::PlayerOne);
    DrawWorm(WormOne);
    ResetExtraLifeSteps();
    ResetItemsEaten();
  }
  support::WorkFolder dir_;
};

// The worm starts on columns 10, 9 and 8 with 7 vacated. One step right shifts each by one, so the
// old tail cell {8, 12} becomes the vacated one and must be empty again.
TEST_F(WormStep, MoveShiftsTheWormAndFreesTheCellBehind) {
  StepSolo(13, Seat::PlayerOne);
  EXPECT_TRUE(SameCell(WormOne.Head, {11, 12}));
  EXPECT_TRUE(SameCell(WormOne.Body[1], {10, 12}));
  EXPECT_TRUE(SameCell(WormOne.Tail, {9, 12}));
  EXPECT_TRUE(SameCell(WormOne.Vacated, {8, 12}));
  EXPECT_EQ(BoardAt({8, 12}), BoardEmpty);
  for (uint8_t column = 9; column <= 11; ++column) EXPECT_EQ(BoardAt({column, 12}), BoardSolid);
  const support::Picture picture = support::Snapshot();
  EXPECT_TRUE(support::CellShows(picture, {11, 12}, "tracydirr"));
  // Cells are 8 pixels wide and high: column 8 spans x 64 to 71 and row 12 spans y 96 to 103.
  EXPECT_TRUE(support::BoxIs(picture, {64, 96, 71, 103}, BoardBackground));
  EXPECT_EQ(WormOne.Lives, 5);
  EXPECT_TRUE(scripted::ToneLog().empty());
}

TEST_F(WormStep, CrashesIntoWallsWormsAndTheEdgeWithoutMoving) {
  struct CrashCase {
    const char* what;
    Worm worm;
    // True leaves the board without its walls, so the step runs past the board's edge instead of
    // meeting a wall first.
    bool openRing;
  };
  using support::Laid;
  const Worm wall = Laid(2, {31, 5}, 1, 0, {30, 5}, {30, 5});
  // Following its own tail closely: the tail is still marked when the step looks.
  Worm ownTail = Laid(2, {5, 5}, 0, 1, {6, 5}, {5, 6});
  // Closes a two by two loop: head {5, 5}, body {6, 5} and {6, 6}, tail {5, 6}, so the next cell
  // down is the tail.
  ownTail.Length = 2;
  ownTail.Body[2] = {6, 6};
  const Worm edgeRight = Laid(2, {32, 10}, 1, 0, {31, 10}, {31, 10});
  const Worm edgeTop = Laid(2, {0, 0}, 0, -1, {0, 1}, {0, 1});
  const Worm edgeBottom = Laid(2, {10, 24}, 0, 1, {10, 23}, {10, 23});
  const Worm edgeLeft = Laid(2, {0, 7}, -1, 0, {1, 7}, {1, 7});
  const CrashCase cases[] = {
      {"wall", wall, false},           {"own tail", ownTail, false},
      {"off the right edge", edgeRight, true}, {"off the top", edgeTop, true},
      {"off the bottom", edgeBottom, true},    {"off the left", edgeLeft, true},
  };
  for (const CrashCase& c : cases) {
    for (uint8_t& code : Board) code = BoardEmpty;
    if (!c.openRing) DrawLevel(1, "wgr1");
    WormOne = c.worm;
    WormOne.Lives = WormOne.LivesAtStart = 4;
    DrawWorm(WormOne);
    const Worm before = WormOne;
    uint8_t boardBefore[BoardCells];
    // Copied after DrawWorm, which itself marks cells on the Board, so that a later difference can
    // come only from the step.
    std::copy(Board, Board + BoardCells, boardBefore);
    StepSolo(2, Seat::PlayerOne);
    EXPECT_EQ(WormOne.Lives, 3) << c.what;
    EXPECT_TRUE(SameCell(WormOne.Head, before.Head)) << c.what;
    EXPECT_TRUE(SameCell(WormOne.Tail, before.Tail)) << c.what;
    EXPECT_TRUE(std::equal(Board, Board + BoardCells, boardBefore)) << c.what;
  }
}

// The n-th item of an attempt is worth n x 100 points and n cells; after
// the tenth no item follows.
TEST_F(WormStep, MealTable) {
  for (uint8_t n = 1; n <= 10; ++n) {
    SetUp();
    // Colour 77 covers the side panel, so whatever the step redraws can be told from what it
    // leaves alone.
    FillBox(264, 0, 319, 199, 77);
    // Set after SetUp, which resets the count. With n = 3 the meal is the third, giving a score of
    // 1300 and a length of 4.
    ItemsEaten = static_cast<uint8_t>(n - 1);
    WormOne.Score = 1000;
    support::MealAhead(WormOne);
    scripted::ClearToneLog();
    StepSolo(13, Seat::PlayerOne);
    EXPECT_EQ(ItemsEaten, n);
    EXPECT_EQ(WormOne.Score, 1000 + 100 * n);
    EXPECT_EQ(WormOne.Length, 1 + n);
    EXPECT_TRUE(SameCell(WormOne.Head, {11, 12}));
    EXPECT_EQ(BoardAt({11, 12}), BoardSolid);
    EXPECT_EQ(support::ItemOnBoard(), n < 10) << "meal " << int(n);
    EXPECT_EQ(Frequencies(), EatTones) << "meal " << int(n);
    const support::Picture picture = support::Snapshot();
    const support::Box scoreBox = {266, 27, 319, 33};
    EXPECT_EQ(support::Cut(picture, scoreBox),
              support::TextImage(266, 27, 13, ZeroPadded(DecimalText(1000 + 100 * n), 8), scoreBox));
    EXPECT_TRUE(support::BoxIs(picture, {284, 47, 300, 57}, 77)) << "lives only redrawn for an extra life";
  }
}

// Meals on consecutive steps outrun the unfolding tail, yet Length counts their cells at once: 1 +
// 2 + ... + 10 = 55, plus the starting 1, makes 56, the capacity. The same 55 times 100 gives the
// score.
TEST_F(WormStep, TenMealsInARowFillTheBodyExactly) {
  for (int meal = 1; meal <= 10; ++meal) {
    support::MealAhead(WormOne);
    StepSolo(13, Seat::PlayerOne);
  }
  EXPECT_EQ(WormOne.Length, BodyCapacity);
  EXPECT_EQ(WormOne.Score, 5500);
  EXPECT_EQ(ItemsEaten, 10);
  EXPECT_FALSE(support::ItemOnBoard());
}

// Growth shows at the tail: the meal's own step moves as usual, then the
// tail waits on the last body cell from before the meal for n steps.
TEST_F(WormStep, GrowthUnfoldsAtTheTail) {
  ItemsEaten = 2;  // this meal is the third: three cells
  support::MealAhead(WormOne);
  StepSolo(13, Seat::PlayerOne);
  // Keep the next item out of the way of the worm's row.
  for (uint8_t& code : Board)
    if (code == BoardItem) code = BoardEmpty;
  const int tailColumns[] = {9, 9, 9, 9, 10, 11};
  const int lengths[] = {3, 4, 5, 6, 6, 6};
  for (int step = 0; step < 6; ++step) {
    if (step > 0) StepSolo(13, Seat::PlayerOne);
    EXPECT_EQ(WormOne.Tail.column, tailColumns[step]) << "step " << step;
    // Body entries still waiting to unfold share the tail's cell, and the set counts shared cells
    // once: right after the meal Length is 4, but head, body and tail cover only columns 11, 10
    // and 9.
    std::set<int> cells = {support::Index(WormOne.Head), support::Index(WormOne.Tail)};
    for (int i = 1; i <= WormOne.Length; ++i) cells.insert(support::Index(WormOne.Body[i]));
    EXPECT_EQ(static_cast<int>(cells.size()), lengths[step]) << "step " << step;
    for (uint8_t column = 1; column <= 31; ++column) {
      const bool onWorm = column >= WormOne.Tail.column && column <= WormOne.Head.column;
      EXPECT_EQ(BoardAt({column, 12}), onWorm ? BoardSolid : BoardEmpty) << "step " << step << " column " << int(column);
    }
  }
}

// The rows sit around 50000 points for step 1 and 100000 for step 2. The meal must carry the score
// from below the threshold to it or beyond: 49850 + 200 = 50050 earns a life, while 50000 + 100
// does not.
TEST_F(WormStep, ExtraLifeWhenAMealReachesThePlayersThreshold) {
  const struct {
    const char* what;
    Seat player;
    int16_t stepOne, stepTwo;
    int32_t score;
    uint8_t n;
    bool extra;
  } cases[] = {
      {"lands exactly on it", Seat::PlayerOne, 1, 1, 49900, 1, true},
      {"from below to above", Seat::PlayerOne, 1, 1, 49850, 2, true},
      {"short of it", Seat::PlayerOne, 1, 1, 49800, 1, false},
      {"the second threshold", Seat::PlayerOne, 2, 1, 99500, 5, true},
      {"already at it does not count again", Seat::PlayerOne, 1, 1, 50000, 1, false},
      {"seat two counts player two's step", Seat::PlayerTwo, 3, 1, 49900, 1, true},
      {"seat one counts player one's step", Seat::PlayerOne, 3, 1, 49900, 1, false},
      {"tenth meal", Seat::PlayerOne, 1, 1, 49000, 10, true},
  };
  for (const auto& c : cases) {
    SetUp();
    FillBox(264, 0, 319, 199, 77);
    // Index 1 belongs to player one and 2 to player two; both are set after SetUp, which resets
    // them.
    ExtraLifeStep[1] = c.stepOne;
    ExtraLifeStep[2] = c.stepTwo;
    WormOne.Score = c.score;
    ItemsEaten = static_cast<uint8_t>(c.n - 1);
    support::MealAhead(WormOne);
    scripted::ClearToneLog();
    StepSolo(13, c.player);
    const int extra = c.extra ? 1 : 0;
    EXPECT_EQ(WormOne.Lives, 5 + extra) << c.what;
    EXPECT_EQ(WormOne.LivesAtStart, 5 + extra) << c.what;
    EXPECT_EQ(ExtraLifeStep[1], c.stepOne + (c.player == Seat::PlayerOne ? extra : 0)) << c.what;
    EXPECT_EQ(ExtraLifeStep[2], c.stepTwo + (c.player == Seat::PlayerTwo ? extra : 0)) << c.what;
    EXPECT_EQ(WormOne.Score, c.score + 100 * c.n) << c.what;
    EXPECT_EQ(Frequencies(), c.extra ? EatAndFanfareTones : EatTones) << c.what;
    const support::Picture picture = support::Snapshot();
    const support::Box livesBox = {284, 47, 300, 57};
    if (c.extra)
      EXPECT_EQ(support::Cut(picture, livesBox), support::TextImage(284, 47, 13, "06", livesBox)) << c.what;
    else
      EXPECT_TRUE(support::BoxIs(picture, {284, 47, 300, 57}, 77)) << c.what;
  }
}

// With a panel top of 100 the boxes lie 100 pixels lower than in the tests above: the score at 127
// instead of 27, the lives at 147 instead of 47.
TEST_F(WormStep, LowerPanelBlockForTheWormAtPanelTop100) {
  FillBox(264, 0, 319, 199, 77);
  WormOne.Score = 49900;
  support::MealAhead(WormOne);
  StepWorm(WormOne, 32, PanelTopTwo, Seat::PlayerTwo);
  const support::Picture picture = support::Snapshot();
  const support::Box scoreBox = {266, 127, 319, 133}, livesBox = {284, 147, 300, 157};
  EXPECT_EQ(support::Cut(picture, scoreBox), support::TextImage(266, 127, 32, "00050000", scoreBox));
  EXPECT_EQ(support::Cut(picture, livesBox), support::TextImage(284, 147, 32, "06", livesBox));
  EXPECT_TRUE(support::BoxIs(picture, {264, 0, 319, 99}, 77)) << "the top block is left alone";
}

// Lives are a byte: an extra life at the top must not wrap them to zero.
TEST_F(WormStep, ExtraLivesStopAt255) {
  // Each counter stops by itself: with Lives 0 and LivesAtStart 255, Lives still rises to 1.
  const struct {
    uint8_t lives, atStart, livesAfter, atStartAfter;
  } cases[] = {{255, 255, 255, 255}, {0, 255, 1, 255}, {254, 254, 255, 255}};
  for (const auto& c : cases) {
    SetUp();
    WormOne.Lives = c.lives;
    WormOne.LivesAtStart = c.atStart;
    WormOne.Score = 49900;
    support::MealAhead(WormOne);
    StepSolo(13, Seat::PlayerOne);
    EXPECT_EQ(WormOne.Lives, c.livesAfter);
    EXPECT_EQ(WormOne.LivesAtStart, c.atStartAfter);
  }
}

}  // namespace
