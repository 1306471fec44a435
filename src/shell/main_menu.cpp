/*
 * Draws the title screen and turns key presses into a choice from '1' to '5'. MainMenu repaints
 * everything on each call, then reads keys until one maps into that range; other keys are dropped
 * without a click.
 */
#include "shell/main_menu.h"

#include <cstdint>

#include "gfx/glyph_table.h"
#include "gfx/menu_line.h"
#include "gfx/pixels.h"
#include "gfx/sprites.h"
#include "input/key_code.h"
#include "sound/effects.h"

const char* const NoticeLine = "Freeware: copy it, share it, and have fun with it!";

void DrawTitleBlock() {
  const FoundSprite ground = FindSprite("wgr1"), letter = FindSprite("wre2");
  // Nine rows of forty 8-pixel tiles cover 320 by 72 pixels, which is why the screens below the
  // title clear from row 72 on.
  for (int r = 0; r <= 8; ++r)
    for (int c = 0; c <= 39; ++c) DrawSprite(ground, static_cast<int16_t>(8 * c), static_cast<int16_t>(8 * r));
  // The logo lies over the ground tiles, so it must be drawn after them; its first cell lands at x
  // 24, y 16.
  for (int r = 0; r < TitleLogoRows; ++r)
    for (int c = 0; c < TitleLogoColumns; ++c)
      if (TitleLogo[c + TitleLogoColumns * r] != 0)
        DrawSprite(letter, static_cast<int16_t>(8 * (c + 3)), static_cast<int16_t>(8 * (r + 2)));
}

namespace {

// Works on a copy and changes a to z only; digits and punctuation stay.
ShortString UpperCase(const char* text) {
  ShortString upper(text);
  for (int i = 0; i < upper.Length(); ++i)
    if (upper.chars[i] >= 'a' && upper.chars[i] <= 'z') upper.chars[i] = static_cast<char>(upper.chars[i] - 'a' + 'A');
  return upper;
}

void DrawMenu() {
  DrawTitleBlock();
  FillBox(0, 72, 319, 199, 0);
  DrawMenuLine(91, 85, 2, 10, "F1:   START ONE PLAYER GAME");
  DrawMenuLine(90, 100, 2, 10, "F2:   START TWO PLAYER GAME");
  DrawMenuLine(90, 115, 1, 9, "F3:   SET GAME SPEED");
  DrawMenuLine(89, 130, 1, 9, "F4:   VIEW HISCORES");
  DrawMenuLine(84, 145, 4, 12, "ESC:   QUIT GAME");
  DrawMenuLine(3, 190, 1, 9, UpperCase(NoticeLine));
}

// F1 to F4 (or the characters with their codes, ";" to ">") and Esc pick
// the entries; the digits 1 to 5 pick them directly.
char MenuChoiceOf(uint8_t code) {
  switch (code) {
    case 59: return '1';
    case 60: return '2';
    case 61: return '3';
    case 62: return '4';
    case KeyEscape: return '5';
    // Digits pass through unchanged, and so does anything else, which leaves the range test to
    // MainMenu.
    default: return static_cast<char>(code);
  }
}

}  // namespace

char MainMenu() {
  DrawMenu();
  for (;;) {
    const char choice = MenuChoiceOf(ReadKeyCode());
    if (choice >= '1' && choice <= '5') {
      PlayClick();
      return choice;
    }
  }
}
