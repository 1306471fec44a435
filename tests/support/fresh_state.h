#pragma once
// Puts the whole game back to the state of a program that has just
// started: every program-wide variable zero, no grid file kept, a fresh
// scripted machine. A fuzz input or a soak round runs from here, so no
// input sees what an earlier one left behind.
#include <cstring>

#include "engine/board.h"
#include "engine/extra_life.h"
#include "engine/game_speed.h"
#include "engine/items.h"
#include "engine/level_drawing.h"
#include "engine/worms.h"
#include "gfx/grid_files.h"
#include "gfx/sprites.h"
#include "levels/level_store.h"
#include "scripted.h"
#include "shell/program.h"

namespace fuzzing {

inline void FreshGame() {
  scripted::Reset();
  ForgetGridFiles();
  std::memset(LevelMaps, 0, sizeof LevelMaps);
  std::memset(SpriteBank, 0, sizeof SpriteBank);
  std::memset(Board, 0, sizeof Board);
  WormOne = Worm();
  WormTwo = Worm();
  for (int16_t& step : ExtraLifeStep) step = 0;
  ItemsEaten = 0;
  WallSprite = ShortString();
  StepDelay = 0;
  GameSpeedSetting = 0;
  MenuChoice = 0;
  ScorePlayerOne = 0;
  ScorePlayerTwo = 0;
  TablePlace = 0;
}

}  // namespace fuzzing
