#include "shell/duo_game.h"

#include "engine/controls.h"
#include "engine/duo_level.h"
#include "engine/playfield.h"
#include "engine/solo_level.h"
#include "gfx/font.h"
#include "gfx/pixels.h"
#include "platform/timer.h"
#include "shell/solo_game.h"
#include "sound/effects.h"

namespace {

constexpr uint8_t KeyEscape = 27;

void DrawSeatLabel(const char* text) {
  DrawText(90, 85, 1, text);
  DrawText(91, 85, 9, text);
}

// Waits for a selection key other than the taken character's; 0 for ESC.
// Refused keys, the taken one among them, make no sound.
uint8_t ChooseCharacter(uint8_t taken) {
  for (;;) {
    const uint8_t code = ReadKeyCode();
    if (code == KeyEscape) {
      PlayClick();
      return 0;
    }
    const uint8_t character = CharacterOfKey(code);
    if (character != 0 && character != taken) {
      PlayClick();
      MarkCharacter(character);
      return character;
    }
  }
}

}  // namespace

void TwoPlayerGame(int32_t& scoreOne, int32_t& scoreTwo) {
  PlayClick();
  ResetExtraLifeSteps();
  FillBox(0, 72, 319, 199, 0);
  DrawSeatLabel("PLAYER ONE:");
  DrawCharacterChoices();
  uint8_t livesOne = 7, livesTwo = 7;
  scoreOne = 0;
  scoreTwo = 0;
  uint8_t pass = 0;
  const uint8_t characterOne = ChooseCharacter(0);
  if (characterOne == 0) return;
  FillBox(90, 85, 150, 92, 0);
  DrawSeatLabel("PLAYER TWO:");
  const uint8_t characterTwo = ChooseCharacter(characterOne);
  if (characterTwo == 0) return;
  Delay(500);
  do {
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
