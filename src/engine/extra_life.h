#pragma once
// Each player's next extra life.
#include <cstdint>

// Indexed by player number 1 or 2 (entry 0 unused). The next extra life
// comes at ExtraLifeStep[p] * 50000 points.
extern int16_t ExtraLifeStep[3];
constexpr int32_t ExtraLifePoints = 50000;

// At the start of a game: both players' first extra life at 50000.
void ResetExtraLifeSteps();
// Every entry 0, as at program start (before any game).
void ClearExtraLifeSteps();
