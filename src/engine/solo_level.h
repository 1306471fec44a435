#pragma once
// One level played by one worm, in WormOne, until finished or out of lives.
#include <cstdint>

#include "engine/worms.h"

void PlaySoloLevel(uint8_t level, uint8_t& lives, int32_t& score, uint8_t character, Seat seat);
