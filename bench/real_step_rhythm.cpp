// The rhythm of play on the real platform: the one-player level's cycle
// (wait StepDelay, clear the turn, poll the arrow keys, step the worm) run
// at speed 170, the worm steered clear of the walls, and the interval
// between the starts of consecutive steps set against the ideal 131 ms.
// Run it with DISPLAY set (e.g. under Xvfb) so the window is open and
// every step's picture is presented.
//
//   real_step_rhythm [steps]        (default 500)
#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench_clock.h"
#include "engine/board.h"
#include "engine/characters.h"
#include "engine/controls.h"
#include "engine/extra_life.h"
#include "engine/game_speed.h"
#include "engine/items.h"
#include "engine/level_drawing.h"
#include "engine/side_panel.h"
#include "engine/worm_drawing.h"
#include "engine/worm_step.h"
#include "engine/worms.h"
#include "gfx/pixels.h"
#include "gfx/sprites.h"
#include "levels/level_store.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/halt.h"
#include "platform/timer.h"
#include "support/level_maps.h"
#include "support/real_program.h"

namespace {


bool Open(int column, int row) { return Board[column + BoardColumns * row] == BoardEmpty; }

// Round the field clockwise, a few cells inside the ring.
void SteerClear() {
  const int column = WormOne.Head.column + WormOne.DeltaX, row = WormOne.Head.row + WormOne.DeltaY;
  if (Open(column, row) && column >= 3 && column <= 29 && row >= 3 && row <= 21) return;
  const int8_t dx = WormOne.DeltaX, dy = WormOne.DeltaY;
  WormOne.DeltaX = static_cast<int8_t>(-dy);
  WormOne.DeltaY = dx;
}

}  // namespace

int Main(int argc, char** argv) {
  const int steps = argc > 1 ? std::atoi(argv[1]) : 500;
  SetVideoMode(GraphicsMode);
  const bool window = CurrentVideoMode() == GraphicsMode;
  static uint8_t probe[1];
  int32_t size = 0;
  const bool sprites = LoadByteFile("SPRITES.DAT", probe, 1, size);
  if (sprites) LoadSprites();
  support::OpenField(LevelMaps[0], 5, 6, 27, 18);  // like the first level
  SetGameSpeed(170);
  ResetExtraLifeSteps();

  ClearScreen(0);
  DrawLevel(1, "wgr1");
  WormOne = Worm{};
  WormOne.Character = 2;
  WormOne.Lives = WormOne.LivesAtStart = 7;
  DrawPanelBlock(PanelTopOne, CharacterColour(2), WormOne);
  PlaceWormAtStart(WormOne, 1, Seat::PlayerOne);
  DrawWorm(WormOne);
  ItemsEaten = 10;  // no items: no meal sounds in the rhythm
  Delay(300);

  std::vector<double> starts;
  for (int i = 0; i <= steps; ++i) {
    starts.push_back(NowMs());
    Delay(StepDelay);
    WormOne.TurnTaken = 0;
    PollArrowKeys();
    SteerClear();
    StepSolo(CharacterColour(2), Seat::PlayerOne);
    if (WormOne.Lives < WormOne.LivesAtStart) {
      std::printf("the worm crashed at step %d\n", i);
      Halt(1);
    }
  }

  std::vector<double> intervals, errors;
  for (size_t i = 1; i < starts.size(); ++i) {
    intervals.push_back(starts[i] - starts[i - 1]);
    errors.push_back(std::fabs(intervals.back() - StepDelay));
  }
  std::printf("window %s, sprites %s, step delay %d ms, %zu intervals\n", window ? "open" : "NOT open",
              sprites ? "loaded" : "empty", StepDelay, intervals.size());
  std::printf("interval ms: p50 %.3f  p99 %.3f  min %.3f  max %.3f\n", Percentile(intervals, 0.5),
              Percentile(intervals, 0.99), *std::min_element(intervals.begin(), intervals.end()),
              *std::max_element(intervals.begin(), intervals.end()));
  std::printf("|interval - %d| ms: p50 %.3f  p99 %.3f\n", StepDelay, Percentile(errors, 0.5), Percentile(errors, 0.99));
  Halt(0);
}

int main(int argc, char** argv) {
  return support::RunRealProgram([&] { return Main(argc, argv); });
}
