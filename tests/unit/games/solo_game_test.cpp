/*
 * Plays whole one-player games from typed keys and checks the selection screen, the waits and what
 * passes from level to level. OnePlayerGame returns the score when the game is over; until then
 * the fixture's callbacks record level, lives, score and step delay at each get-ready picture and
 * let the test act at each step. Tests with a table of cases call SetUp and empty seen_ for each
 * case, since the fixture is built once per test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/extra_life.h"
#include "engine/game_speed.h"
#include "shell/solo_game.h"
#include "support/play_fixture.h"
#include "support/screen_texts.h"

namespace {

// The selection screen under the title block as it should look, on the
// flat sprite sheet: each portrait's first column shows its head's colour.
support::Picture ExpectedChoices() {
  support::Picture expected(ScreenBytes, 0);
  support::Paint(expected, support::SelectionLines());
  const struct {
    int y;
    const char *portrait, *head;
  } portraits[] = {{100, "mtracy", "tracydiru"}, {115, "mbobby", "bobbydiru"}, {130, "mlouis", "louisdiru"}};
  for (const auto& p : portraits) {
    // A portrait spans 24 columns and 8 rows: with y 100, column 150 is in the head's colour, then
    // come columns 151 to 173, rows 100 to 107.
    support::PaintBox(expected, 150, p.y, 1, 8, support::SpriteColour(p.head));
    support::PaintBox(expected, 151, p.y, 23, 8, support::SpriteColour(p.portrait));
  }
  return expected;
}

using support::Frequencies;

class OnePlayer : public support::PlayTest {
 protected:
  void SetUp() override {
    PlayTest::SetUp();
    support::OpenLevels();
  }

  // What the player faced at one get-ready picture.
  struct Seen {
    int level;
    uint8_t lives;
    int32_t score;
    // 301 less the game speed, so 131 at speed 170.
    int16_t stepDelay;
    uint8_t character;
  };

  // Plays a game with a director; onStep gets the level and the step number.
  int32_t Play(std::function<void(int level, int step)> onStep) {
    support::Director director;
    director.onGetReady = [this] {
      seen_.push_back({support::LevelOfRow(WormOne.Head.row), WormOne.Lives, WormOne.Score, StepDelay,
                       WormOne.Character});
      step_ = 0;
    };
    // The count starts again at each picture, so a level replayed after a lost life has its own
    // step 1.
    director.onStep = [this, onStep] { onStep(seen_.back().level, ++step_); };
    support::Direct(director);
    const int32_t score = OnePlayerGame();
    scripted::SetKeyFeeder(nullptr);
    return score;
  }

  std::vector<Seen> seen_;
  int step_ = 0;
};

TEST_F(OnePlayer, SelectionKeepsTheTitleAndRefusesOtherKeysSilently) {
  support::FillPattern();
  const support::Picture before = support::Snapshot();
  scripted::PushExtended(62);  // F4
  scripted::PushKeys("\ra ");
  scripted::PushExtended(72);
  scripted::PushKey(27);
  EXPECT_EQ(OnePlayerGame(), 0);
  // Only ESC ends the screen, so an empty queue proves the keys before it were read and refused,
  // not left waiting.
  EXPECT_EQ(scripted::KeysLeft(), 0u);
  // A click as the screen opens and one for ESC; nothing else sounds or waits.
  EXPECT_EQ(Frequencies(), (std::vector<uint16_t>{200, 0, 200, 0}));
  EXPECT_EQ(scripted::DelayLog(), (std::vector<int32_t>{10, 10}));
  const support::Picture after = support::Snapshot();
  EXPECT_TRUE(std::equal(before.begin(), before.begin() + 72 * ScreenWidth, after.begin())) << "rows 0 to 71 stay";
  const support::Picture expected = ExpectedChoices();
  EXPECT_TRUE(std::equal(expected.begin() + 72 * ScreenWidth, expected.end(), after.begin() + 72 * ScreenWidth));
  EXPECT_TRUE(support::BoxIs(after, {151, 100, 173, 107}, support::SpriteColour("mtracy")));
  EXPECT_TRUE(support::BoxIs(after, {151, 130, 173, 137}, support::SpriteColour("mlouis")));
}

TEST_F(OnePlayer, ChosenCharacterPlaysAfterAClickAndHalfASecond) {
  const struct {
    uint8_t key, character;
  } cases[] = {{59, 1}, {60, 2}, {61, 3}};
  for (const auto& c : cases) {
    SetUp();
    seen_.clear();
    // Set away from 1 so that the checks below see the game itself put them back.
    ExtraLifeStep[1] = 9;
    ExtraLifeStep[2] = 9;
    scripted::PushKey('x');
    scripted::PushExtended(c.key);
    const int32_t score = Play([](int, int) { scripted::PushKey(27); });
    EXPECT_EQ(score, 0);
    ASSERT_EQ(seen_.size(), 1u);
    EXPECT_EQ(seen_[0].character, c.character);
    EXPECT_EQ(seen_[0].level, 1);
    EXPECT_EQ(seen_[0].lives, 7);
    const std::vector<int32_t>& delays = scripted::DelayLog();
    ASSERT_GE(delays.size(), 3u);
    // The clicks of the opening screen and of the choice wait 10 each, the x adds nothing, and 500
    // follows before play.
    EXPECT_EQ(std::vector<int32_t>(delays.begin(), delays.begin() + 3), (std::vector<int32_t>{10, 10, 500}));
    EXPECT_EQ(ExtraLifeStep[1], 1) << "a new game starts from the first extra-life step";
    EXPECT_EQ(ExtraLifeStep[2], 1);
  }
}

// Levels 1 to 4 finished, then every life lost on level 5: the game ends
// there, and every level starts with what the one before left.
TEST_F(OnePlayer, LivesAndScoreCarryFromLevelToLevelUntilTheLastLife) {
  scripted::PushExtended(60);
  const int32_t score = Play([](int level, int step) {
    if (step != 1) return;
    if (level < 5)
      support::LastMealAhead(WormOne);
    else
      support::WallAhead(WormOne);
  });
  EXPECT_EQ(score, 4000);
  std::vector<std::vector<int>> got;
  for (const Seen& s : seen_) got.push_back({s.level, s.lives, s.score});
  // Each finished level adds 1000, a lost life nothing. No entry has 0 lives, because a crash with
  // one life left ends the game before another picture.
  const std::vector<std::vector<int>> want = {{1, 7, 0},    {2, 7, 1000}, {3, 7, 2000}, {4, 7, 3000},
                                              {5, 7, 4000}, {5, 6, 4000}, {5, 5, 4000}, {5, 4, 4000},
                                              {5, 3, 4000}, {5, 2, 4000}, {5, 1, 4000}};
  EXPECT_EQ(got, want);
}

TEST_F(OnePlayer, EachPassIsFasterUntilTheTopSpeed) {
  // Speeds of four passes through the 14 levels. The raise grows with each pass, as in 170, +10,
  // +20, +30, and stops at 300: 285 + 20 gives 300. A start of 295 is not raised at all.
  const struct {
    int16_t start;
    std::vector<int16_t> passSpeeds;
  } cases[] = {
      {170, {170, 180, 200, 230}},
      {295, {295, 295, 295, 295}},
      {275, {275, 285, 300, 300}},
      {290, {290, 300, 300, 300}},
      {0, {0, 10, 30, 60}},
  };
  for (const auto& c : cases) {
    SetUp();
    seen_.clear();
    // A finished game leaves its raised speed behind, so each case sets its own.
    SetGameSpeed(c.start);
    scripted::PushExtended(59);
    int passes = 0;
    const int32_t score = Play([&](int level, int step) {
      if (step != 1) return;
      // The count goes up only at level 1, because && stops before it elsewhere; the fourth
      // arrival there ends the game.
      if (level == 1 && ++passes == 4) {
        scripted::PushKey(27);
        return;
      }
      support::LastMealAhead(WormOne);
    });
    EXPECT_EQ(score, 3 * 14 * 1000);
    // Three passes of 14 levels and the picture at which ESC is typed make 43; index 14 is level 1
    // of the second pass and is checked against passSpeeds[1].
    ASSERT_EQ(seen_.size(), 3u * 14 + 1);
    for (size_t i = 0; i < seen_.size(); ++i) {
      EXPECT_EQ(seen_[i].level, static_cast<int>(i % 14) + 1);
      EXPECT_EQ(301 - seen_[i].stepDelay, c.passSpeeds[i / 14]) << "start " << c.start << " level " << i;
      EXPECT_EQ(seen_[i].lives, 7);
    }
    EXPECT_EQ(CurrentGameSpeed(), c.passSpeeds.back()) << "the raised speed stays in force";
  }
}

}  // namespace
