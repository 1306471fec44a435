/*
 * Plays two worms on one board, first a single StepDuo at a time, then whole levels through
 * PlayDuoLevel. The DuoStep tests lay both worms by hand, step once and look at heads, lives and
 * scores. In the DuoLevel tests a Director calls back at each get-ready, where pictures and worms
 * are recorded, and at each step, where a test sets a wall or a meal or presses Escape. Worms,
 * board and counters are globals that outlive a test, so the order of resetting, laying and
 * stepping matters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/board.h"
#include "engine/duo_level.h"
#include "engine/extra_life.h"
#include "engine/game_speed.h"
#include "engine/items.h"
#include "engine/level_drawing.h"
#include "engine/worm_drawing.h"
#include "engine/worms.h"
#include "platform/steering.h"
#include "support/play_fixture.h"

namespace {

using support::BoardAt;
using support::Laid;
using support::SameCell;

class DuoStep : public ::testing::Test {
 protected:
  void SetUp() override {
    scripted::Reset();
    support::LoadSpriteSheet(dir_);
    ResetExtraLifeSteps();
    ResetItemsEaten();
  }
  support::WorkFolder dir_;
};

// Worm one steps first, and worm two meets the Board as worm one left it.
TEST_F(DuoStep, WormOneMovesFirst) {
  // In the third case worm one leaves {10, 12} as it steps up to {10, 9}, so worm two can enter it
  // from {11, 12}. The fourth swaps them: worm two has not moved yet, its tail still fills {10,
  // 12}, and worm one crashes. A crashed worm keeps its head where it was and drops from 3 lives
  // to 2.
  const struct {
    const char* what;
    Worm one, two;
    bool oneCrashes, twoCrashes;
    Cell oneHead, twoHead;
  } cases[] = {
      {"both make for one empty cell: worm one takes it",
       Laid(1, {10, 10}, 1, 0, {9, 10}, {8, 10}, {7, 10}), Laid(2, {12, 10}, -1, 0, {13, 10}, {14, 10}, {15, 10}),
       false, true, {11, 10}, {12, 10}},
      {"heads facing on neighbouring cells: both crash",
       Laid(1, {10, 10}, 1, 0, {9, 10}, {8, 10}, {7, 10}), Laid(2, {11, 10}, -1, 0, {12, 10}, {13, 10}, {14, 10}),
       true, true, {10, 10}, {11, 10}},
      {"worm two may take the cell worm one's tail just left",
       Laid(1, {10, 10}, 0, -1, {10, 11}, {10, 12}, {10, 13}), Laid(2, {11, 12}, -1, 0, {12, 12}, {13, 12}, {14, 12}),
       false, false, {10, 9}, {10, 12}},
      {"worm one may not take the cell worm two's tail is about to leave",
       Laid(1, {11, 12}, -1, 0, {12, 12}, {13, 12}, {14, 12}), Laid(2, {10, 10}, 0, -1, {10, 11}, {10, 12}, {10, 13}),
       true, false, {11, 12}, {10, 9}},
  };
  support::OpenLevel(1, {3, 3}, {28, 20});
  for (const auto& c : cases) {
    // Drawn afresh for each case, and before the worms, so that no worm of the case before is left
    // in the way.
    DrawLevel(1, "wre1");
    WormOne = c.one;
    WormTwo = c.two;
    DrawWorm(WormOne);
    DrawWorm(WormTwo);
    StepDuo(13, 2);
    EXPECT_EQ(WormOne.Lives, c.oneCrashes ? 2 : 3) << c.what;
    EXPECT_EQ(WormTwo.Lives, c.twoCrashes ? 2 : 3) << c.what;
    EXPECT_TRUE(SameCell(WormOne.Head, c.oneHead)) << c.what;
    EXPECT_TRUE(SameCell(WormTwo.Head, c.twoHead)) << c.what;
  }
}

// The item placed after worm one's meal can be the cell right ahead of
// worm two, which then eats it in the same cycle as the second item.
TEST_F(DuoStep, ItemPlacedAfterWormOnesMealEatenByWormTwoAtOnce) {
  WormOne = Laid(1, {5, 5}, 1, 0, {4, 5}, {3, 5}, {2, 5});
  // Worm two came up column 20 and turned left, so its ahead cell lies
  // outside the lines of both vacated cells.
  WormTwo = Laid(3, {20, 15}, -1, 0, {20, 16}, {20, 17}, {20, 18});
  // This overwrites the whole board, so it must come before the worms, the item and the empty
  // cell. {19, 15} is then opened as a place for the item that follows worm one's meal.
  for (uint8_t& code : Board) code = BoardSolid;
  DrawWorm(WormOne);
  DrawWorm(WormTwo);
  BoardAt({6, 5}) = BoardItem;
  BoardAt({19, 15}) = BoardEmpty;
  StepDuo(13, 32);
  EXPECT_EQ(WormOne.Score, 100);
  EXPECT_EQ(WormTwo.Score, 200);
  EXPECT_EQ(WormTwo.Length, 3);
  EXPECT_EQ(ItemsEaten, 2);
  EXPECT_TRUE(SameCell(WormTwo.Head, {19, 15}));
}

class DuoLevel : public support::PlayTest {
 protected:
  void SetUp() override {
    PlayTest::SetUp();
    ResetExtraLifeSteps();
    support::OpenLevel(4, {8, 12}, {24, 12});
  }

  struct Result {
    uint8_t livesOne, livesTwo;
    int32_t scoreOne, scoreTwo;
  };

  // onStep gets the attempt, counted from 1 by the pictures in seen_, and the step, counted from 1
  // again after each get-ready. A test that calls Play more than once has to clear seen_ in
  // between, or the attempt number runs on.
  Result Play(Result start, uint8_t characterOne, uint8_t characterTwo, std::function<void(int attempt, int step)> onStep) {
    support::Director director;
    director.onGetReady = [this] {
      seen_.push_back(support::Snapshot());
      one_.push_back(WormOne);
      two_.push_back(WormTwo);
      step_ = 0;
    };
    director.onStep = [this, onStep] { onStep(static_cast<int>(seen_.size()), ++step_); };
    support::Direct(director);
    Result r = start;
    PlayDuoLevel(4, r.livesOne, r.livesTwo, r.scoreOne, r.scoreTwo, characterOne, characterTwo);
    scripted::SetKeyFeeder(nullptr);
    return r;
  }

  // One entry per attempt, taken at get-ready, so index 1 is the start of the second attempt.
  std::vector<support::Picture> seen_;
  std::vector<Worm> one_, two_;
  int step_ = 0;
};

TEST_F(DuoLevel, AttemptStartsWithBothWormsAndBothPanelBlocks) {
  const Result r = Play({3, 4, 1200, 3400}, 2, 1, [](int, int) { scripted::PushKey(27); });
  ASSERT_EQ(seen_.size(), 1u);
  support::ExpectPanel(seen_[0], 0, 2, "BOBBY", "00001200", "03");
  support::ExpectPanel(seen_[0], 100, 13, "TRACY", "00003400", "04");
  EXPECT_TRUE(SameCell(one_[0].Head, {8, 12}));
  EXPECT_EQ(one_[0].DeltaX, 1);
  EXPECT_TRUE(SameCell(two_[0].Head, {24, 12}));
  EXPECT_TRUE(SameCell(two_[0].Tail, {26, 12}));
  EXPECT_EQ(two_[0].DeltaX, -1);
  EXPECT_TRUE(support::CellShows(seen_[0], {8, 12}, "bobbydirr"));
  EXPECT_TRUE(support::CellShows(seen_[0], {24, 12}, "tracydirl"));
  EXPECT_TRUE(support::CellShows(seen_[0], {25, 12}, "tracypart"));
  // Escape ends the level for both players at once.
  EXPECT_EQ(r.livesOne, 0);
  EXPECT_EQ(r.livesTwo, 0);
  EXPECT_EQ(r.scoreOne, 1200);
  EXPECT_EQ(r.scoreTwo, 3400);
}

// Two pads each steer their own player's worm while the level plays.
TEST_F(DuoLevel, TellsThatTheKeysSteerTwoWormsWhileItPlays) {
  std::vector<Steering> told;
  support::Director director;
  director.onGetReady = [&] { told.push_back(CurrentSteering()); };
  director.onStep = [&] {
    told.push_back(CurrentSteering());
    // told holds one entry from get-ready and one from each step, so Escape goes in at step 2. The
    // level must end before a third step, or told would be longer than the three entries expected.
    if (told.size() == 3) scripted::PushKey(27);
  };
  support::Direct(director);
  uint8_t livesOne = 3, livesTwo = 3;
  int32_t scoreOne = 0, scoreTwo = 0;
  PlayDuoLevel(4, livesOne, livesTwo, scoreOne, scoreTwo, 1, 2);
  scripted::SetKeyFeeder(nullptr);
  EXPECT_EQ(told, std::vector<Steering>(3, Steering::TwoWorms));
  EXPECT_EQ(CurrentSteering(), Steering::Menus);
}

TEST_F(DuoLevel, BothCrashInOneCycle) {
  // With 1 life each the level is over after one attempt. With 3 and 2 both have lives left, so a
  // second attempt starts, and Escape ends it on its first step.
  const struct {
    Result start;
    size_t attempts;
  } cases[] = {{{1, 1, 0, 0}, 1}, {{3, 2, 0, 0}, 2}};
  for (const auto& c : cases) {
    SetUp();
    seen_.clear();
    one_.clear();
    two_.clear();
    const Result r = Play(c.start, 1, 3, [](int attempt, int step) {
      if (step != 1) return;
      if (attempt == 1) {
        support::WallAhead(WormOne);
        support::WallAhead(WormTwo);
      } else {
        scripted::PushKey(27);
      }
    });
    ASSERT_EQ(seen_.size(), c.attempts);
    // Two pictures, two sounds, two waits, worm one's first.
    const std::vector<int32_t> crashCycle = {131, 300, 500, 300, 500};
    const std::vector<int32_t>& delays = scripted::DelayLog();
    // After the 131 come a 300 and a 500 for each worm. The second case plays on into another
    // attempt, which may log more delays, so just the beginning is compared.
    ASSERT_GE(delays.size(), crashCycle.size());
    EXPECT_TRUE(std::equal(crashCycle.begin(), crashCycle.end(), delays.begin()));
    EXPECT_EQ(scripted::ToneLog()[0].frequency, 50);
    EXPECT_EQ(scripted::ToneLog()[2].frequency, 50);
    if (c.attempts == 1) {
      EXPECT_EQ(r.livesOne, 0);
      EXPECT_EQ(r.livesTwo, 0);
      const support::Picture last = support::Snapshot();
      const Colour crash = support::SpriteColour("crash");
      EXPECT_TRUE(support::BoxIs(last, {64 - 26, 90, 64 + 28, 109}, crash));
      EXPECT_TRUE(support::BoxIs(last, {192 - 26, 90, 192 + 28, 109}, crash));
    } else {
      // Each lost one life; the level starts again for both.
      EXPECT_EQ(one_[1].Lives, 2);
      EXPECT_EQ(two_[1].Lives, 1);
      EXPECT_EQ(one_[1].Length, 1);
      EXPECT_TRUE(SameCell(one_[1].Head, {8, 12}));
      EXPECT_TRUE(SameCell(two_[1].Head, {24, 12}));
      support::ExpectPanel(seen_[1], 0, 13, "TRACY", "00000000", "02");
      support::ExpectPanel(seen_[1], 100, 32, "LOUIS", "00000000", "01");
    }
  }
}

// Here the nth item pays n times 100 and adds n to the eater's length, whoever ate the ones
// before. Worm one takes items 1 to 3 for 600 points and length 7, worm two items 4 to 6 for 1500
// points and length 16.
TEST_F(DuoLevel, ItemsAreSharedAndCountedForBoth) {
  const Result r = Play({3, 3, 0, 0}, 1, 2, [](int, int step) {
    if (step <= 3) support::MealAhead(WormOne);
    if (step >= 4 && step <= 6) support::MealAhead(WormTwo);
    if (step == 7) scripted::PushKey(27);
  });
  EXPECT_EQ(r.scoreOne, 100 + 200 + 300);
  EXPECT_EQ(r.scoreTwo, 400 + 500 + 600) << "after five meals between them the sixth is worth 600";
  EXPECT_EQ(WormTwo.Length, 1 + 4 + 5 + 6);
  EXPECT_EQ(WormOne.Length, 1 + 1 + 2 + 3);
}

TEST_F(DuoLevel, EndsAtOnceWhenEitherPlayerIsOut) {
  const struct {
    const char* what;
    Result start;
    bool wallOne, wallTwo;
    Result back;
    // A worm two that crashed stays at {24, 12}; {23, 12} shows that it still took its step after
    // worm one had lost the last life.
    Cell twoHead;
  } cases[] = {
      {"player two's last life", {5, 1, 0, 0}, false, true, {5, 0, 0, 0}, {24, 12}},
      {"player one's last life; worm two still moves", {1, 5, 0, 0}, true, false, {0, 5, 0, 0}, {23, 12}},
  };
  for (const auto& c : cases) {
    SetUp();
    seen_.clear();
    const Result r = Play(c.start, 3, 1, [&](int, int step) {
      if (step != 1) return;
      if (c.wallOne) support::WallAhead(WormOne);
      if (c.wallTwo) support::WallAhead(WormTwo);
    });
    EXPECT_EQ(seen_.size(), 1u) << c.what;
    EXPECT_EQ(r.livesOne, c.back.livesOne) << c.what;
    EXPECT_EQ(r.livesTwo, c.back.livesTwo) << c.what;
    EXPECT_TRUE(SameCell(WormTwo.Head, c.twoHead)) << c.what;
  }
}

// The tenth item finishes the level even when worm two crashes in the
// same cycle, and that lost life counts.
TEST_F(DuoLevel, TenthItemWithACrashInTheSameCycle) {
  const Result r = Play({3, 3, 0, 0}, 1, 2, [](int, int step) {
    if (step != 1) return;
    support::LastMealAhead(WormOne);
    support::WallAhead(WormTwo);
  });
  // Both players have lives left, so a crash alone would start another attempt, as in
  // BothCrashInOneCycle. A single get-ready shows that the finished level comes first.
  EXPECT_EQ(seen_.size(), 1u);
  EXPECT_EQ(ItemsEaten, 10);
  EXPECT_EQ(r.livesOne, 3);
  EXPECT_EQ(r.livesTwo, 2);
  EXPECT_EQ(r.scoreOne, 1000);
}

// The keys are polled before the worms move: Escape takes worm one's 4 lives to 0, then the meal
// lifts 49900 to 50000 and the extra life makes it 1.
TEST_F(DuoLevel, EscapeInTheStepOfAnExtraLifeLeavesThatPlayerOne) {
  const Result r = Play({4, 4, 49900, 0}, 1, 2, [](int, int step) {
    if (step != 1) return;
    support::MealAhead(WormOne);
    scripted::PushKey(27);
  });
  EXPECT_EQ(seen_.size(), 1u) << "player two is out, so no new attempt";
  EXPECT_EQ(r.livesOne, 1);
  EXPECT_EQ(r.livesTwo, 0);
  EXPECT_EQ(r.scoreOne, 50000);
}

TEST_F(DuoLevel, WormTwosExtraLifeRedrawsOnlyTheLowerBlock) {
  ExtraLifeStep[1] = 1;
  support::Picture afterMeal;
  const Result r = Play({2, 2, 49900, 49900}, 1, 3, [&](int, int step) {
    if (step == 1) support::MealAhead(WormTwo);
    // The picture waits for step 2 because the meal set at step 1 is eaten after that step's
    // callback. By then player two has 50000 and a third life, while player one's 49900 and 02
    // stand unchanged. The Escape that follows is why livesTwo ends at 0.
    if (step == 2) {
      afterMeal = support::Snapshot();
      scripted::PushKey(27);
    }
  });
  ASSERT_FALSE(afterMeal.empty());
  support::ExpectPanel(afterMeal, 0, 13, "TRACY", "00049900", "02");
  support::ExpectPanel(afterMeal, 100, 32, "LOUIS", "00050000", "03");
  // The entries are indexed by player, 1 and 2, and the extra life moves player two's alone.
  EXPECT_EQ(ExtraLifeStep[1], 1);
  EXPECT_EQ(ExtraLifeStep[2], 2);
  EXPECT_EQ(r.livesTwo, 0);
}

}  // namespace
