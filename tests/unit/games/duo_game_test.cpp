/*
 * Plays whole two-player games from typed keys and checks characters, levels, lives and scores.
 * TwoPlayerGame returns only when the game is over, so each test queues its keys or installs its
 * callbacks beforehand. Play records the worms and the screen in seen_ at each get-ready picture
 * and runs the test's own code at each step, where it presses keys or puts a worm before a wall or
 * its last meal. The record is then checked along with the final scores.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/game_speed.h"
#include "shell/duo_game.h"
#include "support/play_fixture.h"
#include "support/screen_texts.h"

namespace {

// True when the panel's lower block holds any text: a two-worm level.
bool BothBlocksShown(const support::Picture& picture) {
  return !support::BoxIs(picture, {264, 100, 319, 160}, 0);
}

class TwoPlayers : public support::PlayTest {
 protected:
  void SetUp() override {
    PlayTest::SetUp();
    support::OpenLevels();
  }

  struct Seen {
    bool duo;
    int level;
    // Copies from the get-ready picture: WormOne and WormTwo move on in play, so a step can be
    // compared with its level's start.
    Worm one, two;
    support::Picture picture;
  };

  void Play(std::function<void(const Seen& level, int step)> onStep) {
    support::Director director;
    director.onGetReady = [this] {
      const support::Picture picture = support::Snapshot();
      seen_.push_back({BothBlocksShown(picture), support::LevelOfRow(WormOne.Head.row), WormOne, WormTwo, picture});
      step_ = 0;
    };
    // Needs a get-ready picture before the first step, as it reads the last record. The count
    // restarts at each picture, so step 1 comes once per life, not once per level.
    director.onStep = [this, onStep] { onStep(seen_.back(), ++step_); };
    support::Direct(director);
    TwoPlayerGame(scoreOne_, scoreTwo_);
    scripted::SetKeyFeeder(nullptr);
  }

  std::vector<std::vector<int>> Levels() const {
    std::vector<std::vector<int>> levels;
    for (const Seen& s : seen_) levels.push_back({s.duo ? 2 : 1, s.level});
    return levels;
  }

  std::vector<Seen> seen_;
  int step_ = 0;
  // Start at -1 so that an expected 0 shows the game wrote it.
  int32_t scoreOne_ = -1, scoreTwo_ = -1;
};

support::Picture LabelImage(int player) {
  support::Picture expected(ScreenBytes, 0);
  support::Paint(expected, support::PlayerLabel(player));
  return support::Cut(expected, {84, 84, 170, 93});
}

// Player one takes BOBBY; player two's F2 is then silent and changes
// nothing, and ESC still leaves with both scores 0.
TEST_F(TwoPlayers, SelectionLabelsTheSeatAndRefusesATakenCharacter) {
  std::vector<support::Picture> shots;
  const uint8_t answers[] = {60, 60, 27};
  scripted::SetKeyFeeder([&] {
    // The picture is taken before the key is given, so shots[i] is the screen that answers[i] is
    // typed at, and shots[2] shows what the refused second 60 left.
    shots.push_back(support::Snapshot());
    const uint8_t key = answers[shots.size() - 1];
    key == 27 ? scripted::PushKey(27) : scripted::PushExtended(key);
  });
  TwoPlayerGame(scoreOne_, scoreTwo_);
  // The feeder refers to locals of this test and must not outlive them.
  scripted::SetKeyFeeder(nullptr);
  EXPECT_EQ(scoreOne_, 0);
  EXPECT_EQ(scoreTwo_, 0);
  ASSERT_EQ(shots.size(), 3u);
  const support::Box label = {84, 84, 170, 93};
  EXPECT_EQ(support::Cut(shots[0], label), LabelImage(1));
  EXPECT_EQ(support::Cut(shots[1], label), LabelImage(2));
  support::Box cross;
  ASSERT_TRUE(support::BoundsOf(shots[1], support::SpriteColour("cross"), cross));
  EXPECT_EQ(cross.y1, 113) << "player one's cross stays on BOBBY";
  EXPECT_EQ(shots[2], shots[1]) << "the taken character's key draws nothing";
  // Clicks: the screen, player one's choice, ESC. No wait after player one's choice.
  EXPECT_EQ(scripted::ToneLog().size(), 6u);
  EXPECT_EQ(scripted::DelayLog(), (std::vector<int32_t>{10, 10, 10}));
}

TEST_F(TwoPlayers, BothChooseThenPlayTogether) {
  scripted::PushExtended(61);
  scripted::PushExtended(61);  // taken
  scripted::PushKey('q');
  scripted::PushExtended(59);
  Play([](const Seen&, int) { scripted::PushKey(27); });
  ASSERT_EQ(seen_.size(), 1u);
  EXPECT_TRUE(seen_[0].duo);
  EXPECT_EQ(seen_[0].one.Character, 3);
  EXPECT_EQ(seen_[0].two.Character, 1);
  EXPECT_EQ(seen_[0].one.Lives, 7);
  EXPECT_EQ(seen_[0].two.Lives, 7);
  const std::vector<int32_t>& delays = scripted::DelayLog();
  ASSERT_GE(delays.size(), 4u);
  // Three clicks, for the opening screen and the two accepted choices, then 500 before play; the
  // repeated 61 and the q add no wait.
  EXPECT_EQ(std::vector<int32_t>(delays.begin(), delays.begin() + 4), (std::vector<int32_t>{10, 10, 10, 500}));
  EXPECT_EQ(scoreOne_, 0);
  EXPECT_EQ(scoreTwo_, 0);
}

// Player two goes out on level 2: player one plays level 2 again, alone,
// then goes on alone; player two's score stays where it was.
TEST_F(TwoPlayers, PartnerOutMidLevelMeansThatLevelAgainAlone) {
  scripted::PushExtended(59);
  scripted::PushExtended(60);
  Play([](const Seen& level, int step) {
    if (step != 1) return;
    if (level.duo && level.level == 1) support::LastMealAhead(WormTwo);
    if (level.duo && level.level == 2) support::WallAhead(WormTwo);
    if (!level.duo && level.level == 2) support::LastMealAhead(WormOne);
    if (!level.duo && level.level == 3) scripted::PushKey(27);
  });
  // Worm two hits the wall at the first step of each level 2 picture, so its seven lives make
  // seven {2, 2} entries and index 8 is the first picture alone.
  const std::vector<std::vector<int>> want = {{2, 1}, {2, 2}, {2, 2}, {2, 2}, {2, 2}, {2, 2},
                                              {2, 2}, {2, 2}, {1, 2}, {1, 3}};
  EXPECT_EQ(Levels(), want);
  const Seen& alone = seen_[8];
  EXPECT_EQ(alone.one.Character, 1);
  EXPECT_EQ(alone.one.DeltaX, 1);
  EXPECT_EQ(alone.one.Lives, 7);
  support::ExpectPanel(alone.picture, 0, 13, "TRACY", "00000000", "07");
  // A finished level brings 1000 to whoever ate the last meal: player two's comes from level 1,
  // player one's from level 2 alone, which is why the panel above still shows 00000000.
  EXPECT_EQ(scoreOne_, 1000);
  EXPECT_EQ(scoreTwo_, 1000);
}

// Player one goes out: player two plays on from worm two's start, heading
// left, with the letters, in the top panel block.
TEST_F(TwoPlayers, PlayerTwoPlaysOnAloneFromItsOwnSeat) {
  scripted::PushExtended(59);
  scripted::PushExtended(61);
  Play([](const Seen& level, int step) {
    if (level.duo) {
      if (step == 1) support::WallAhead(WormOne);
      return;
    }
    if (step == 1) {
      scripted::PushExtended(80);
      scripted::PushKey('w');
    }
    if (step == 2) {
      EXPECT_EQ(WormOne.Head.row, level.one.Head.row - 1) << "w turned the worm up";
      scripted::PushKey(27);
    }
  });
  ASSERT_EQ(seen_.size(), 8u);
  // Pictures 0 to 6 are player one's seven lives. From here on WormOne holds player two, so the
  // checks read one, not two.
  const Seen& alone = seen_[7];
  EXPECT_FALSE(alone.duo);
  EXPECT_EQ(alone.level, 1);
  EXPECT_EQ(alone.one.Character, 3);
  EXPECT_EQ(alone.one.Head.column, 24);
  EXPECT_EQ(alone.one.DeltaX, -1);
  support::ExpectPanel(alone.picture, 0, 32, "LOUIS", "00000000", "07");
  EXPECT_EQ(scoreOne_, 0);
  EXPECT_EQ(scoreTwo_, 0);
}

TEST_F(TwoPlayers, BothOutInOneLevelEndsTheGame) {
  scripted::PushExtended(60);
  scripted::PushExtended(59);
  Play([](const Seen&, int step) {
    if (step != 1) return;
    support::WallAhead(WormOne);
    support::WallAhead(WormTwo);
  });
  // Both worms lose a life at each first step, 7 down to 0 in seven pictures, and no eighth
  // picture follows with one player alone.
  ASSERT_EQ(seen_.size(), 7u);
  for (const Seen& s : seen_) {
    EXPECT_TRUE(s.duo);
    EXPECT_EQ(s.level, 1);
  }
  EXPECT_EQ(WormOne.Lives, 0);
  EXPECT_EQ(WormTwo.Lives, 0);
}

}  // namespace
