#pragma once
// The video mode switch and the four pixel primitives everything is drawn with.
#include <cstdint>

#include "base/colour.h"

void SetGraphicsMode();  // on failure: text mode, "Graphics error: VGA or MCGA required.", exit 1
void SetTextMode();
void PutPixel(int16_t x, int16_t y, Colour colour);  // silently clipped to the screen
int16_t GetPixel(int16_t x, int16_t y);              // 0 for a point off the screen
// A run of count (at most 32767) points rightwards from (x, y), read or
// written as GetPixel or PutPixel of each point would.
void GetPixelRun(int16_t x, int16_t y, int count, uint8_t* to);
void PutPixelRun(int16_t x, int16_t y, int count, const uint8_t* from);
void ClearScreen(Colour colour);
void FillBox(int16_t x1, int16_t y1, int16_t x2, int16_t y2, Colour colour);
