// The front's pacing of a loop that does nothing but test for keys and
// repaint what the clock says, as the table screen's letters do: over a
// back-end whose clock runs only while the front waits, with a picture
// that shows frames no sooner than its frame interval after the last.
// One pass for each reading of the PC clock (a pass at the tick's first
// millisecond), each pass's picture shown as soon as the frame interval
// lets it, and a key ending the wait at once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "platform/devices.h"
#include "platform/front/front.h"
#include "platform/halt.h"
#include "platform/key_buffer.h"
#include "platform/keyboard.h"
#include "platform/surface.h"

namespace {

constexpr int64_t Millisecond = 1'000'000;

struct Frame {
  int64_t atMs;
  int picture;
  bool operator==(const Frame& other) const { return atMs == other.atMs && picture == other.picture; }
};

struct Machine {
  int64_t nowNs = 0;
  int64_t frameIntervalNs = 0;
  int64_t keyAtMs = -1;  // a key press to come, -1 for none
  // Key presses to come, in order, each given at the first look at or
  // after its time, one a look: as a window's events arrive a little apart.
  std::vector<std::pair<int64_t, char>> presses;
  int64_t awayFromMs = -1, awayUntilMs = -1;  // the window covered
  bool stale = true;
  std::vector<Frame> frames;
  std::vector<int64_t> waitEndsMs;  // of the waits that let time pass
};
Machine machine;

void PostDueKey() {
  if (machine.keyAtMs >= 0 && machine.keyAtMs * Millisecond <= machine.nowNs) {
    PostCharacter('x');
    machine.keyAtMs = -1;
  }
  if (!machine.presses.empty() && machine.presses.front().first * Millisecond <= machine.nowNs) {
    PostCharacter(static_cast<uint8_t>(machine.presses.front().second));
    machine.presses.erase(machine.presses.begin());
  }
}

// The first milliseconds of the PC clock's ticks after midnight (its
// 1193182 / 65536 ticks a second), worked out apart from the game.
const int64_t TickStarts[] = {0, 55, 110, 165, 220, 275, 330, 385, 440, 495, 550, 605, 660, 715, 769, 824, 879};

// The tick the time lies in.
int TickAt(int64_t ms) {
  int tick = 0;
  for (int i = 0; i < static_cast<int>(std::size(TickStarts)); ++i)
    if (TickStarts[i] <= ms) tick = i;
  return tick;
}

// The table screen's loop: a pass paints what the clock reads, then the
// keys are tested until none waits. Gives the times of the passes until
// a key was read, or until a pass at or after the given time.
std::vector<int64_t> PollUntilKeyOr(int64_t lastPassMs) {
  std::vector<int64_t> passes;
  for (;;) {
    const int64_t now = machine.nowNs / Millisecond;
    passes.push_back(now);
    Screen[0] = static_cast<uint8_t>(TickAt(now));
    bool read = false;
    while (LiveKeyPressed()) {
      LiveReadKey();
      read = true;
    }
    if (read || now >= lastPassMs) return passes;
  }
}

void Start(int64_t frameIntervalNs) {
  machine = Machine();
  machine.frameIntervalNs = frameIntervalNs;
  ResetKeyBuffer();
  ResetFrames();
  ResetKeyPacing();
  ResetSleep();
}

TEST(KeyPacing, OnePassForEachClockReadingEachShownAsSoonAsItMayBe) {
  struct Case {
    const char* display;
    int64_t frameIntervalNs;
    std::vector<Frame> frames;  // up to the pass at 495 ms
  };
  const Case cases[] = {
      {"60 frames a second", 1'000'000'000 / 60,
       {{0, 0}, {55, 1}, {110, 2}, {165, 3}, {220, 4}, {275, 5}, {330, 6}, {385, 7}, {440, 8}, {495, 9}}},
      // A picture painted within 100 ms of the last frame waits for its
      // time, and the wait for the clock goes on after it.
      {"10 frames a second", 100 * Millisecond, {{0, 0}, {100, 1}, {200, 3}, {300, 5}, {400, 7}}},
      // Its next frame 2^32 + 65 ms after the first: none due within the
      // ticks, and none 65 ms after the first either.
      {"a frame in fifty days", ((int64_t{1} << 32) + 65) * Millisecond, {{0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.display);
    Start(c.frameIntervalNs);
    const std::vector<int64_t> passes = PollUntilKeyOr(879);
    // The first empty test never waits: a game step between two delays
    // makes one.
    std::vector<int64_t> expected{0};
    for (int64_t start : TickStarts) expected.push_back(start);
    EXPECT_EQ(passes, expected);
    std::vector<Frame> shown;
    for (const Frame& f : machine.frames)
      if (f.atMs <= 495) shown.push_back(f);
    EXPECT_EQ(shown, c.frames);
    // A wait ends when the clock's reading changes or a frame falls due,
    // and at no other time.
    for (int64_t end : machine.waitEndsMs) {
      if (end > 495) break;
      bool frameDue = false;
      for (const Frame& f : c.frames) frameDue = frameDue || f.atMs == end;
      EXPECT_TRUE(frameDue || TickStarts[TickAt(end)] == end) << "a wait ended at " << end << " ms";
    }
  }
}

TEST(KeyPacing, TheClockThatPacesIsTheGamesWhichStandsStillWhileTheWindowIsAway) {
  Start(1'000'000'000 / 60);
  // Noticed at the wait's end at 110 ms, slept in waits of 50 ms until
  // 260: 150 ms the game never sees.
  machine.awayFromMs = 60;
  machine.awayUntilMs = 260;
  const std::vector<int64_t> passes = PollUntilKeyOr(500);
  const std::vector<int64_t> expected{0, 0, 55, 110 + 150, 165 + 150, 220 + 150, 275 + 150, 330 + 150, 385 + 150};
  EXPECT_EQ(passes, expected);
}

TEST(KeyPacing, AKeyEndsTheWaitAtOnce) {
  for (int64_t keyAt : {1, 54, 56, 120, 169}) {
    SCOPED_TRACE(keyAt);
    Start(1'000'000'000 / 60);
    machine.keyAtMs = keyAt;
    const std::vector<int64_t> passes = PollUntilKeyOr(1000);
    EXPECT_EQ(machine.nowNs, keyAt * Millisecond) << "read as it came";
    ASSERT_FALSE(passes.empty());
    EXPECT_EQ(passes.back(), TickStarts[TickAt(keyAt)]) << "tested in the pass of its tick";
  }
}

// Two keys pressed together, the second given a millisecond after the
// first: a loop of key tests reads both in one look, as the PC's loop found
// both in its buffer, so the later one counts. A step of play (its test
// right after a delay) never waits for the second, so the step keeps its
// time.
TEST(KeyPacing, KeysPressedTogetherAreOneLooksUnlessInAStep) {
  struct Case {
    const char* what;
    bool afterDelay;
    const char* read;
    int64_t endMs;
  };
  const Case cases[] = {
      {"a loop of key tests", false, "ab", 1},
      {"a step of play", true, "a", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start(1'000'000'000 / 60);
    machine.presses = {{0, 'a'}, {1, 'b'}};
    if (c.afterDelay) GameDelayed();
    std::string read;
    while (LiveKeyPressed()) read += static_cast<char>(LiveReadKey());
    EXPECT_EQ(read, c.read);
    EXPECT_EQ(machine.nowNs, c.endMs * Millisecond);
  }
}

}  // namespace

// The back-end: time passes only while the front waits, and then exactly
// as long as it asks; no request to end.
int WaitForDeviceEvents(int milliseconds, WaitReason) {
  if (milliseconds > 0) {
    int64_t until = machine.nowNs + milliseconds * Millisecond;
    if (machine.keyAtMs >= 0 && machine.keyAtMs * Millisecond < until) until = machine.keyAtMs * Millisecond;
    if (!machine.presses.empty() && machine.presses.front().first * Millisecond < until)
      until = machine.presses.front().first * Millisecond;
    if (until > machine.nowNs) machine.nowNs = until;
    machine.waitEndsMs.push_back(machine.nowNs / Millisecond);
  }
  PostDueKey();
  return NoExit;
}
int ExitRequested() { return NoExit; }
int64_t MonotonicNanoseconds() { return machine.nowNs; }
int64_t WallClockMilliseconds() { return machine.nowNs / Millisecond; }
bool PictureOpen() { return true; }
bool PictureStale() { return machine.stale; }
int64_t FrameIntervalNanoseconds() { return machine.frameIntervalNs; }
bool ShowSurface(const uint8_t* screen, const uint8_t*) {
  machine.frames.push_back({machine.nowNs / Millisecond, screen[0]});
  machine.stale = false;
  return true;
}
bool PictureAway() {
  const int64_t now = machine.nowNs / Millisecond;
  return now >= machine.awayFromMs && now < machine.awayUntilMs;
}
void HoldSpeaker(bool) {}
void Halt(int exitCode) { std::_Exit(exitCode); }
