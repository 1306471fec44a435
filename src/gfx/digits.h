#pragma once
// The large 5 x 9 seven-segment digits; every cell pixel is written.
#include <cstdint>

#include "base/colour.h"
#include "base/short_string.h"

void DrawDigits(int16_t x, int16_t y, Colour colour, const ShortString& text);
