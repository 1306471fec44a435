#pragma once
// Draws a level's walls on the board area and rebuilds the engine's Board.
#include <cstdint>

#include "base/short_string.h"

void DrawLevel(uint8_t level, const ShortString& wallSprite);
