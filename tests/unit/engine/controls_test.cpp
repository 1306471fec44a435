/*
 * Feeds scripted key presses to the three key polls and checks what they do to the two worms. A
 * table case queues its keys with Push, runs one poll through RunPoll and compares headings and
 * turn flags in ExpectHeading. The worms and the key queue are globals, so each case resets them
 * before it sets its headings. The Pause tests add a patterned screen and a key feeder, because a
 * poll that meets p waits inside the pause and needs its further keys there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/controls.h"
#include "support/picture_checks.h"
#include "support/play_fixture.h"

namespace {

// The polls go by the code and not by the flag. K, M, P and H have codes 75, 77, 80 and 72, the
// very codes of Left, Right, Down and Up below, which is why those capitals steer like the arrows
// in the tables.
struct Key {
  bool extended;
  uint8_t code;
};
const Key Up = {true, 72}, Down = {true, 80}, Left = {true, 75}, Right = {true, 77};
Key Plain(char c) { return {false, static_cast<uint8_t>(c)}; }

void Push(const std::vector<Key>& keys) {
  for (const Key& key : keys) key.extended ? scripted::PushExtended(key.code) : scripted::PushKey(key.code);
}

// Arrows and Letters are the one-player polls and both steer WormOne; WormTwo has keys of its own
// in Duo only.
enum class Poll { Arrows, Letters, Duo };

void RunPoll(Poll poll) {
  switch (poll) {
    case Poll::Arrows: PollArrowKeys(); break;
    case Poll::Letters: PollLetterKeys(); break;
    case Poll::Duo: PollDuoKeys(); break;
  }
}

struct Heading {
  int8_t dx, dy;
};
const Heading East = {1, 0}, West = {-1, 0}, South = {0, 1}, North = {0, -1};

struct TurnCase {
  const char* what;
  Poll poll;
  Heading oneBefore, twoBefore;
  std::vector<Key> keys;
  Heading oneAfter, twoAfter;
  bool oneTurned, twoTurned;
};

void ExpectHeading(const Worm& worm, Heading heading, bool turned, const char* what, const char* which) {
  EXPECT_EQ(worm.DeltaX, heading.dx) << what << " " << which;
  EXPECT_EQ(worm.DeltaY, heading.dy) << what << " " << which;
  EXPECT_EQ(worm.TurnTaken, turned ? 1 : 0) << what << " " << which;
}

// Up, Left from East ends North: Up uses the turn, so Left is dropped though it lies at a right
// angle to North. Right, Left, Down from East ends South, because the two refused keys leave
// TurnTaken at 0 and Down can still use it.
TEST(KeyPoll, TurnsOnlyAtRightAnglesAndOncePerStep) {
  const TurnCase cases[] = {
      {"key for the way it goes", Poll::Arrows, East, West, {Right}, East, West, false, false},
      {"no reversal", Poll::Arrows, East, West, {Left}, East, West, false, false},
      {"second turn of a step is lost", Poll::Arrows, East, West, {Up, Left}, North, West, true, false},
      {"refused request leaves the turn", Poll::Arrows, East, West, {Right, Left, Down}, South, West, true, false},
      {"capital P turns down", Poll::Arrows, East, West, {Plain('P')}, South, West, true, false},
      {"capital H turns up", Poll::Arrows, West, West, {Plain('H')}, North, West, true, false},
      {"K and M act as left and right", Poll::Arrows, North, West, {Plain('K')}, West, West, true, false},
      {"letters steer seat two's poll", Poll::Letters, South, West, {Plain('a')}, West, West, true, false},
      {"letters: d right", Poll::Letters, North, West, {Plain('d')}, East, West, true, false},
      {"letters: w up", Poll::Letters, West, West, {Plain('w')}, North, West, true, false},
      {"letters: s down", Poll::Letters, East, West, {Plain('s')}, South, West, true, false},
      {"arrows do nothing in the letters poll", Poll::Letters, East, West, {Up, Down}, East, West, false, false},
      {"capitals do not steer the letters poll", Poll::Letters, East, West, {Plain('W'), Plain('S')}, East, West, false, false},
      {"extended key with a letter's code acts as it", Poll::Letters, East, West, {{true, 's'}}, South, West, true, false},
      {"letters do nothing in the arrows poll", Poll::Arrows, East, West, {Plain('w')}, East, West, false, false},
      {"both worms turn in one poll", Poll::Duo, East, West, {Up, Plain('s')}, North, South, true, true},
      {"each worm turns once", Poll::Duo, East, West, {Plain('w'), Up, Plain('a'), Left, Plain('s')}, North, North, true, true},
      {"one worm's refusal is not the other's", Poll::Duo, East, West, {Left, Plain('d'), Down}, South, West, true, false},
      {"other keys are ignored", Poll::Duo, East, West, {Plain('x'), Plain(13), {true, 59}}, East, West, false, false},
  };
  for (const TurnCase& c : cases) {
    scripted::Reset();
    // Comes before the headings are set, and has to leave TurnTaken at 0, or the first key of a
    // case would find its turn already used.
    ResetWorms();
    WormOne.DeltaX = c.oneBefore.dx;
    WormOne.DeltaY = c.oneBefore.dy;
    WormTwo.DeltaX = c.twoBefore.dx;
    WormTwo.DeltaY = c.twoBefore.dy;
    Push(c.keys);
    RunPoll(c.poll);
    ExpectHeading(WormOne, c.oneAfter, c.oneTurned, c.what, "worm one");
    ExpectHeading(WormTwo, c.twoAfter, c.twoTurned, c.what, "worm two");
    // A poll empties the queue even after the turn is taken, so a lost key does not turn the worm
    // in the next step.
    EXPECT_EQ(scripted::KeysLeft(), 0u) << c.what << ": every waiting key is consumed";
    EXPECT_TRUE(scripted::ToneLog().empty()) << c.what << ": nothing paused";
  }
}

// Every pair of a heading and a steering key, for every way a worm is
// steered: a worm turns at a right angle only, so the key for the way it
// goes and the key for the way back leave it as it was.
TEST(KeyPoll, EveryHeadingAndEveryKeyOfEachKeySet) {
  // The heading after each key, for each heading before.
  const struct {
    Heading before;
    // The same order as the key columns of sets: right, left, down, up. In each row two of the
    // four equal before: the keys along the worm's own line.
    Heading afterRight, afterLeft, afterDown, afterUp;
  } turns[] = {
      {East, East, East, South, North},
      {West, West, West, South, North},
      {South, East, West, South, South},
      {North, East, West, North, North},
  };
  enum Steers { One, Two, Neither };
  // The keys for right, left, down and up of a key set, the poll they are
  // pressed in and the worm they steer there.
  const struct {
    const char* what;
    Poll poll;
    Key right, left, down, up;
    Steers steers;
  } sets[] = {
      {"arrows, one player", Poll::Arrows, Right, Left, Down, Up, One},
      {"capitals, one player", Poll::Arrows, Plain('M'), Plain('K'), Plain('P'), Plain('H'), One},
      {"letters, one player in seat two", Poll::Letters, Plain('d'), Plain('a'), Plain('s'), Plain('w'), One},
      {"arrows, two players", Poll::Duo, Right, Left, Down, Up, One},
      {"capitals, two players", Poll::Duo, Plain('M'), Plain('K'), Plain('P'), Plain('H'), One},
      {"letters, two players", Poll::Duo, Plain('d'), Plain('a'), Plain('s'), Plain('w'), Two},
      {"letters, one player in seat one", Poll::Arrows, Plain('d'), Plain('a'), Plain('s'), Plain('w'), Neither},
      {"arrows, one player in seat two", Poll::Letters, Right, Left, Down, Up, Neither},
      {"capitals, one player in seat two", Poll::Letters, Plain('M'), Plain('K'), Plain('P'), Plain('H'), Neither},
      {"capital letters, two players", Poll::Duo, Plain('D'), Plain('A'), Plain('S'), Plain('W'), Neither},
  };
  for (const auto& set : sets) {
    for (const auto& turn : turns) {
      const struct {
        const char* name;
        Key key;
        Heading after;
      } presses[] = {{"right", set.right, turn.afterRight},
                     {"left", set.left, turn.afterLeft},
                     {"down", set.down, turn.afterDown},
                     {"up", set.up, turn.afterUp}};
      for (const auto& press : presses) {
        const std::string what = std::string(set.what) + ", heading (" + std::to_string(turn.before.dx) + ", " +
                                 std::to_string(turn.before.dy) + "), " + press.name;
        scripted::Reset();
        ResetWorms();
        // Both worms head the same way, so a key that steered the wrong
        // one would show.
        for (Worm* worm : {&WormOne, &WormTwo}) {
          worm->DeltaX = turn.before.dx;
          worm->DeltaY = turn.before.dy;
        }
        Push({press.key});
        RunPoll(set.poll);
        // A turn is expected just where the key changes the heading: South with right gives East
        // and a flag of 1, South with up stays South with a flag of 0.
        const bool turned = press.after.dx != turn.before.dx || press.after.dy != turn.before.dy;
        ExpectHeading(WormOne, set.steers == One ? press.after : turn.before, set.steers == One && turned,
                      what.c_str(), "worm one");
        ExpectHeading(WormTwo, set.steers == Two ? press.after : turn.before, set.steers == Two && turned,
                      what.c_str(), "worm two");
        EXPECT_EQ(scripted::KeysLeft(), 0u) << what;
      }
    }
  }
}

// Escape, code 27, takes worm one's 4 lives in the one-player polls and leaves worm two its 5; in
// Duo both go to 0. The key queued behind it still turns worm one, so Escape does not stop the
// poll, and LivesAtStart keeps its 4.
TEST(KeyPoll, EscapeTakesTheLivesAndTheFollowingKeysStillCount) {
  const struct {
    Poll poll;
    std::vector<Key> keys;
    uint8_t livesOne, livesTwo;
    Heading oneAfter;
  } cases[] = {
      {Poll::Arrows, {Plain(27), Up}, 0, 5, North},
      {Poll::Letters, {Plain(27), Plain('s')}, 0, 5, South},
      {Poll::Duo, {Plain(27), Down}, 0, 0, South},
  };
  for (const auto& c : cases) {
    scripted::Reset();
    ResetWorms();
    WormOne.DeltaX = 1;
    WormTwo.DeltaX = -1;
    WormOne.Lives = WormOne.LivesAtStart = 4;
    WormTwo.Lives = WormTwo.LivesAtStart = 5;
    Push(c.keys);
    RunPoll(c.poll);
    EXPECT_EQ(WormOne.Lives, c.livesOne);
    EXPECT_EQ(WormTwo.Lives, c.livesTwo);
    EXPECT_EQ(WormOne.LivesAtStart, 4);
    ExpectHeading(WormOne, c.oneAfter, true, "after escape", "worm one");
  }
}

class Pause : public ::testing::Test {
 protected:
  void SetUp() override {
    scripted::Reset();
    support::LoadSpriteSheet(dir_);
    // The pattern makes a wrongly restored pixel stand out. It has to be drawn before the snapshot
    // that the screen is compared with after the pause.
    support::FillPattern();
    before_ = support::Snapshot();
    WormOne = Worm{};
    WormOne.DeltaX = 1;
    WormOne.Lives = WormOne.LivesAtStart = 3;
  }

  // Presses p, then (once the game waits inside the pause, when the
  // screen is taken) the keys given, then whatever follows the pause.
  void PauseWith(Poll poll, const std::vector<Key>& during, const std::vector<Key>& after) {
    scripted::PushKey('p');
    bool answered = false;
    scripted::SetKeyFeeder([&] {
      // The feeder may be called again while the game waits; the flag keeps the keys from being
      // pushed twice and during_ from being overwritten.
      if (answered) return;
      answered = true;
      during_ = support::Snapshot();
      Push(during);
      Push(after);
    });
    RunPoll(poll);
    // The feeder refers to locals of this function, so it must be gone before they are.
    scripted::SetKeyFeeder(nullptr);
    EXPECT_TRUE(answered);
  }

  support::WorkFolder dir_;
  support::Picture before_, during_;
};

TEST_F(Pause, ShowsStopUntilPAndPutsThePixelsBack) {
  PauseWith(Poll::Arrows, {Plain('q'), Plain('p')}, {});
  support::ExpectShownInBoxThenPutBack(during_, support::SpriteColour("stop"), {115, 83, 147, 116}, before_,
                                       support::Snapshot(), "the stop picture");
  // A click going in and a click coming out.
  const std::vector<scripted::ToneEvent>& tones = scripted::ToneLog();
  ASSERT_EQ(tones.size(), 4u);
  EXPECT_EQ(tones[0].frequency, 200);
  EXPECT_EQ(tones[1].frequency, 0);
  EXPECT_EQ(tones[2].frequency, 200);
  EXPECT_EQ(tones[3].frequency, 0);
}

// Escape leaves the 3 and 2 lives alone here, and the steering keys leave both headings. The
// capital P must not end the pause either, as the p after it would then open a second one with no
// key left to close it. The last case ends on an extended key with code 112, which is p's.
TEST_F(Pause, KeysPressedDuringThePauseAreSwallowed) {
  const struct {
    const char* what;
    Poll poll;
    std::vector<Key> during;
  } cases[] = {
      {"escape and arrows", Poll::Arrows, {Plain(27), Up, Down, Plain('P'), Plain('p')}},
      {"letters", Poll::Duo, {Plain('w'), Plain(27), Plain('p')}},
      {"an extended key whose code is p's ends it", Poll::Letters, {Plain('s'), {true, 112}}},
  };
  for (const auto& c : cases) {
    // SetUp has already run once before the test body; calling it again gives each case a fresh
    // screen, key queue and worm one. It does not touch WormTwo, so that is set up here.
    SetUp();
    WormTwo = Worm{};
    WormTwo.DeltaX = -1;
    WormTwo.Lives = 2;
    PauseWith(c.poll, c.during, {});
    EXPECT_EQ(WormOne.Lives, 3) << c.what;
    EXPECT_EQ(WormTwo.Lives, 2) << c.what;
    ExpectHeading(WormOne, East, false, c.what, "worm one");
    ExpectHeading(WormTwo, West, false, c.what, "worm two");
    EXPECT_EQ(scripted::KeysLeft(), 0u) << c.what;
  }
}

// Down is pushed together with the p that ends the pause. The pause reads no further than that p,
// and the same poll then takes Down and turns worm one from East to South.
TEST_F(Pause, PollGoesOnWithTheKeysWaitingAfterIt) {
  PauseWith(Poll::Arrows, {Plain('p')}, {Down});
  ExpectHeading(WormOne, South, true, "after the pause", "worm one");
}

}  // namespace
