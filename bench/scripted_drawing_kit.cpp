// How long start-up's data loads and the drawing primitives take, on the
// scripted surface (no presentation), best of several runs.
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

#include "engine/level_drawing.h"
#include "gfx/digits.h"
#include "gfx/font.h"
#include "gfx/grid_files.h"
#include "gfx/pixels.h"
#include "gfx/sprites.h"
#include "levels/level_store.h"
#include "scripted.h"
#include "support/folder.h"
#include "support/game_data.h"

namespace {

// The least over the runs of a run's mean time per call: an interruption can only lengthen a run,
// so the shortest is nearest the work's own cost. A run of 200 calls that takes 3000 us counts as
// 15 us.
double BestMicroseconds(int runs, int repeats, const std::function<void()>& work) {
  double best = 1e300;
  for (int run = 0; run < runs; ++run) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repeats; ++i) work();
    std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
    if (took.count() / repeats < best) best = took.count() / repeats;
  }
  return best;
}

}  // namespace

int main() {
  scripted::Reset();
  support::WorkFolder dir;
  // The values run from 22 to 221, so they fit a byte and none is zero: x 150, y 100 gives 22 + 50
  // = 72.
  dir.Write("SPRITES.DAT", support::GridFile(105, [](int x, int y) { return uint8_t(22 + (x + y) % 200); }));
  dir.Write("LEVELS.DAT", support::RingLevelsFile(5, 12, 27, 12));

  // Each load reads its file again from disk.
  double sprites = BestMicroseconds(20, 1, [] {
    // Forgetting is part of the timed work, so its own cost is in the figure, and one call a run
    // keeps each load a sample of its own.
    ForgetGridFiles();
    LoadSprites();
  });
  double levels = BestMicroseconds(20, 1, [] {
    ForgetGridFiles();
    LoadLevels();
  });
  // The drawing comes after the loads because it uses the sprites and levels the last of them
  // left.
  double clear = BestMicroseconds(5, 200, [] { ClearScreen(0); });
  double level = BestMicroseconds(5, 200, [] { DrawLevel(1, "wgr1"); });
  double getready = BestMicroseconds(5, 2000, [] { DrawSprite("getready", 80, 89); });
  double menuLine = BestMicroseconds(5, 5000, [] { DrawText(92, 85, 10, "F1:   START ONE PLAYER GAME"); });
  double score = BestMicroseconds(5, 5000, [] { DrawDigits(160, 81, 40, "00200000"); });

  // The byte counts here and the text lengths below are typed into the labels, so they must be
  // changed by hand with the data.
  std::printf("LoadSprites (9,248 grid bytes, file read once)   %9.1f us\n", sprites);
  std::printf("LoadLevels (11,550 grid bytes, file read once)   %9.1f us\n", levels);
  std::printf("ClearScreen                                      %9.1f us\n", clear);
  std::printf("DrawLevel (ring of walls)                        %9.1f us\n", level);
  std::printf("DrawSprite \"getready\"                            %9.2f us\n", getready);
  std::printf("DrawText, a 27-character menu line               %9.2f us\n", menuLine);
  std::printf("DrawDigits, an 8-digit score                     %9.2f us\n", score);
  return 0;
}
