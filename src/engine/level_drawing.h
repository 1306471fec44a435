#pragma once
// A level's walls on the board area, and the Board rebuilt from them.
#include <cstdint>

#include "base/short_string.h"

// The wall tile of the level in play, picked once per level call.
extern ShortString WallSprite;
// The empty name, as at program start.
void ResetWallSprite();

void DrawLevel(uint8_t level, const ShortString& wallSprite);
