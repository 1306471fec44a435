/*
 * Advances a worm by one cell: the code of the cell ahead decides between a plain move, a meal
 * with growth and score, and a crash. The Worm record changes first, then DrawWormStep brings the
 * picture and the Board into line.
 */
#include "engine/worm_step.h"

#include "engine/extra_life.h"
#include "engine/items.h"
#include "engine/side_panel.h"
#include "engine/worm_drawing.h"
#include "sound/effects.h"

namespace {

// A cell off the board counts as a wall: nothing is read outside it.
uint8_t CodeAhead(const Worm& worm, int& index) {
  // Worked out in int, so going left from column 0 gives -1 and not 255.
  const int column = worm.Head.column + worm.DeltaX;
  const int row = worm.Head.row + worm.DeltaY;
  if (column < 0 || column >= BoardColumns || row < 0 || row >= BoardRows) return BoardSolid;
  index = column + BoardColumns * row;
  return Board[index];
}

void Move(Worm& worm) {
  worm.Vacated = worm.Tail;
  worm.Tail = worm.Body[worm.Length];
  // Runs from the tail end, so each entry is read before it is overwritten.
  for (int i = worm.Length; i >= 2; --i) worm.Body[i] = worm.Body[i - 1];
  worm.Body[1] = worm.Head;
  worm.Head = {static_cast<uint8_t>(worm.Head.column + worm.DeltaX),
               static_cast<uint8_t>(worm.Head.row + worm.DeltaY)};
}

// n copies of the last body entry; they unfold at the tail over the next n steps.
void Grow(Worm& worm, int n) {
  for (int i = 0; i < n && worm.Length < BodyCapacity; ++i) {
    worm.Body[worm.Length + 1] = worm.Body[worm.Length];
    ++worm.Length;
  }
}

void Saturate(uint8_t& count) {
  if (count < 255) ++count;
}

void Eat(Worm& worm, int index, Colour colour, int16_t panelTop, Seat player) {
  // Counted first, so an attempt's first item brings 100 points and one body cell, the second 200
  // and two.
  const uint8_t n = ++ItemsEaten;
  Board[index] = BoardEmpty;
  Grow(worm, n);
  Move(worm);
  PlayEat();
  int16_t& step = ExtraLifeStep[static_cast<int>(player)];
  const int32_t threshold = static_cast<int32_t>(step) * ExtraLifePoints;
  const int32_t points = n * 100;
  if (worm.Score < threshold && worm.Score + points >= threshold) {
    ++step;
    Saturate(worm.Lives);
    // Raised together with Lives; otherwise the extra life would hide the next crash from
    // PlaySoloLevel.
    Saturate(worm.LivesAtStart);
    PlayFanfare();
    DrawPanelLives(panelTop, colour, worm.Lives);
  }
  worm.Score += points;
  DrawPanelScore(panelTop, colour, worm.Score);
  DrawWormStep(worm);
  if (ItemsEaten < ItemsPerAttempt) PlaceItem();
}

}  // namespace

void StepWorm(Worm& worm, Colour colour, int16_t panelTop, Seat player) {
  int index = 0;
  switch (CodeAhead(worm, index)) {
    case BoardEmpty:
      Move(worm);
      DrawWormStep(worm);
      break;
    case BoardItem:
      Eat(worm, index, colour, panelTop, player);
      break;
    default:
      CrashWorm(worm);
      break;
  }
}

void StepSolo(Colour colour, Seat player) { StepWorm(WormOne, colour, PanelTopOne, player); }
