#include "engine/worm_drawing.h"

#include "engine/characters.h"
#include "gfx/sprites.h"
#include "platform/timer.h"
#include "sound/effects.h"

namespace {

// What a worm's painting is made of, in the order it is painted: the
// vacated cell first (while the worm grows it is also its tail and last
// body cells, which are painted over it again), the head, the body, the
// tail. Where two entries share a cell the later one shows.
enum Kind : uint8_t { Vacated, Head, Body, Tail, KindCount };
constexpr int EntryCapacity = BodyCapacity + 3;

struct Painting {
  int count = 0;  // 0: none kept
  Cell cells[EntryCapacity] = {};
  Kind kinds[EntryCapacity] = {};
  FoundSprite sprites[KindCount] = {};
};

// The last painting of each of the two worms, kept while the picture still
// shows it: only an item comes and goes on a cell no worm holds, and the
// get-ready and pause pictures put back what they covered. A crash
// picture covers it.
Painting paintings[2];

Painting* PaintingFor(const Worm& worm) {
  if (&worm == &WormOne) return &paintings[0];
  if (&worm == &WormTwo) return &paintings[1];
  return nullptr;
}

Painting PaintingOf(const Worm& worm) {
  Painting painting;
  auto add = [&](Cell cell, Kind kind) {
    painting.cells[painting.count] = cell;
    painting.kinds[painting.count++] = kind;
  };
  add(worm.Vacated, Vacated);
  add(worm.Head, Head);
  for (int i = 1; i <= worm.Length && i <= BodyCapacity; ++i) add(worm.Body[i], Body);
  add(worm.Tail, Tail);
  painting.sprites[Vacated] = FindSprite("block");
  painting.sprites[Head] = FindSprite(HeadSprite(worm.Character, worm.DeltaX, worm.DeltaY));
  painting.sprites[Body] = FindSprite(BodySprite(worm.Character));
  painting.sprites[Tail] = FindSprite(TailSprite(worm.Character));
  return painting;
}

bool OnBoard(Cell cell) { return cell.column < BoardColumns && cell.row < BoardRows; }
int IndexOf(Cell cell) { return cell.column + BoardColumns * cell.row; }

bool SameSprite(const FoundSprite& a, const FoundSprite& b) { return a.info == b.info && a.block == b.block; }

// A cell laid out behind a head near the edge can lie off the board
// (its column wraps past 255); it is drawn where it falls and never marked.
void Paint(const Painting& painting, int entry) {
  const Cell cell = painting.cells[entry];
  DrawSprite(painting.sprites[painting.kinds[entry]], CellToPixel(cell.column), CellToPixel(cell.row));
}

void Mark(const Painting& painting, int entry) {
  const Cell cell = painting.cells[entry];
  if (OnBoard(cell)) Board[IndexOf(cell)] = painting.kinds[entry] == Vacated ? BoardEmpty : BoardSolid;
}

void Keep(const Worm& worm, const Painting& painting) {
  if (Painting* kept = PaintingFor(worm)) *kept = painting;
}

void PaintWhole(const Worm& worm, const Painting& painting) {
  for (int entry = 0; entry < painting.count; ++entry) {
    Paint(painting, entry);
    Mark(painting, entry);
  }
  Keep(worm, painting);
}

}  // namespace

void ResetWormDrawing() {
  for (Painting& painting : paintings) painting = Painting();
}

void DrawWorm(Worm& worm) { PaintWhole(worm, PaintingOf(worm)); }

void DrawWormStep(Worm& worm) {
  const Painting* kept = PaintingFor(worm);
  const Painting painting = PaintingOf(worm);
  if (kept == nullptr || kept->count == 0) {
    PaintWhole(worm, painting);
    return;
  }
  // Which entry shows in each board cell, before and after (entry + 1).
  uint8_t shown[BoardCells] = {}, showing[BoardCells] = {};
  for (int entry = 0; entry < kept->count; ++entry)
    if (OnBoard(kept->cells[entry])) shown[IndexOf(kept->cells[entry])] = static_cast<uint8_t>(entry + 1);
  for (int entry = 0; entry < painting.count; ++entry)
    if (OnBoard(painting.cells[entry])) showing[IndexOf(painting.cells[entry])] = static_cast<uint8_t>(entry + 1);
  // A board cell is painted only with the entry that shows in it, and only
  // when the picture shows another sprite there now; off the board every
  // entry is painted in turn, as DrawWorm paints them.
  for (int entry = 0; entry < painting.count; ++entry) {
    const Cell cell = painting.cells[entry];
    bool paint = true;
    if (OnBoard(cell)) {
      const int index = IndexOf(cell);
      const FoundSprite& sprite = painting.sprites[painting.kinds[entry]];
      paint = showing[index] == entry + 1 &&
              (shown[index] == 0 || !SameSprite(kept->sprites[kept->kinds[shown[index] - 1]], sprite));
    }
    if (paint) Paint(painting, entry);
    Mark(painting, entry);
  }
  Keep(worm, painting);
}

void CrashWorm(Worm& worm) {
  DrawSprite("crash", static_cast<int16_t>(CellToPixel(worm.Head.column) - 26),
             static_cast<int16_t>(CellToPixel(worm.Head.row) - 6));
  // The picture no longer shows either worm's painting.
  ResetWormDrawing();
  if (worm.Lives > 0) --worm.Lives;
  PlayCrash();
  Delay(500);
}
