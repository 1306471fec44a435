#pragma once
// The new-high-score screen and the table rewrite.
#include <cstdint>

#include "base/short_string.h"

// Asks for the name and writes the entry at the place the place test
// found. When another program changed the table while the name was typed,
// the place is found again in the table as it is then, and a score that
// no longer enters it is not written.
void InsertHiScore(uint8_t place, uint8_t player, int32_t score);
ShortString EnterHiScoreName(uint8_t player, int32_t score);
