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
#include <deque>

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
#include "support/level_maps.h"

namespace {

struct Direction {
  int dx, dy;
  uint8_t scanCode;
};
const Direction Directions[4] = {{1, 0, 77}, {-1, 0, 75}, {0, 1, 80}, {0, -1, 72}};

bool Open(int column, int row) {
  if (column < 0 || column >= BoardColumns || row < 0 || row >= BoardRows) return false;
  return Board[column + BoardColumns * row] != BoardSolid;
}

// The number of open cells reachable from a cell, up to a limit.
int Room(int column, int row, int limit) {
  static int seen[BoardCells];
  static int mark = 0;
  ++mark;
  std::deque<int> queue{column + BoardColumns * row};
  seen[queue.front()] = mark;
  int count = 0;
  while (!queue.empty() && count < limit) {
    int cell = queue.front();
    queue.pop_front();
    ++count;
    for (const Direction& d : Directions) {
      int c = cell % BoardColumns + d.dx, r = cell / BoardColumns + d.dy;
      if (Open(c, r) && seen[c + BoardColumns * r] != mark) {
        seen[c + BoardColumns * r] = mark;
        queue.push_back(c + BoardColumns * r);
      }
    }
  }
  return count;
}

// The first move of a shortest path to the item, or -1.
int TowardsItem(int column, int row) {
  static int from[BoardCells];
  for (int& f : from) f = -2;
  std::deque<int> queue;
  for (int i = 0; i < 4; ++i) {
    int c = column + Directions[i].dx, r = row + Directions[i].dy;
    if (Open(c, r)) {
      from[c + BoardColumns * r] = i;
      queue.push_back(c + BoardColumns * r);
    }
  }
  while (!queue.empty()) {
    int cell = queue.front();
    queue.pop_front();
    if (Board[cell] == BoardItem) return from[cell];
    for (const Direction& d : Directions) {
      int c = cell % BoardColumns + d.dx, r = cell / BoardColumns + d.dy;
      if (Open(c, r) && from[c + BoardColumns * r] == -2) {
        from[c + BoardColumns * r] = from[cell];
        queue.push_back(c + BoardColumns * r);
      }
    }
  }
  return -1;
}

bool ItemOnBoard() {
  for (uint8_t code : Board)
    if (code == BoardItem) return true;
  return false;
}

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
  const int column = WormOne.Head.column, row = WormOne.Head.row;
  const int need = WormOne.Length + 3;
  int choice = TowardsItem(column, row);
  if (choice >= 0 && Room(column + Directions[choice].dx, row + Directions[choice].dy, need) < need) choice = -1;
  if (choice < 0) {
    int best = -1;
    for (int i = 0; i < 4; ++i) {
      int c = column + Directions[i].dx, r = row + Directions[i].dy;
      if (!Open(c, r)) continue;
      int room = Room(c, r, BoardCells);
      if (room > best) {
        best = room;
        choice = i;
      }
    }
  }
  if (choice < 0) return;  // boxed in: straight on into the crash
  const Direction& d = Directions[choice];
  if (d.dx == WormOne.DeltaX && d.dy == WormOne.DeltaY) return;
  scripted::PushExtended(d.scanCode);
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
