#include "engine/worms.h"

#include "levels/start_cells.h"

Worm WormOne;
Worm WormTwo;

void ResetWorms() {
  WormOne = Worm();
  WormTwo = Worm();
}

void PlaceWormAtStart(Worm& worm, uint8_t level, Seat seat) {
  const bool one = seat == Seat::PlayerOne;
  const uint8_t column = one ? StartColumnOne(level) : StartColumnTwo(level);
  const uint8_t row = one ? StartRowOne(level) : StartRowTwo(level);
  // The body trails behind the head; near an edge these columns may wrap
  // past 255 and lie off the board, which drawing and the Board ignore.
  const int8_t behind = one ? -1 : 1;
  worm.Head = {column, row};
  worm.Body[1] = {static_cast<uint8_t>(column + behind), row};
  worm.Tail = {static_cast<uint8_t>(column + 2 * behind), row};
  worm.Vacated = {static_cast<uint8_t>(column + 3 * behind), row};
  worm.DeltaX = static_cast<int8_t>(-behind);
  worm.DeltaY = 0;
  worm.Length = 1;
  worm.TurnTaken = 0;
}
