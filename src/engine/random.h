#pragma once
// The uniform pseudo-random generator, seeded from the time of day.
#include <cstdint>

// Re-seeds from the clock: two calls within one clock tick give the same seed.
void Randomize();
// A uniform whole number from 0 to bound - 1 (0 when bound is 0).
uint16_t Random(uint16_t bound);
// The state as at program start, before any Randomize.
void ResetRandom();
