/*
 * Plays whole solo levels through PlaySoloLevel with scripted keys and delays. A Director calls
 * back at each get-ready picture, where the fixture records what the player faces, and at each
 * step, where a test can move the item or push keys before the step runs. Lives and score go in by
 * reference and come back changed, so the tests check both the recorded attempts and the final
 * values. GetReady is also tested alone, without the level loop.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/extra_life.h"
#include "engine/game_speed.h"
#include "engine/get_ready.h"
#include "engine/solo_level.h"
#include "platform/steering.h"
#include "support/picture_checks.h"
#include "support/play_fixture.h"

namespace {

using support::SameCell;

// What the player faced at one get-ready picture.
struct Seen {
  // A copy taken at the get-ready picture, because the screen, WormOne and ItemsEaten change as
  // soon as play goes on.
  support::Picture picture;
  Worm worm;
  uint8_t itemsEaten;
  size_t delays;
};

class SoloLevel : public support::PlayTest {
 protected:
  void SetUp() override {
    PlayTest::SetUp();
    ResetExtraLifeSteps();
    // Level 2: worm one starts at (8, 12) with a wall four cells ahead of
    // it; worm two's start is (20, 12).
    support::OpenLevel(2, {8, 12}, {20, 12});
    // LevelMaps counts from 0, so level 2 is entry 1; the index is column 12 plus 33 times row 12.
    LevelMaps[1].cells[12 + BoardColumns * 12] = CellWall;
  }

  // Plays level 2; onStep is asked at every step, with its number in the attempt.
  void Play(uint8_t& lives, int32_t& score, uint8_t character, Seat seat,
            std::function<void(int step)> onStep) {
    support::Director director;
    director.onGetReady = [this] {
      seen_.push_back({support::Snapshot(), WormOne, ItemsEaten, scripted::DelayLog().size()});
      // Each get-ready picture opens a new attempt, so the step numbers start again and onStep
      // sees 1 first.
      step_ = 0;
    };
    director.onStep = [this, onStep] { onStep(++step_); };
    support::Direct(director);
    PlaySoloLevel(2, lives, score, character, seat);
    // Takes the feeder away so that these callbacks cannot run in key reads after the level.
    scripted::SetKeyFeeder(nullptr);
  }

  // One entry per attempt, so its size tells how many attempts were played.
  std::vector<Seen> seen_;
  int step_ = 0;
};

TEST_F(SoloLevel, CrashesIntoTheWallUntilTheLivesAreGone) {
  uint8_t lives = 2;
  int32_t score = 1234;
  Play(lives, score, 1, Seat::PlayerOne, [](int) {});
  EXPECT_EQ(lives, 0);
  EXPECT_EQ(score, 1234);
  ASSERT_EQ(seen_.size(), 2u) << "one attempt per life";

  // Each attempt: three moves, the step that crashes, the crash sound, half a second.
  const std::vector<int32_t> attempt = {131, 131, 131, 131, 300, 500};
  std::vector<int32_t> both = attempt;
  both.insert(both.end(), attempt.begin(), attempt.end());
  EXPECT_EQ(scripted::DelayLog(), both);

  // The new attempt is drawn whole: the same picture as the first, only
  // the lives differ, with no trace of the crash.
  const support::Picture& first = seen_[0].picture;
  // The loop below skips x from 284 on in rows 47 to 57, where the lives stand, as 02 and then 01.
  const support::Picture& second = seen_[1].picture;
  const Colour crash = support::SpriteColour("crash");
  support::Box box;
  EXPECT_FALSE(support::BoundsOf(second, crash, box));
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x)
      if (!(x >= 284 && y >= 47 && y <= 57)) {
        ASSERT_EQ(first[x + 320 * y], second[x + 320 * y]) << x << "," << y;
      }
  support::ExpectPanel(first, 0, 13, "TRACY", "00001234", "02");
  support::ExpectPanel(second, 0, 13, "TRACY", "00001234", "01");
  EXPECT_TRUE(support::CellShows(second, {8, 12}, "tracydirr"));
  EXPECT_TRUE(support::CellShows(second, {7, 12}, "tracypart"));
  EXPECT_TRUE(support::CellShows(second, {6, 12}, "tracytail"));
  EXPECT_TRUE(support::BoxIs(second, {80, 89, 186, 122}, support::SpriteColour("getready")));

  // The crash picture is the last thing drawn, at the head on (11, 12),
  // and the panel still shows the lives from before the crash.
  const support::Picture last = support::Snapshot();
  ASSERT_TRUE(support::BoundsOf(last, crash, box));
  // The head at (11, 12) has its top left pixel at (88, 96), and the picture starts 26 left and 6
  // above it, so the box runs from (62, 90) to (116, 109).
  EXPECT_EQ(box.x1, 88 - 26);
  EXPECT_EQ(box.y1, 96 - 6);
  EXPECT_EQ(box.x2, 88 - 26 + 54);
  EXPECT_EQ(box.y2, 96 - 6 + 19);
  support::ExpectPanel(last, 0, 13, "TRACY", "00001234", "01");
}

// A pad steering the worm knows from this that the keys steer one worm,
// from the get-ready picture to the last step, and no longer afterwards.
TEST_F(SoloLevel, TellsThatTheKeysSteerOneWormWhileItPlays) {
  for (const Seat seat : {Seat::PlayerOne, Seat::PlayerTwo}) {
    SCOPED_TRACE(seat == Seat::PlayerOne ? "player one" : "player two");
    // Starts from a different value, so OneWorm can only be seen if PlaySoloLevel sets it.
    SteeringNow(Steering::TwoWorms);
    std::vector<Steering> told;
    uint8_t lives = 2;
    int32_t score = 0;
    support::Director director;
    director.onGetReady = [&] { told.push_back(CurrentSteering()); };
    director.onStep = [&] { told.push_back(CurrentSteering()); };
    support::Direct(director);
    PlaySoloLevel(2, lives, score, 1, seat);
    scripted::SetKeyFeeder(nullptr);
    // Without this, a level that never called back would pass, as two empty vectors are equal.
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told, std::vector<Steering>(told.size(), Steering::OneWorm));
    EXPECT_EQ(CurrentSteering(), Steering::Menus);
  }
}

TEST_F(SoloLevel, CrashAfterAMealKeepsTheScoreButNotTheProgress) {
  uint8_t lives = 2;
  int32_t score = 0;
  int attempt = 0;
  Play(lives, score, 2, Seat::PlayerOne, [&](int step) {
    if (step == 1) {
      ++attempt;
      // Only the first attempt gets a meal. That worm then crashes, which takes the lives from 2
      // to 1, and escape in the second attempt takes them to 0.
      if (attempt == 1) support::MealAhead(WormOne);
    }
    if (attempt == 2 && step == 1) scripted::PushKey(27);
  });
  ASSERT_EQ(seen_.size(), 2u);
  const Worm& again = seen_[1].worm;
  // The 100 points survive the crash, while length, items eaten, position and heading are back at
  // their starting values.
  EXPECT_EQ(again.Score, 100);
  EXPECT_EQ(again.Lives, 1);
  EXPECT_EQ(again.Length, 1);
  EXPECT_EQ(seen_[1].itemsEaten, 0);
  EXPECT_TRUE(SameCell(again.Head, {8, 12}));
  EXPECT_EQ(again.DeltaX, 1);
  support::ExpectPanel(seen_[1].picture, 0, 2, "BOBBY", "00000100", "01");
  EXPECT_EQ(lives, 0);
  EXPECT_EQ(score, 100);
}

TEST_F(SoloLevel, TenthItemFinishesTheLevelAtOnce) {
  const struct {
    const char* what;
    int32_t score;
    bool escape;
    uint8_t livesBack;
  } cases[] = {
      {"plain", 0, false, 3},
      {"with an extra life", 49000, false, 4},
      {"with an extra life and escape in the same step", 49000, true, 1},
  };
  for (const auto& c : cases) {
    // The cases share one fixture object, so the level, the extra-life steps and the recorded
    // attempts must be renewed for each.
    SetUp();
    seen_.clear();
    uint8_t lives = 3;
    int32_t score = c.score;
    Play(lives, score, 3, Seat::PlayerOne, [&](int step) {
      if (step == 1) {
        support::LastMealAhead(WormOne);
        if (c.escape) scripted::PushKey(27);
      }
    });
    EXPECT_EQ(seen_.size(), 1u) << c.what << ": no further attempt";
    // From 49000 the meal's 1000 points reach 50000 and lives go from 3 to 4. With escape they go
    // to 0 first and then to 1, yet no new attempt follows because the tenth item has finished the
    // level.
    EXPECT_EQ(lives, c.livesBack) << c.what;
    EXPECT_EQ(score, c.score + 1000) << c.what;
    EXPECT_EQ(ItemsEaten, 10) << c.what;
    EXPECT_FALSE(support::ItemOnBoard()) << c.what;
    // The cases with a starting score are the ones that earn an extra life, whose sound lasts 200
    // ms instead of 100.
    EXPECT_EQ(scripted::DelayLog().back(), c.score ? 200 : 100) << c.what << ": the last thing is the meal's sound";
  }
}

TEST_F(SoloLevel, EscapeEndsTheGameAfterTheStepOfThatCycle) {
  uint8_t lives = 5;
  int32_t score = 700;
  Play(lives, score, 1, Seat::PlayerOne, [](int step) {
    if (step == 2) scripted::PushKey(27);
  });
  EXPECT_EQ(lives, 0);
  EXPECT_EQ(score, 700);
  EXPECT_EQ(seen_.size(), 1u);
  // Two steps from (8, 12) lead to (10, 12); had escape cut its own step short, the head would be
  // at (9, 12).
  EXPECT_TRUE(SameCell(WormOne.Head, {10, 12})) << "the step of the escape still ran";
}

// Escape takes the lives to 0, then the meal of the same step gives one back:
// the attempt ends and a new one starts with that single life.
TEST_F(SoloLevel, EscapeInTheStepOfAnExtraLifeLeavesOneLife) {
  uint8_t lives = 3;
  int32_t score = 49900;
  int attempt = 0;
  Play(lives, score, 1, Seat::PlayerOne, [&](int step) {
    if (step != 1) return;
    if (++attempt == 1) support::MealAhead(WormOne);
    // Pushed in the first step of both attempts: the first leaves one life through the meal, the
    // second has no meal laid ahead and ends the game.
    scripted::PushKey(27);
  });
  ASSERT_EQ(seen_.size(), 2u);
  EXPECT_EQ(seen_[1].worm.Lives, 1);
  EXPECT_EQ(seen_[1].worm.Length, 1);
  support::ExpectPanel(seen_[1].picture, 0, 13, "TRACY", "00050000", "01");
  EXPECT_EQ(lives, 0);
  EXPECT_EQ(score, 50000);
  // The first extra life moves player one's counter to 2, and the new attempt does not reset it.
  EXPECT_EQ(ExtraLifeStep[1], 2);
}

TEST_F(SoloLevel, SeatTwoStartsAtWormTwosCellHeadingLeftOnLetters) {
  // An odd starting value for player one's counter, which must still be there at the end although
  // WormOne is the record being played.
  ExtraLifeStep[1] = 5;
  uint8_t lives = 3;
  int32_t score = 49900;
  Play(lives, score, 2, Seat::PlayerTwo, [](int step) {
    if (step == 1) {
      // The item lies one cell above the start, so turning up with w eats it in this step and
      // takes 49900 to 50000.
      support::MoveItemTo({20, 11});
      scripted::PushExtended(80);  // arrows do nothing for seat two
      scripted::PushKey('w');
    }
    if (step == 2) {
      // Checked before escape is pushed, since escape sets the lives to 0 and would hide the gain.
      EXPECT_EQ(WormOne.Lives, 4) << "an extra life on player two's step";
      // Moves the newly placed item out of the way, so the second step to (20, 10) cannot eat it
      // and change the score.
      support::MoveItemTo({2, 2});
      scripted::PushKey(27);
    }
  });
  ASSERT_EQ(seen_.size(), 1u);
  const Worm& start = seen_[0].worm;
  EXPECT_TRUE(SameCell(start.Head, {20, 12}));
  EXPECT_TRUE(SameCell(start.Body[1], {21, 12}));
  EXPECT_TRUE(SameCell(start.Tail, {22, 12}));
  EXPECT_EQ(start.DeltaX, -1);
  support::ExpectPanel(seen_[0].picture, 0, 2, "BOBBY", "00049900", "03");
  EXPECT_TRUE(support::BoxIs(seen_[0].picture, {264, 60, 319, 199}, 0)) << "one block only, at the top";
  EXPECT_TRUE(SameCell(WormOne.Head, {20, 10}));
  EXPECT_EQ(ExtraLifeStep[2], 2);
  EXPECT_EQ(ExtraLifeStep[1], 5);
  EXPECT_EQ(score, 50000);
  EXPECT_EQ(lives, 0);
}

TEST(GetReady, OnlyTheSpaceBarGoesOnAndThePixelsComeBack) {
  scripted::Reset();
  support::WorkFolder dir;
  support::LoadSpriteSheet(dir);
  support::FillPattern();
  const support::Picture before = support::Snapshot();
  // Holds escape, p, enter and P; the hex escape ends before p, which is not a hex digit. None of
  // these keys may end the wait.
  scripted::PushKeys("\x1bp\rP");
  scripted::PushExtended(72);
  support::Picture during;
  // Runs while GetReady waits for a key: it copies the screen with the picture showing, then
  // supplies the space that ends the wait.
  scripted::SetKeyFeeder([&] {
    during = support::Snapshot();
    scripted::PushKey(' ');
  });
  GetReady();
  // The wrong keys must have been read and dropped, not left over for the game that follows.
  EXPECT_EQ(scripted::KeysLeft(), 0u);
  support::ExpectShownInBoxThenPutBack(during, support::SpriteColour("getready"), {80, 89, 186, 122}, before,
                                       support::Snapshot(), "the get-ready picture");
  EXPECT_TRUE(scripted::DelayLog().empty());
  EXPECT_TRUE(scripted::ToneLog().empty());
}

}  // namespace
