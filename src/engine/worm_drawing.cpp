#include "engine/worm_drawing.h"

#include "engine/characters.h"
#include "gfx/sprites.h"
#include "platform/timer.h"
#include "sound/effects.h"

namespace {

// A cell laid out behind a head near the edge can lie off the board
// (its column wraps past 255); it is drawn off screen and never marked.
void Mark(Cell cell, uint8_t code) {
  if (cell.column < BoardColumns && cell.row < BoardRows) Board[cell.column + BoardColumns * cell.row] = code;
}

void Paint(const ShortString& sprite, Cell cell, uint8_t code) {
  DrawSprite(sprite, CellToPixel(cell.column), CellToPixel(cell.row));
  Mark(cell, code);
}

}  // namespace

void DrawWorm(Worm& worm) {
  // The vacated cell first: while the worm grows it is also its tail and
  // last body cells, which are painted over it again below.
  Paint("block", worm.Vacated, BoardEmpty);
  Paint(HeadSprite(worm.Character, worm.DeltaX, worm.DeltaY), worm.Head, BoardSolid);
  const ShortString body = BodySprite(worm.Character);
  for (int i = 1; i <= worm.Length && i <= BodyCapacity; ++i) Paint(body, worm.Body[i], BoardSolid);
  Paint(TailSprite(worm.Character), worm.Tail, BoardSolid);
}

void CrashWorm(Worm& worm) {
  DrawSprite("crash", static_cast<int16_t>(CellToPixel(worm.Head.column) - 26),
             static_cast<int16_t>(CellToPixel(worm.Head.row) - 6));
  if (worm.Lives > 0) --worm.Lives;
  PlayCrash();
  Delay(500);
}
