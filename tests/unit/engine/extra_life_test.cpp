// The extra-life rule, played meal by meal: a player gets one extra life
// at every multiple of 50000 points that their score reaches or passes in
// a meal, counted by their own score alone, and afresh in every game.
#include "engine/extra_life.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/items.h"
#include "engine/level_drawing.h"
#include "engine/worm_drawing.h"
#include "engine/worm_step.h"
#include "engine/worms.h"
#include "support/play_fixture.h"

namespace {

class ExtraLife : public support::PlayTest {
 protected:
  void SetUp() override {
    PlayTest::SetUp();
    support::OpenLevel(1, {10, 12}, {24, 12});
    NewGame();
  }

  // What a game's start does: scores 0, and the extra lives counted anew.
  static void NewGame() {
    for (Worm* worm : {&WormOne, &WormTwo}) {
      *worm = Worm{};
      worm->Character = 1;
      worm->Lives = worm->LivesAtStart = 3;
    }
    ResetExtraLifeSteps();
  }

  // One meal of the n-th item of an attempt (n x 100 points) for the
  // seat's worm, laid on its start cell anew with its score and lives
  // kept; true when the meal gave an extra life.
  static bool Meal(Worm& worm, Seat seat, int n) {
    DrawLevel(1, "wgr1");
    PlaceWormAtStart(worm, 1, seat);
    DrawWorm(worm);
    ItemsEaten = static_cast<uint8_t>(n - 1);
    support::MealAhead(worm);
    const uint8_t lives = worm.Lives;
    StepWorm(worm, 13, seat == Seat::PlayerOne ? 0 : 100, seat);
    EXPECT_EQ(worm.LivesAtStart, worm.Lives);
    return worm.Lives != lives;
  }

  // The meals (counted from 1) of a run of equal meals that gave a life.
  static std::vector<int> LivesOfRun(Worm& worm, Seat seat, int n, int meals) {
    std::vector<int> lifeAt;
    for (int meal = 1; meal <= meals; ++meal)
      if (Meal(worm, seat, n)) lifeAt.push_back(meal);
    return lifeAt;
  }
};

TEST_F(ExtraLife, OneAtEveryMultipleOfFiftyThousandReachedOrPassed) {
  const struct {
    const char* what;
    Seat seat;
    int n, meals;
    std::vector<int> lifeAt;
  } runs[] = {
      // 50 x 1000 = 50000 exactly, and so on.
      {"tenth items land on every multiple", Seat::PlayerOne, 10, 200, {50, 100, 150, 200}},
      // 72 x 700 = 50400 passes 50000 (71 x 700 = 49700 does not);
      // 143 x 700 = 100100; 215 x 700 = 150500.
      {"seventh items pass them", Seat::PlayerOne, 7, 215, {72, 143, 215}},
      // 167 x 300 = 50100; 334 x 300 = 100200.
      {"third items pass them", Seat::PlayerOne, 3, 400, {167, 334}},
      {"first items land on them", Seat::PlayerOne, 1, 1000, {500, 1000}},
      {"player two alike", Seat::PlayerTwo, 7, 215, {72, 143, 215}},
  };
  for (const auto& run : runs) {
    NewGame();
    Worm& worm = run.seat == Seat::PlayerOne ? WormOne : WormTwo;
    EXPECT_EQ(LivesOfRun(worm, run.seat, run.n, run.meals), run.lifeAt) << run.what;
    EXPECT_EQ(worm.Lives, 3 + run.lifeAt.size()) << run.what;
    EXPECT_EQ(worm.Score, 100 * run.n * run.meals) << run.what;
  }
}

TEST_F(ExtraLife, EachPlayerCountsTheirOwnScore) {
  // Turn by turn, player one eats 1000 points and player two 500: one
  // reaches 50000 at turn 50, two only at turn 100.
  std::vector<int> one, two;
  for (int turn = 1; turn <= 100; ++turn) {
    if (Meal(WormOne, Seat::PlayerOne, 10)) one.push_back(turn);
    if (Meal(WormTwo, Seat::PlayerTwo, 5)) two.push_back(turn);
  }
  EXPECT_EQ(one, (std::vector<int>{50, 100}));
  EXPECT_EQ(two, (std::vector<int>{100}));
}

TEST_F(ExtraLife, ANewGameCountsFromFiftyThousandAgain) {
  EXPECT_EQ(LivesOfRun(WormOne, Seat::PlayerOne, 10, 120), (std::vector<int>{50, 100}));
  NewGame();
  EXPECT_EQ(LivesOfRun(WormOne, Seat::PlayerOne, 10, 60), (std::vector<int>{50}));
}

}  // namespace
