#pragma once
// The one item on the board.
#include "base/short_string.h"

constexpr int ItemSpriteCount = 10;
extern const char* const ItemSprites[ItemSpriteCount];

void PlaceItem();
