#pragma once
// The new-high-score screen and the table rewrite.
#include <cstdint>

#include "base/short_string.h"

void InsertHiScore(uint8_t place, uint8_t player, int32_t score);
ShortString EnterHiScoreName(uint8_t player, int32_t score);
