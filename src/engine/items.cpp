#include "engine/items.h"

#include "engine/board.h"
#include "engine/random.h"
#include "engine/worms.h"
#include "gfx/sprites.h"

uint8_t ItemsEaten;

void ResetItemsEaten() { ItemsEaten = 0; }

const char* const ItemSprites[ItemSpriteCount] = {"coin",  "lolly", "candy", "melon", "cherry",
                                                  "apple", "heart", "flask", "disk",  "bomb"};

namespace {

// Enough draws to find a cell on any playable board many times over; past
// it the board is scanned instead, so a full board never hangs the game.
constexpr int MaxDraws = 10000;

bool Free(int column, int row) { return Board[column + BoardColumns * row] == BoardEmpty; }

// Never in the row or the column of a cell a worm has just left.
bool Allowed(int column, int row) {
  return Free(column, row) && column != WormOne.Vacated.column && column != WormTwo.Vacated.column &&
         row != WormOne.Vacated.row && row != WormTwo.Vacated.row;
}

// The first cell inside the ring, in row order, that passes the test.
template <typename Test>
bool Scan(Test test, Cell& cell) {
  for (int row = 1; row <= BoardRows - 2; ++row)
    for (int column = 1; column <= BoardColumns - 2; ++column)
      if (test(column, row)) {
        cell = {static_cast<uint8_t>(column), static_cast<uint8_t>(row)};
        return true;
      }
  return false;
}

bool FindItemCell(Cell& cell) {
  for (int draw = 0; draw < MaxDraws; ++draw) {
    const int column = 1 + Random(BoardColumns - 2);
    const int row = 1 + Random(BoardRows - 2);
    if (Allowed(column, row)) {
      cell = {static_cast<uint8_t>(column), static_cast<uint8_t>(row)};
      return true;
    }
  }
  return Scan(Allowed, cell) || Scan(Free, cell);
}

}  // namespace

void PlaceItem() {
  if (ItemsEaten >= ItemsPerAttempt) return;
  Randomize();
  const ShortString sprite = ItemSprites[Random(ItemSpriteCount)];
  Cell cell;
  if (!FindItemCell(cell)) return;
  Board[cell.column + BoardColumns * cell.row] = BoardItem;
  DrawSprite(sprite, CellToPixel(cell.column), CellToPixel(cell.row));
}
