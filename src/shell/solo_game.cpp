/*
 * Runs a one-player game from the character selection through repeated passes over the levels
 * until the lives are gone, and returns the score, or 0 after Esc.
 */
#include "shell/solo_game.h"

#include "engine/extra_life.h"
#include "engine/solo_level.h"
#include "engine/worms.h"
#include "gfx/pixels.h"
#include "levels/level_store.h"
#include "platform/timer.h"
#include "shell/character_choice.h"
#include "shell/pass_speed.h"
#include "sound/effects.h"

int32_t OnePlayerGame() {
  PlayClick();
  ResetExtraLifeSteps();
  FillBox(0, 72, 319, 199, 0);
  DrawCharacterChoices();
  uint8_t lives = StartingLives;
  int32_t score = 0;
  uint8_t pass = 0;
  const uint8_t character = ChooseCharacter(0);
  if (character == 0) return 0;
  Delay(500);
  do {
    RaiseSpeedForPass(pass);
    // Once the last life is lost, the remaining levels are skipped and the pass ends.
    for (uint8_t level = 1; level <= LevelCount; ++level)
      if (lives > 0) PlaySoloLevel(level, lives, score, character, Seat::PlayerOne);
    ++pass;
  } while (lives != 0);
  return score;
}
