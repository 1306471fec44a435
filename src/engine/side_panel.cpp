/*
 * Draws a player's name, score and lives at fixed columns, with every row measured from the
 * block's top. The partial redraws repeat the positions of DrawPanelBlock, so the two must change
 * together.
 */
#include "engine/side_panel.h"

#include "base/score_text.h"
#include "engine/characters.h"
#include "gfx/font.h"
#include "gfx/pixels.h"

// The cap comes before the padding: 120 gives 99, and 7 gives 07.
ShortString LivesText(uint8_t lives) { return ZeroPadded(DecimalText(lives > 99 ? 99 : lives), 2); }

void DrawPanelBlock(int16_t panelTop, Colour colour, const Worm& worm) {
  DrawText(275, panelTop, colour, CharacterName(worm.Character));
  DrawText(274, static_cast<int16_t>(panelTop + 20), colour, "SCORE:");
  DrawText(266, static_cast<int16_t>(panelTop + 27), colour, ScoreText(worm.Score));
  DrawText(274, static_cast<int16_t>(panelTop + 40), colour, "LIVES:");
  DrawText(284, static_cast<int16_t>(panelTop + 47), colour, LivesText(worm.Lives));
}

void DrawPanelScore(int16_t panelTop, Colour colour, int32_t score) {
  // DrawText writes only lit pixels, so the old digits must be blanked first.
  FillBox(266, static_cast<int16_t>(panelTop + 27), 319, static_cast<int16_t>(panelTop + 33), 0);
  DrawText(266, static_cast<int16_t>(panelTop + 27), colour, ScoreText(score));
}

void DrawPanelLives(int16_t panelTop, Colour colour, uint8_t lives) {
  FillBox(284, static_cast<int16_t>(panelTop + 47), 300, static_cast<int16_t>(panelTop + 57), 0);
  DrawText(284, static_cast<int16_t>(panelTop + 47), colour, LivesText(lives));
}
