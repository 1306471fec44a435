#pragma once
// Puts the whole game back to the state of a program that has just
// started, through the reset each file gives beside its program-wide
// variables, and a fresh scripted machine. A fuzz input or a soak round
// runs from here, so no input sees what an earlier one left behind. The
// fresh-state check scribbles over every writable variable of the game
// and the front and holds it against its bytes at start after this.
#include "engine/board.h"
#include "engine/extra_life.h"
#include "engine/game_speed.h"
#include "engine/get_ready.h"
#include "engine/items.h"
#include "engine/level_drawing.h"
#include "engine/pause.h"
#include "engine/random.h"
#include "engine/worm_drawing.h"
#include "engine/worms.h"
#include "gfx/font.h"
#include "gfx/grid_files.h"
#include "gfx/sprites.h"
#include "levels/level_store.h"
#include "platform/files.h"
#include "platform/files/files_line_end.h"
#include "platform/files/files_listing.h"
#include "platform/files/files_pending.h"
#include "platform/files/files_temporaries.h"
#include "platform/front/front.h"
#include "platform/player_settings.h"
#include "platform/steering.h"
#include "scripted.h"
#include "shell/program.h"
#include "shell/startup.h"

namespace support {

inline void FreshGame() {
  scripted::Reset();
  // the front
  ResetKeyPacing();
  ResetFrames();
  ResetVideoMode();
  ResetSleep();
  ResetClockReading();
  ResetWayOut();
  ResetReplayPace();
  ResetPlayerSettings();
  ResetSteering();
  // files
  UnlockTextFile();
  ForgetPendingTemporary();
  ForgetSweptFiles();
  ClearSkipBuffer();
  ClearListingBuffer();
  // gfx, levels
  ForgetGridFiles();
  ResetFont();
  ResetSpriteBank();
  ResetLevelMaps();
  // engine
  ResetBoard();
  ResetWorms();
  ResetWormDrawing();
  ClearExtraLifeSteps();
  ResetItemsEaten();
  ResetWallSprite();
  ResetStepDelay();
  ResetRandom();
  ResetGetReady();
  ResetPause();
  // shell
  ResetGameSpeedSetting();
  ResetMainLoop();
}

// At the end of a fuzz input: the key feeder the input gave the scripted
// machine is freed, so an input frees all it allocated and libFuzzer has
// no cause to run it again to look for a leak. The rest (the logs, the
// script, the surface, all in buffers kept from input to input) stays
// until the next input's FreshGame empties it.
inline void EndInput() { scripted::SetKeyFeeder(nullptr); }

}  // namespace support
