#pragma once
// The two worm records and the seats they start from.
#include <cstdint>

#include "engine/board.h"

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

// Each player's lives at the start of a game.
constexpr uint8_t StartingLives = 7;

extern Worm WormOne;
extern Worm WormTwo;
// Both records all zero, as at program start.
void ResetWorms();

enum class Seat : uint8_t { PlayerOne = 1, PlayerTwo = 2 };

// Puts a worm on its seat's start cell of the level with Length 1.
void PlaceWormAtStart(Worm& worm, uint8_t level, Seat seat);
