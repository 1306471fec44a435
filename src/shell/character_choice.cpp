/*
 * Draws the character selection and waits for a valid pick. Characters are numbered 1 to 3, and 0
 * means that the player left with Esc, so callers test for it before starting a game.
 */
#include "shell/character_choice.h"

#include "gfx/menu_line.h"
#include "gfx/sprites.h"
#include "input/key_code.h"
#include "sound/effects.h"

namespace {

constexpr uint8_t KeyF1 = 59;

const char* const Portraits[3] = {"mtracy", "mbobby", "mlouis"};

// The character a selection key stands for (F1 to F3), or 0.
uint8_t CharacterOfKey(uint8_t code) {
  // Code 60 gives 60 - 59 + 1 = 2.
  return code >= KeyF1 && code < KeyF1 + 3 ? static_cast<uint8_t>(code - KeyF1 + 1) : 0;
}

}  // namespace

void DrawCharacterChoices() {
  DrawMenuLine(91, 100, 2, 10, "F1:   TRACY");
  DrawMenuLine(90, 115, 2, 10, "F2:   BOBBY");
  DrawMenuLine(90, 130, 2, 10, "F3:   LOUIS");
  DrawMenuLine(84, 145, 4, 12, "ESC:   MAIN MENU");
  for (int i = 0; i < 3; ++i) DrawSprite(Portraits[i], 150, static_cast<int16_t>(100 + 15 * i));
}

// Characters 1 to 3 put the cross at y 98, 113 and 128, two pixels above their portraits.
void MarkCharacter(uint8_t character) { DrawSprite("cross", 151, static_cast<int16_t>(98 + 15 * (character - 1))); }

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
