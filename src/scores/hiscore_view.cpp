#include "scores/hiscore_view.h"

#include "engine/wall_sprite.h"
#include "gfx/digits.h"
#include "gfx/font.h"
#include "gfx/glyph_table.h"
#include "gfx/pixels.h"
#include "gfx/sprites.h"
#include "input/key_code.h"
#include "platform/keyboard.h"
#include "scores/default_table.h"
#include "scores/hiscore_file.h"
#include "sound/effects.h"

namespace {

constexpr Colour TableColour = 40;

// Every set cell asks for its own tile, so the letters change whenever the
// clock has moved on between two cells or two passes.
void PaintTopTenLetters(const WallTiles& walls) {
  for (int r = 0; r < TopTenLogoRows; ++r)
    for (int c = 0; c < TopTenLogoColumns; ++c)
      if (TopTenLogo[c + TopTenLogoColumns * r] == 1)
        DrawSprite(walls.Pick(), static_cast<int16_t>((c + 7) * 8), static_cast<int16_t>((r + 2) * 8));
}

}  // namespace

void ShowHiScores() {
  PlayClick();
  ClearScreen(0);
  for (uint8_t p = 1; p <= HiScoreLines; ++p) {
    ShortString name, scoreText;
    ReadHiScoreEntry(p, name, scoreText);
    DrawText(100, static_cast<int16_t>(72 + 11 * p), TableColour, name);
    DrawDigits(160, static_cast<int16_t>(70 + 11 * p), TableColour, scoreText);
  }
  // Only the last key read between two passes counts.
  uint8_t lastKey = ' ';
  const WallTiles walls;
  do {
    PaintTopTenLetters(walls);
    while (KeyPressed()) {
      lastKey = ReadKeyCode();
    }
  } while (lastKey != KeyEnter && lastKey != KeyEscape);
  PlayClick();
}
