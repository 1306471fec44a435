// Whole one-player levels played by a bot on the scripted platform with a
// step delay of 0: how many steps a second the engine manages, with all
// its drawing, when nothing waits.
//
//   scripted_solo_bot [levels]      (default 200; run in a folder with
//                                    SPRITES.DAT to draw the real sprites)
//
// The bot steers with arrow keys pushed through the scripted keyboard: a
// breadth-first path to the item, and when there is none, the move that
// leaves the most room.
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "engine/board.h"
#include "engine/extra_life.h"
#include "engine/game_speed.h"
#include "engine/items.h"
#include "engine/solo_level.h"
#include "engine/worms.h"
#include "gfx/sprites.h"
#include "levels/level_store.h"
#include "platform/files.h"
#include "scripted.h"
#include "solo_bot.h"
#include "support/level_maps.h"

namespace {

using namespace bot;

int64_t Steps = 0;
double BotSeconds = 0;

void Decide();

// The bot's own thinking is timed apart, so it can be taken out.
void Steer() {
  const auto start = std::chrono::steady_clock::now();
  Decide();
  BotSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Decide() {
  // No item: the get-ready picture is waiting for the space bar.
  if (!ItemOnBoard()) {
    scripted::PushKey(' ');
    return;
  }
  if (WormOne.TurnTaken) return;  // this step's turn is made
  ++Steps;
  const uint8_t turn = SoloBotTurn();
  if (turn != 0) scripted::PushExtended(turn);
}


}  // namespace

// Kept out of line so callgrind can count exactly this:
//   valgrind --tool=callgrind --toggle-collect=BenchPlayLevels ./scripted_solo_bot 20
extern "C" __attribute__((noinline)) void BenchPlayLevels(int levels, int& finished, int& crashes) {
  for (int i = 0; i < levels; ++i) {
    uint8_t lives = 200;
    int32_t score = 0;
    PlaySoloLevel(1, lives, score, 1, Seat::PlayerOne);
    crashes += 200 - lives;
    finished += ItemsEaten == 10;
    scripted::ClearDelayLog();
    scripted::ClearToneLog();
  }
}

int main(int argc, char** argv) {
  const int levels = argc > 1 ? std::atoi(argv[1]) : 200;
  scripted::Reset();
  static uint8_t probe[1];
  int32_t size = 0;
  const bool sprites = LoadByteFile("SPRITES.DAT", probe, 1, size);
  if (sprites) LoadSprites();
  support::OpenField(LevelMaps[0], 5, 6, 27, 18);  // like the first level
  SetGameSpeed(301);  // a step delay of 0
  ResetExtraLifeSteps();
  scripted::SetKeyFeeder(Steer);

  int finished = 0, crashes = 0;
  const auto start = std::chrono::steady_clock::now();
  BenchPlayLevels(levels, finished, crashes);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  std::printf("levels played      %d (%d finished, %d crashes)%s\n", levels, finished, crashes,
              sprites ? "" : " [no SPRITES.DAT: empty sprite bank]");
  std::printf("steps              %lld (%.1f per level)\n", static_cast<long long>(Steps),
              static_cast<double>(Steps) / levels);
  std::printf("wall time          %.3f s\n", seconds);
  std::printf("bot's own time     %.3f s\n", BotSeconds);
  const double engine = seconds - BotSeconds;
  std::printf("steps per second   %.0f (bot excluded; attempt set-up included)\n", static_cast<double>(Steps) / engine);
  std::printf("us per step        %.2f\n", engine * 1e6 / static_cast<double>(Steps));
  return 0;
}
