#include <gtest/gtest.h>

#include "engine/worm_drawing.h"

#include <string>

#include "engine/items.h"
#include "engine/level_drawing.h"
#include "engine/side_panel.h"
#include "engine/worm_step.h"
#include "support/play_fixture.h"

namespace {

using support::CellShows;
using support::SameCell;

class WormDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    scripted::Reset();
    support::LoadSpriteSheet(dir_);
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
    const support::Picture picture = support::Snapshot();
    EXPECT_TRUE(CellShows(picture, worm.Head, h.head)) << h.head;
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(CellShows(picture, worm.Body[i], "louispart"));
    EXPECT_TRUE(CellShows(picture, worm.Tail, "louistail"));
    EXPECT_TRUE(support::BoxIs(picture, {96, 104, 103, 111}, BoardBackground)) << "vacated cell as empty board";
    EXPECT_FALSE(CellShows(picture, worm.Body[4], "louispart"));
    EXPECT_EQ(support::BoardAt(worm.Vacated), BoardEmpty);
    EXPECT_EQ(support::BoardAt(worm.Head), BoardSolid);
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
  const support::Picture picture = support::Snapshot();
  EXPECT_EQ(support::BoardAt({4, 4}), BoardSolid);
  EXPECT_TRUE(CellShows(picture, {4, 4}, "tracytail"));
  EXPECT_TRUE(CellShows(picture, {5, 4}, "tracypart"));
  EXPECT_TRUE(CellShows(picture, {6, 4}, "tracydirr"));
}

TEST_F(WormDrawing, FirstDrawingOfAnAttemptClearsTheCellThreeBehindWhateverWasThere) {
  support::OpenLevel(1, {8, 12}, {24, 12});
  for (uint8_t& code : Board) code = BoardSolid;
  FillBox(0, 0, 263, 199, 60);
  Worm worm{};
  worm.Character = 2;
  PlaceWormAtStart(worm, 1, Seat::PlayerOne);
  DrawWorm(worm);
  EXPECT_EQ(support::BoardAt({5, 12}), BoardEmpty);
  EXPECT_TRUE(support::BoxIs(support::Snapshot(), {40, 96, 47, 103}, BoardBackground));
}

