/*
 * Runs a two-player game from the character selection until both players are out of lives. The
 * level functions get lives and scores by reference, and the tests in the level loop choose joint
 * or solo play from the lives left at that moment.
 */
#include "shell/duo_game.h"

#include "engine/duo_level.h"
#include "engine/extra_life.h"
#include "engine/solo_level.h"
#include "engine/worms.h"
#include "gfx/menu_line.h"
#include "gfx/pixels.h"
#include "levels/level_store.h"
#include "platform/timer.h"
#include "shell/character_choice.h"
#include "shell/pass_speed.h"
#include "sound/effects.h"

void TwoPlayerGame(int32_t& scoreOne, int32_t& scoreTwo) {
  PlayClick();
  ResetExtraLifeSteps();
  FillBox(0, 72, 319, 199, 0);
  DrawMenuLine(90, 85, 1, 9, "PLAYER ONE:");
  DrawCharacterChoices();
  uint8_t livesOne = StartingLives, livesTwo = StartingLives;
  scoreOne = 0;
  scoreTwo = 0;
  uint8_t pass = 0;
  const uint8_t characterOne = ChooseCharacter(0);
  // Both scores are already 0 here, so leaving the selection never hands back those of an earlier
  // game.
  if (characterOne == 0) return;
  FillBox(90, 85, 150, 92, 0);
  DrawMenuLine(90, 85, 1, 9, "PLAYER TWO:");
  const uint8_t characterTwo = ChooseCharacter(characterOne);
  if (characterTwo == 0) return;
  Delay(500);
  do {
    // The raises add up: from 170, the first pass stays at 170, the second runs at 180 and the
    // third at 200.
    RaiseSpeedForPass(pass);
    for (uint8_t level = 1; level <= LevelCount; ++level) {
      // Each test sees the lives the one before left, so a player whose
      // partner just went out plays the same level again alone.
      if (livesOne > 0 && livesTwo > 0)
        PlayDuoLevel(level, livesOne, livesTwo, scoreOne, scoreTwo, characterOne, characterTwo);
      if (livesOne > 0 && livesTwo == 0)
        PlaySoloLevel(level, livesOne, scoreOne, characterOne, Seat::PlayerOne);
      if (livesOne == 0 && livesTwo > 0)
        PlaySoloLevel(level, livesTwo, scoreTwo, characterTwo, Seat::PlayerTwo);
    }
    ++pass;
  } while (livesOne > 0 || livesTwo > 0);
}
