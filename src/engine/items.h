#pragma once
// The one item on the board.
#include <cstdint>

constexpr int ItemSpriteCount = 10;
extern const char* const ItemSprites[ItemSpriteCount];

// Items eaten in the attempt in play, by either worm; ItemsPerAttempt end it.
extern uint8_t ItemsEaten;
constexpr uint8_t ItemsPerAttempt = 10;
// None eaten, as at program start.
void ResetItemsEaten();

void PlaceItem();