// The crash picture sits 26 pixels left of and 6 above the head's cell and
// loses only what falls off the screen; over the panel it simply shows.
TEST_F(WormDrawing, CrashPictureAroundTheHeadClippedAtTheEdges) {
  const struct {
    Cell head;
    support::Box box;
  } cases[] = {
      {{16, 12}, {102, 90, 156, 109}},
      {{31, 5}, {222, 34, 276, 53}},
      {{32, 24}, {230, 186, 284, 199}},
      {{1, 0}, {0, 0, 36, 13}},
      {{3, 1}, {0, 2, 52, 21}},
      {{0, 20}, {0, 154, 28, 173}},
  };
  const Colour crash = support::SpriteColour("crash");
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
    support::Box box;
    ASSERT_TRUE(support::BoundsOf(support::Snapshot(), crash, box));
    EXPECT_EQ(box, c.box);
    EXPECT_TRUE(support::BoxIs(support::Snapshot(), {c.box.x1, c.box.y1, c.box.x2, c.box.y2}, crash));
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

// The sprites of each character by name, and the heading each head faces.
const char* const CharacterNames[] = {"tracy", "bobby", "louis"};
const struct {
  int8_t dx, dy;
  const char* head;
} Headings[] = {{1, 0, "dirr"}, {-1, 0, "dirl"}, {0, 1, "dird"}, {0, -1, "diru"}};

std::string HeadName(const Worm& worm) {
  for (const auto& h : Headings)
    if (h.dx == worm.DeltaX && h.dy == worm.DeltaY) return std::string(CharacterNames[worm.Character - 1]) + h.head;
  return "";
}

// The board area as a fresh painting of the level and the two worm records
// shows it, on the flat sheet: the open field's ring of walls, the floor,
// the item, then each worm's cells in the order a worm is painted (its
// vacated cell as floor, the head, the body, the tail; a later one over an
// earlier one), worm one before worm two, as a round of play paints them.
support::Picture FreshPainting() {
  support::Picture expected(ScreenBytes, 0);
  auto fill = [&](Cell cell, Colour colour) {
    for (int y = cell.row * 8; y < cell.row * 8 + 8; ++y)
      for (int x = cell.column * 8; x < cell.column * 8 + 8; ++x) expected[x + ScreenWidth * y] = colour;
  };
  for (uint8_t r = 0; r < BoardRows; ++r)
    for (uint8_t c = 0; c < BoardColumns; ++c) {
      const bool wall = r == 0 || c == 0 || r == BoardRows - 1 || c == BoardColumns - 1;
      fill({c, r}, wall ? support::SpriteColour("wgr1") : BoardBackground);
    }
  for (const Worm* worm : {&WormOne, &WormTwo}) {
    const std::string name = CharacterNames[worm->Character - 1];
    fill(worm->Vacated, BoardBackground);
    fill(worm->Head, support::SpriteColour(HeadName(*worm).c_str()));
    for (int i = 1; i <= worm->Length; ++i) fill(worm->Body[i], support::SpriteColour((name + "part").c_str()));
    fill(worm->Tail, support::SpriteColour((name + "tail").c_str()));
  }
  return expected;
}

bool IsItemColour(Colour colour) {
  for (const char* item : ItemSprites)
    if (colour == support::SpriteColour(item)) return true;
  return false;
}

// The board area of the picture against the fresh painting; the item's
// cell must show one of the item pictures. Empty when they agree.
std::string BoardAreaDifferences(const support::Picture& picture) {
  const support::Picture expected = FreshPainting();
  for (int cell = 0; cell < BoardCells; ++cell) {
    const int x0 = cell % BoardColumns * 8, y0 = cell / BoardColumns * 8;
    for (int y = y0; y < y0 + 8; ++y)
      for (int x = x0; x < x0 + 8; ++x) {
        const Colour seen = picture[x + ScreenWidth * y];
        const bool right = Board[cell] == BoardItem ? IsItemColour(seen) : seen == expected[x + ScreenWidth * y];
        if (!right)
          return "cell (" + std::to_string(cell % BoardColumns) + ", " + std::to_string(cell / BoardColumns) +
                 ") shows colour " + std::to_string(seen) + " at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
      }
  }
  return "";
}

// Steers a worm at random, never into anything but floor or the item nor
// into a cell with no way on, and towards the item three times in four.
// False when it is walled in.
bool Steer(Worm& worm, uint32_t& seed) {
  auto next = [&] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7fff; };
  auto open = [](int column, int row) {
    const uint8_t code = Board[column + BoardColumns * row];
    return code == BoardEmpty || code == BoardItem;
  };
  int item = -1;
  for (int cell = 0; cell < BoardCells; ++cell)
    if (Board[cell] == BoardItem) item = cell;
  auto distance = [&](int column, int row) {
    return std::abs(item % BoardColumns - column) + std::abs(item / BoardColumns - row);
  };
  int allowed[4], count = 0, towards = -1;
  for (int h = 0; h < 4; ++h) {
    const int column = worm.Head.column + Headings[h].dx, row = worm.Head.row + Headings[h].dy;
    if (!open(column, row)) continue;
    bool wayOn = false;
    for (const auto& on : Headings) wayOn = wayOn || open(column + on.dx, row + on.dy);
    if (!wayOn) continue;
    allowed[count++] = h;
    if (item >= 0 && distance(column, row) < distance(worm.Head.column, worm.Head.row)) towards = h;
  }
  if (count == 0) return false;
  const int h = towards >= 0 && next() % 4 != 0 ? towards : allowed[next() % count];
  worm.DeltaX = Headings[h].dx;
  worm.DeltaY = Headings[h].dy;
  return true;
}

