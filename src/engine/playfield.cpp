/*
 * Holds the shared state of a level in play and the small operations on it: choosing walls,
 * looking up characters, drawing the side panel and setting worms on their start cells. Panel
 * functions take a top position, so one layout serves both players. Placing a worm resets its
 * position and movement but leaves character, lives and score alone, which lets them carry over
 * between attempts.
 */
#include "engine/playfield.h"

#include "engine/random.h"
#include "gfx/font.h"
#include "gfx/pixels.h"
#include "levels/start_cells.h"
#include "scores/hiscore_file.h"

uint8_t Board[BoardCells];
Worm WormOne;
Worm WormTwo;
int16_t ExtraLifeStep[3];
uint8_t ItemsEaten;
ShortString WallSprite;
int16_t StepDelay;

namespace {

const char* const WallSprites[12] = {"wpi1", "wpi2", "wgr1", "wgr2", "wbl1", "wbl2",
                                     "wgn1", "wgn2", "wre1", "wre2", "wye1", "wye2"};

struct CharacterLook {
  const char* name;
  Colour colour;
  // right, left, down, up
  const char* heads[4];
  const char* body;
  const char* tail;
};

// Rows stand in character order from 1, and heads in the order HeadSprite indexes them.
const CharacterLook Characters[3] = {
    {"TRACY", 13, {"tracydirr", "tracydirl", "tracydird", "tracydiru"}, "tracypart", "tracytail"},
    {"BOBBY", 2, {"bobbydirr", "bobbydirl", "bobbydird", "bobbydiru"}, "bobbypart", "bobbytail"},
    {"LOUIS", 32, {"louisdirr", "louisdirl", "louisdird", "louisdiru"}, "louispart", "louistail"},
};

// An unknown character has no look: nothing is drawn for it.
const CharacterLook* Look(uint8_t character) {
  if (character < 1 || character > 3) return nullptr;
  return &Characters[character - 1];
}

}  // namespace

int16_t CellToPixel(uint8_t n) { return static_cast<int16_t>(n * 8); }

ShortString LivesText(uint8_t lives) {
  // Capped so the text stays two characters wide: 3 gives "03" and 120 gives "99".
  return ZeroPadded(DecimalText(lives > 99 ? 99 : lives), 2);
}

ShortString PickWallSprite() {
  // Seeds the generator before the draw that picks one of the 12 names.
  Randomize();
  return WallSprites[Random(12)];
}

// A higher speed means a shorter wait: 201 gives a delay of 100, and CurrentGameSpeed turns that
// back into 201.
void SetGameSpeed(int16_t speed) { StepDelay = static_cast<int16_t>(301 - speed); }

int16_t CurrentGameSpeed() { return static_cast<int16_t>(301 - StepDelay); }

void ResetExtraLifeSteps() {
  // Entry 0 is left alone, as players are numbered from 1.
  ExtraLifeStep[1] = 1;
  ExtraLifeStep[2] = 1;
}

ShortString CharacterName(uint8_t character) {
  const CharacterLook* look = Look(character);
  return look ? look->name : "";
}

Colour CharacterColour(uint8_t character) {
  const CharacterLook* look = Look(character);
  return look ? look->colour : 0;
}

// Steps other than right, left or down fall through to the upward head, so (0, 0) gets it too.
ShortString HeadSprite(uint8_t character, int8_t deltaX, int8_t deltaY) {
  const CharacterLook* look = Look(character);
  if (!look) return "";
  if (deltaX == 1) return look->heads[0];
  if (deltaX == -1) return look->heads[1];
  if (deltaY == 1) return look->heads[2];
  return look->heads[3];
}

ShortString BodySprite(uint8_t character) {
  const CharacterLook* look = Look(character);
  return look ? look->body : "";
}

ShortString TailSprite(uint8_t character) {
  const CharacterLook* look = Look(character);
  return look ? look->tail : "";
}

// Offsets are relative to panelTop: with a top of 100 the score stands at 127. DrawPanelScore and
// DrawPanelLives repeat the score and lives positions, so they must change together.
void DrawPanelBlock(int16_t panelTop, Colour colour, const Worm& worm) {
  DrawText(275, panelTop, colour, CharacterName(worm.Character));
  DrawText(274, static_cast<int16_t>(panelTop + 20), colour, "SCORE:");
  DrawText(266, static_cast<int16_t>(panelTop + 27), colour, ScoreText(worm.Score));
  DrawText(274, static_cast<int16_t>(panelTop + 40), colour, "LIVES:");
  DrawText(284, static_cast<int16_t>(panelTop + 47), colour, LivesText(worm.Lives));
}

void DrawPanelScore(int16_t panelTop, Colour colour, int32_t score) {
  // The old digits are painted over with colour 0 before the new ones are drawn.
  FillBox(266, static_cast<int16_t>(panelTop + 27), 319, static_cast<int16_t>(panelTop + 33), 0);
  DrawText(266, static_cast<int16_t>(panelTop + 27), colour, ScoreText(score));
}

void DrawPanelLives(int16_t panelTop, Colour colour, uint8_t lives) {
  FillBox(284, static_cast<int16_t>(panelTop + 47), 300, static_cast<int16_t>(panelTop + 57), 0);
  DrawText(284, static_cast<int16_t>(panelTop + 47), colour, LivesText(lives));
}

// Touches neither the Board nor the screen; the level must be drawn and the worm shown by other
// calls.
void PlaceWormAtStart(Worm& worm, uint8_t level, Seat seat) {
  const bool one = seat == Seat::PlayerOne;
  const uint8_t column = one ? StartColumnOne(level) : StartColumnTwo(level);
  const uint8_t row = one ? StartRowOne(level) : StartRowTwo(level);
  // The body trails behind the head; near an edge these columns may wrap
  // past 255 and lie off the board, which drawing and the Board ignore.
  const int8_t behind = one ? -1 : 1;
  // Four cells in a row from head to Vacated. Seat one starting at column 5 gets body 4, tail 3
  // and Vacated 2; seat two extends towards higher columns instead.
  worm.Head = {column, row};
  worm.Body[1] = {static_cast<uint8_t>(column + behind), row};
  worm.Tail = {static_cast<uint8_t>(column + 2 * behind), row};
  worm.Vacated = {static_cast<uint8_t>(column + 3 * behind), row};
  // Opposite to the trailing body, so seat one sets off to the right and seat two to the left.
  worm.DeltaX = static_cast<int8_t>(-behind);
  worm.DeltaY = 0;
  worm.Length = 1;
  // Leaves the worm free to turn before its first step.
  worm.TurnTaken = 0;
}
