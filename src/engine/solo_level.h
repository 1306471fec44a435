#pragma once
// One level played by one worm, in WormOne, until finished or out of lives.
#include <cstdint>

#include "engine/playfield.h"

void PlaySoloLevel(uint8_t level, uint8_t& lives, int32_t& score, uint8_t character, Seat seat);

// The get-ready picture: shown until the space bar, then the screen under it is put back.
void GetReady();
