#include "shell/solo_game.h"

#include "engine/controls.h"
#include "engine/playfield.h"
#include "engine/solo_level.h"
#include "gfx/font.h"
#include "gfx/pixels.h"
#include "gfx/sprites.h"
#include "platform/timer.h"
#include "sound/effects.h"

namespace {

constexpr uint8_t KeyEscape = 27;
constexpr uint8_t KeyF1 = 59;
constexpr int16_t FastestSpeed = 300;

struct MenuLine {
  int16_t shadowX, faceX, y;
  Colour shadow, face;
  const char* text;
};

const MenuLine ChoiceLines[4] = {
    {91, 92, 100, 2, 10, "F1:   TRACY"},
    {90, 91, 115, 2, 10, "F2:   BOBBY"},
    {90, 91, 130, 2, 10, "F3:   LOUIS"},
    {84, 85, 145, 4, 12, "ESC:   MAIN MENU"},
};

const char* const Portraits[3] = {"mtracy", "mbobby", "mlouis"};

}  // namespace

void RaiseSpeedForPass(uint8_t pass) {
  const int16_t speed = CurrentGameSpeed();
  if (speed >= 291) return;
  // Never faster than the fastest setting (a step delay of 1 ms).
  const int raised = speed + 10 * pass;
  SetGameSpeed(static_cast<int16_t>(raised > FastestSpeed ? FastestSpeed : raised));
}

void DrawCharacterChoices() {
  for (const MenuLine& line : ChoiceLines) {
    DrawText(line.shadowX, line.y, line.shadow, line.text);
    DrawText(line.faceX, line.y, line.face, line.text);
  }
  for (int i = 0; i < 3; ++i) DrawSprite(Portraits[i], 150, static_cast<int16_t>(100 + 15 * i));
}

uint8_t CharacterOfKey(uint8_t code) {
  return code >= KeyF1 && code < KeyF1 + 3 ? static_cast<uint8_t>(code - KeyF1 + 1) : 0;
}

void MarkCharacter(uint8_t character) {
  DrawSprite("cross", 151, static_cast<int16_t>(98 + 15 * (character - 1)));
}

int32_t OnePlayerGame() {
  PlayClick();
  ResetExtraLifeSteps();
  FillBox(0, 72, 319, 199, 0);
  DrawCharacterChoices();
  uint8_t lives = 7;
  int32_t score = 0;
  uint8_t pass = 0;
  uint8_t character = 0;
  while (character == 0) {
    const uint8_t code = ReadKeyCode();
    if (code == KeyEscape) {
      PlayClick();
      return 0;
    }
    character = CharacterOfKey(code);
  }
  PlayClick();
  MarkCharacter(character);
  Delay(500);
  do {
    RaiseSpeedForPass(pass);
    for (uint8_t level = 1; level <= LevelCount; ++level)
      if (lives > 0) PlaySoloLevel(level, lives, score, character, Seat::PlayerOne);
    ++pass;
  } while (lives != 0);
  return score;
}