// Many rounds of two worms moving, eating, growing to their full length,
// turning round on themselves and crossing where the other one just left:
// after every round the picture is what painting both worms afresh shows.
TEST_F(WormDrawing, StepsLeaveThePictureAFreshPaintingOfTheRecordsShows) {
  const struct {
    uint8_t one, two;
    uint32_t seed;
  } cases[] = {{1, 2, 1}, {2, 3, 7}, {3, 1, 12345}, {1, 1, 99}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "characters " << int(c.one) << " and " << int(c.two) << ", seed " << c.seed);
    scripted::Reset();
    ResetWormDrawing();
    support::OpenLevel(1, {10, 12}, {22, 12});
    DrawLevel(1, "wgr1");
    WormOne = Worm{};
    WormTwo = Worm{};
    WormOne.Character = c.one;
    WormTwo.Character = c.two;
    WormOne.Lives = WormTwo.Lives = 3;
    PlaceWormAtStart(WormOne, 1, Seat::PlayerOne);
    PlaceWormAtStart(WormTwo, 1, Seat::PlayerTwo);
    DrawWorm(WormOne);
    DrawWorm(WormTwo);
    ResetItemsEaten();
    PlaceItem();
    uint32_t seed = c.seed;
    int rounds = 0, longest = 0;
    for (; rounds < 600; ++rounds) {
      if (!Steer(WormOne, seed)) break;
      StepWorm(WormOne, 13, PanelTopOne, Seat::PlayerOne);
      if (!Steer(WormTwo, seed)) break;
      StepWorm(WormTwo, 2, PanelTopTwo, Seat::PlayerTwo);
      // Items keep coming, so the worms grow to their full length.
      if (ItemsEaten >= ItemsPerAttempt - 1) ItemsEaten = 0;
      bool itemOnBoard = false;
      for (uint8_t code : Board) itemOnBoard = itemOnBoard || code == BoardItem;
      if (!itemOnBoard) PlaceItem();
      longest = std::max<int>(longest, std::max(WormOne.Length, WormTwo.Length));
      const std::string differences = BoardAreaDifferences(support::Snapshot());
      ASSERT_EQ(differences, "") << "after round " << rounds + 1;
    }
    EXPECT_GE(rounds, 100) << "the worms walled themselves in early";
    EXPECT_GE(longest, 25) << "the worms hardly grew";
  }
}

// A crash picture covers what a worm's last painting left: its next step
// paints it whole again, as DrawWorm would.
TEST_F(WormDrawing, StepAfterACrashPaintsTheWormWhole) {
  support::OpenLevel(1, {10, 12}, {22, 12});
  DrawLevel(1, "wgr1");
  WormOne = support::Laid(1, {14, 12}, 1, 0, {13, 12}, {9, 12}, {8, 12});
  WormOne.Length = 4;
  for (uint8_t i = 1; i <= 4; ++i) WormOne.Body[i] = {static_cast<uint8_t>(14 - i), 12};
  DrawWorm(WormOne);
  Worm other = WormOne;
  other.Lives = 3;
  CrashWorm(other);
  FillBox(0, 0, 263, 199, 60);  // whatever the crash covered
  StepWorm(WormOne, 13, PanelTopOne, Seat::PlayerOne);
  const support::Picture picture = support::Snapshot();
  EXPECT_TRUE(CellShows(picture, {15, 12}, "tracydirr"));
  for (uint8_t column = 11; column <= 14; ++column) EXPECT_TRUE(CellShows(picture, {column, 12}, "tracypart")) << int(column);
  EXPECT_TRUE(CellShows(picture, {10, 12}, "tracytail"));
  EXPECT_TRUE(support::BoxIs(picture, {72, 96, 79, 103}, BoardBackground)) << "the vacated cell";
}

}  // namespace
