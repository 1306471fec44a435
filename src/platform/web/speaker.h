#pragma once
// The tone's clock, which the game's delays advance (speaker.cpp).
#include <cstdint>

// The game delays that long: a tone sounding now changes that much later
// in its sound.
void SoundDelayed(int32_t milliseconds);
