#pragma once
// The state one level of play works on: the Board, the two worms, each
// player's extra-life step, the items eaten, the wall sprite and the
// step delay, with the small operations around them.
#include <cstdint>

#include "base/colour.h"
#include "base/short_string.h"
#include "levels/level_store.h"

constexpr uint8_t BoardEmpty = 0;
constexpr uint8_t BoardSolid = 1;
constexpr uint8_t BoardItem = 2;

// Cell (c, r) at c + 33 * r. The only thing asked about what lies ahead.
extern uint8_t Board[BoardCells];

struct Cell {
  uint8_t column, row;
};

constexpr int BodyCapacity = 56;

struct Worm {
  Cell Head;
  Cell Body[BodyCapacity + 1];  // entries 1 to Length; entry 0 unused
  uint8_t Length;
  Cell Tail;
  Cell Vacated;
  int8_t DeltaX, DeltaY;
  uint8_t TurnTaken;
  uint8_t Character;  // 1 TRACY, 2 BOBBY, 3 LOUIS
  uint8_t Lives;
  uint8_t LivesAtStart;
  int32_t Score;
};

extern Worm WormOne;
extern Worm WormTwo;

enum class Seat : uint8_t { PlayerOne = 1, PlayerTwo = 2 };

// Indexed by player number 1 or 2 (entry 0 unused). The next extra life
// comes at ExtraLifeStep[p] * 50000 points.
extern int16_t ExtraLifeStep[3];
constexpr int32_t ExtraLifePoints = 50000;

extern uint8_t ItemsEaten;
extern ShortString WallSprite;
extern int16_t StepDelay;

constexpr int16_t PanelTopOne = 0;
constexpr int16_t PanelTopTwo = 100;

int16_t CellToPixel(uint8_t n);
ShortString LivesText(uint8_t lives);
ShortString PickWallSprite();
void SetGameSpeed(int16_t speed);
int16_t CurrentGameSpeed();
void ResetExtraLifeSteps();

// The character tables, for characters 1 to 3.
ShortString CharacterName(uint8_t character);
Colour CharacterColour(uint8_t character);
ShortString HeadSprite(uint8_t character, int8_t deltaX, int8_t deltaY);
ShortString BodySprite(uint8_t character);
ShortString TailSprite(uint8_t character);

// Draws a player's whole panel block: name, "SCORE:", score, "LIVES:", lives.
void DrawPanelBlock(int16_t panelTop, Colour colour, const Worm& worm);
// Redraws only the score or the lives of a panel block.
void DrawPanelScore(int16_t panelTop, Colour colour, int32_t score);
void DrawPanelLives(int16_t panelTop, Colour colour, uint8_t lives);

// Puts a worm on its seat's start cell of the level with Length 1.
void PlaceWormAtStart(Worm& worm, uint8_t level, Seat seat);
