/*
 * Tests the pieces drawn on and around the playfield one at a time, without a level being played.
 * Texts, speeds and looks are compared with tables of expected values. For the starting worm,
 * OpenLevel sets the start cells, PlaceWormAtStart fills a Worm from them and DrawWorm writes it
 * to the Board, which is then checked cell by cell. The panel tests draw on the screen and compare
 * a snapshot with the expected text.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/board.h"
#include "engine/characters.h"
#include "engine/extra_life.h"
#include "engine/game_speed.h"
#include "engine/side_panel.h"
#include "engine/wall_sprite.h"
#include "engine/worm_drawing.h"
#include "engine/worms.h"
#include "play_fixture.h"
#include "support/game_data.h"

namespace {

// A uint8_t reaches 255, but the text has room for two digits, so 100 and above show as 99.
TEST(LivesText, TwoDigitsCappedAt99) {
  const struct {
    uint8_t lives;
    const char* text;
  } cases[] = {{0, "00"}, {5, "05"}, {42, "42"}, {99, "99"}, {100, "99"}, {255, "99"}};
  for (const auto& c : cases) EXPECT_STREQ(LivesText(c.lives).CStr(), c.text) << int(c.lives);
}

// The delay is not held at zero: speed 305 gives -4, and 301 minus -4 gives 305 back.
TEST(GameSpeed, StepDelayIs301MinusSpeedAndBack) {
  const struct {
    int16_t speed, delay;
  } cases[] = {{0, 301}, {170, 131}, {300, 1}, {301, 0}, {305, -4}};
  for (const auto& c : cases) {
    SetGameSpeed(c.speed);
    EXPECT_EQ(StepDelay, c.delay) << c.speed;
    EXPECT_EQ(CurrentGameSpeed(), c.speed);
  }
}

TEST(ExtraLifeSteps, ResetToTheFirstStepForBothPlayers) {
  ExtraLifeStep[1] = 4;
  ExtraLifeStep[2] = 9;
  ResetExtraLifeSteps();
  EXPECT_EQ(ExtraLifeStep[1], 1);
  EXPECT_EQ(ExtraLifeStep[2], 1);
}

TEST(PickWallSprite, SameTileWithinOneClockReadingAndEveryTileInTime) {
  scripted::Reset();
  const std::set<std::string> tiles(std::begin(support::WallTiles), std::end(support::WallTiles));
  std::set<std::string> seen;
  // 600 readings 55 ms apart cover 33 seconds of clock, enough for each wall tile to turn up.
  for (int tick = 0; tick < 600; ++tick) {
    scripted::SetTimeOfDayBaseMs(8LL * 3600 * 1000 + tick * 55);
    const ShortString first = PickWallSprite();
    EXPECT_EQ(PickWallSprite(), first) << "re-seeded from the same clock reading";
    EXPECT_TRUE(tiles.count(first.CStr())) << first.CStr();
    seen.insert(first.CStr());
  }
  EXPECT_EQ(seen, tiles);
}

TEST(CharacterLooks, NamesColoursAndSpritesFollowTheHeading) {
  const struct {
    uint8_t character;
    const char* name;
    Colour colour;
    const char* prefix;
  } looks[] = {{1, "TRACY", 13, "tracy"}, {2, "BOBBY", 2, "bobby"}, {3, "LOUIS", 32, "louis"}};
  const struct {
    // Rows count downwards, so a dy of 1 goes with the sprite ending in dird.
    int8_t dx, dy;
    const char* suffix;
  } headings[] = {{1, 0, "dirr"}, {-1, 0, "dirl"}, {0, 1, "dird"}, {0, -1, "diru"}};
  for (const auto& look : looks) {
    EXPECT_STREQ(CharacterName(look.character).CStr(), look.name);
    EXPECT_EQ(CharacterColour(look.character), look.colour);
    EXPECT_EQ(std::string(BodySprite(look.character).CStr()), std::string(look.prefix) + "part");
    EXPECT_EQ(std::string(TailSprite(look.character).CStr()), std::string(look.prefix) + "tail");
    for (const auto& h : headings)
      EXPECT_EQ(std::string(HeadSprite(look.character, h.dx, h.dy).CStr()), std::string(look.prefix) + h.suffix);
  }
  // Characters run from 1 to 3; the numbers just outside give empty text, not a neighbour's.
  EXPECT_TRUE(CharacterName(0).Empty());
  EXPECT_TRUE(HeadSprite(4, 1, 0).Empty());
}

struct StartCase {
  Seat seat;
  Cell start;
  Cell body, tail, vacated;
  int8_t dx;
};

TEST(PlaceWormAtStart, LaysTheWormBehindTheHeadOfItsSeat) {
  fixture::OpenLevel(3, {10, 7}, {20, 15});
  const StartCase cases[] = {
      {Seat::PlayerOne, {10, 7}, {9, 7}, {8, 7}, {7, 7}, 1},
      {Seat::PlayerTwo, {20, 15}, {21, 15}, {22, 15}, {23, 15}, -1},
  };
  for (const StartCase& c : cases) {
    Worm worm{};
    // Values a worm might carry from earlier play: length and direction must be overwritten, while
    // lives and score must stay.
    worm.Length = 30;
    worm.DeltaY = 1;
    worm.TurnTaken = 1;
    worm.Lives = 4;
    worm.Score = 1234;
    PlaceWormAtStart(worm, 3, c.seat);
    EXPECT_TRUE(fixture::SameCell(worm.Head, c.start));
    EXPECT_TRUE(fixture::SameCell(worm.Body[1], c.body));
    EXPECT_TRUE(fixture::SameCell(worm.Tail, c.tail));
    EXPECT_TRUE(fixture::SameCell(worm.Vacated, c.vacated));
    EXPECT_EQ(worm.DeltaX, c.dx);
    EXPECT_EQ(worm.DeltaY, 0);
    EXPECT_EQ(worm.Length, 1);
    EXPECT_EQ(worm.Lives, 4) << "placing leaves the player's lives alone";
    EXPECT_EQ(worm.Score, 1234);
  }
}

// A start cell at the edge lays body cells off the board; drawing such a
// worm must neither write outside the Board nor wrap onto another row.
TEST(PlaceWormAtStart, StartAtTheEdgeKeepsTheBoardIntact) {
  scripted::Reset();
  support::WorkFolder dir;
  fixture::LoadSpriteSheet(dir);
  const struct {
    Seat seat;
    Cell one, two;
    Cell head;
  } cases[] = {
      {Seat::PlayerOne, {1, 5}, {20, 20}, {1, 5}},
      {Seat::PlayerOne, {0, 24}, {20, 20}, {0, 24}},
      {Seat::PlayerTwo, {3, 3}, {31, 9}, {31, 9}},
      {Seat::PlayerTwo, {3, 3}, {32, 0}, {32, 0}},
  };
  for (const auto& c : cases) {
    fixture::OpenLevel(1, c.one, c.two);
    // DrawWorm writes solid and empty cells, so a cell still holding BoardItem was not touched.
    for (uint8_t& code : Board) code = BoardItem;
    Worm worm{};
    worm.Character = 2;
    PlaceWormAtStart(worm, 1, c.seat);
    DrawWorm(worm);
    for (int r = 0; r < BoardRows; ++r)
      for (int col = 0; col < BoardColumns; ++col) {
        // Counts columns behind the head, against the heading: 0 to 2 are worm and 3 is vacated.
        // Player one at (1, 5) therefore covers columns 1 and 0; the tail would be column -1,
        // whose index 164 is really cell (32, 4) and must keep its BoardItem.
        const int away = (c.seat == Seat::PlayerOne ? c.head.column - col : col - c.head.column);
        const bool onWorm = r == c.head.row && away >= 0 && away <= 2;
        const bool vacated = r == c.head.row && away == 3;
        const uint8_t want = onWorm ? BoardSolid : vacated ? BoardEmpty : BoardItem;
        EXPECT_EQ(Board[col + BoardColumns * r], want) << "cell " << col << "," << r;
      }
  }
}

TEST(Panel, BlockShowsNameScoreAndLivesInTheCharactersColour) {
  scripted::Reset();
  const struct {
    int16_t top;
    uint8_t character;
    // Eight digits are shown, so 123456789 appears as 99999999, just as 120 lives appear as 99.
    int32_t score;
    uint8_t lives;
    const char *name, *scoreText, *livesText;
  } cases[] = {{0, 1, 0, 7, "TRACY", "00000000", "07"},
               {100, 3, 123456789, 120, "LOUIS", "99999999", "99"},
               {0, 2, 50100, 12, "BOBBY", "00050100", "12"}};
  for (const auto& c : cases) {
    ClearScreen(0);
    Worm worm{};
    worm.Character = c.character;
    worm.Score = c.score;
    worm.Lives = c.lives;
    DrawPanelBlock(c.top, CharacterColour(c.character), worm);
    fixture::ExpectPanel(fixture::Snapshot(), c.top, CharacterColour(c.character), c.name, c.scoreText, c.livesText);
  }
}

TEST(Panel, ScoreAndLivesRedrawClearTheirOwnBoxOnly) {
  scripted::Reset();
  // 77 fills the panel strip, right of the 264 pixel wide board, so that pixels still 77
  // afterwards are known to be untouched.
  FillBox(264, 0, 319, 199, 77);
  DrawPanelScore(100, 2, 4200);
  DrawPanelLives(100, 2, 3);
  const fixture::Picture picture = fixture::Snapshot();
  // The block starts at 100, so the score text sits 27 lines below its top and the lives text 47.
  const fixture::Box scoreBox = {266, 127, 319, 133}, livesBox = {284, 147, 300, 157};
  EXPECT_EQ(fixture::Cut(picture, scoreBox), fixture::TextImage(266, 127, 2, "00004200", scoreBox));
  EXPECT_EQ(fixture::Cut(picture, livesBox), fixture::TextImage(284, 147, 2, "03", livesBox));
  EXPECT_TRUE(fixture::BoxIs(picture, {264, 0, 319, 126}, 77));
  EXPECT_TRUE(fixture::BoxIs(picture, {264, 158, 319, 199}, 77));
  EXPECT_TRUE(fixture::BoxIs(picture, {264, 134, 283, 146}, 77));
  EXPECT_TRUE(fixture::BoxIs(picture, {301, 134, 319, 157}, 77));
}

}  // namespace
