#pragma once
// The one item on the board.
#include <cstdint>

constexpr int ItemSpriteCount = 10;
extern const char* const ItemSprites[ItemSpriteCount];

// Items eaten in the attempt in play, by either worm; ten end it.
extern uint8_t ItemsEaten;
// None eaten, as at program start.
void ResetItemsEaten();

void PlaceItem();
