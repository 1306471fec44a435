#include <gtest/gtest.h>

#include "engine/worm_drawing.h"
#include "support/play_fixture.h"

namespace {

using fixture::CellShows;
using fixture::SameCell;

class WormDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    scripted::Reset();
    fixture::LoadSpriteSheet(dir_);
    ClearScreen(0);
  }
  support::WorkFolder dir_;
};

TEST_F(WormDrawing, PaintsHeadForItsHeadingBodyTailAndClearsTheVacatedCell) {
  const struct {
    int8_t dx, dy;
    const char* head;
  } headings[] = {{1, 0, "louisdirr"}, {-1, 0, "louisdirl"}, {0, 1, "louisdird"}, {0, -1, "louisdiru"}};
  for (const auto& h : headings) {
    for (uint8_t& code : Board) code = BoardSolid;
    Worm worm{};
    worm.Character = 3;
    worm.DeltaX = h.dx;
    worm.DeltaY = h.dy;
    worm.Head = {10, 10};
    worm.Length = 3;
    worm.Body[1] = {10, 11};
    worm.Body[2] = {11, 11};
    worm.Body[3] = {12, 11};
    worm.Body[4] = {20, 20};  // beyond Length: not part of the worm
    worm.Tail = {12, 12};
    worm.Vacated = {12, 13};
    DrawWorm(worm);
    const fixture::Picture picture = fixture::Snapshot();
    EXPECT_TRUE(CellShows(picture, worm.Head, h.head)) << h.head;
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(CellShows(picture, worm.Body[i], "louispart"));
    EXPECT_TRUE(CellShows(picture, worm.Tail, "louistail"));
    EXPECT_TRUE(fixture::BoxIs(picture, {96, 104, 103, 111}, BoardBackground)) << "vacated cell as empty board";
    EXPECT_FALSE(CellShows(picture, worm.Body[4], "louispart"));
    EXPECT_EQ(fixture::BoardAt(worm.Vacated), BoardEmpty);
    EXPECT_EQ(fixture::BoardAt(worm.Head), BoardSolid);
  }
}

// While a worm grows its vacated cell is also its tail and last body
// cells: it must end up painted and marked as worm, not as empty board.
TEST_F(WormDrawing, GrowingWormKeepsTheCellItVacatesOnTheTail) {
  for (uint8_t& code : Board) code = BoardEmpty;
  Worm worm{};
  worm.Character = 1;
  worm.DeltaX = 1;
  worm.Head = {6, 4};
  worm.Length = 3;
  worm.Body[1] = {5, 4};
  worm.Body[2] = {4, 4};
  worm.Body[3] = {4, 4};
  worm.Tail = {4, 4};
  worm.Vacated = {4, 4};
  DrawWorm(worm);
  const fixture::Picture picture = fixture::Snapshot();
  EXPECT_EQ(fixture::BoardAt({4, 4}), BoardSolid);
  EXPECT_TRUE(CellShows(picture, {4, 4}, "tracytail"));
  EXPECT_TRUE(CellShows(picture, {5, 4}, "tracypart"));
  EXPECT_TRUE(CellShows(picture, {6, 4}, "tracydirr"));
}

TEST_F(WormDrawing, FirstDrawingOfAnAttemptClearsTheCellThreeBehindWhateverWasThere) {
  fixture::OpenLevel(1, {8, 12}, {24, 12});
  for (uint8_t& code : Board) code = BoardSolid;
  FillBox(0, 0, 263, 199, 60);
  Worm worm{};
  worm.Character = 2;
  PlaceWormAtStart(worm, 1, Seat::PlayerOne);
  DrawWorm(worm);
  EXPECT_EQ(fixture::BoardAt({5, 12}), BoardEmpty);
  EXPECT_TRUE(fixture::BoxIs(fixture::Snapshot(), {40, 96, 47, 103}, BoardBackground));
}

// The crash picture sits 26 pixels left of and 6 above the head's cell and
// loses only what falls off the screen; over the panel it simply shows.
TEST_F(WormDrawing, CrashPictureAroundTheHeadClippedAtTheEdges) {
  const struct {
    Cell head;
    fixture::Box box;
  } cases[] = {
      {{16, 12}, {102, 90, 156, 109}},
      {{31, 5}, {222, 34, 276, 53}},
      {{32, 24}, {230, 186, 284, 199}},
      {{1, 0}, {0, 0, 36, 13}},
      {{3, 1}, {0, 2, 52, 21}},
      {{0, 20}, {0, 154, 28, 173}},
  };
  const Colour crash = fixture::SpriteColour("crash");
  for (const auto& c : cases) {
    ClearScreen(0);
    for (uint8_t& code : Board) code = BoardEmpty;
    Worm worm{};
    worm.Head = c.head;
    worm.Lives = 3;
    const Worm before = worm;
    scripted::ClearToneLog();
    scripted::ClearDelayLog();
    CrashWorm(worm);
    fixture::Box box;
    ASSERT_TRUE(fixture::BoundsOf(fixture::Snapshot(), crash, box));
    EXPECT_EQ(box, c.box);
    EXPECT_TRUE(fixture::BoxIs(fixture::Snapshot(), {c.box.x1, c.box.y1, c.box.x2, c.box.y2}, crash));
    EXPECT_EQ(worm.Lives, 2);
    EXPECT_TRUE(SameCell(worm.Head, before.Head)) << "the head never enters the obstacle";
    for (uint8_t code : Board) ASSERT_EQ(code, BoardEmpty) << "a crash leaves the Board alone";
  }
}

TEST_F(WormDrawing, CrashSoundsThenWaitsHalfASecondAndNeverTakesLivesBelowZero) {
  const struct {
    uint8_t before, after;
  } cases[] = {{7, 6}, {1, 0}, {0, 0}};
  for (const auto& c : cases) {
    scripted::Reset();
    Worm worm{};
    worm.Head = {10, 10};
    worm.Lives = c.before;
    CrashWorm(worm);
    EXPECT_EQ(worm.Lives, c.after);
    ASSERT_EQ(scripted::ToneLog().size(), 2u);
    EXPECT_EQ(scripted::ToneLog()[0].frequency, 50);
    EXPECT_EQ(scripted::ToneLog()[0].atMs, 0);
    EXPECT_EQ(scripted::ToneLog()[1].frequency, 0);
    EXPECT_EQ(scripted::ToneLog()[1].atMs, 300);
    EXPECT_EQ(scripted::DelayLog(), (std::vector<int32_t>{300, 500}));
    EXPECT_FALSE(scripted::SpeakerSounding());
  }
}

}  // namespace
