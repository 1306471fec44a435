#pragma once
// The small proportional font.
#include <cstdint>

#include "base/colour.h"
#include "base/short_string.h"

// The advance of the last glyph or space drawn; used for characters
// without a glyph. 0 at program start.
extern int16_t LastGlyphWidth;
// LastGlyphWidth back to 0.
void ResetFont();

void DrawText(int16_t x, int16_t y, Colour colour, const ShortString& text);
