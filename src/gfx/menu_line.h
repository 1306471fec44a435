#pragma once
// A menu line: the text in a dark shadow colour, then again one pixel to
// the right in the matching bright colour.
#include <cstdint>

#include "base/colour.h"
#include "base/short_string.h"

void DrawMenuLine(int16_t x, int16_t y, Colour shadow, Colour face, const ShortString& text);
