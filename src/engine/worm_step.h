#pragma once
// One worm's step: move, crash or meal.
#include <cstdint>

#include "base/colour.h"
#include "engine/worms.h"

void StepWorm(Worm& worm, Colour colour, int16_t panelTop, Seat player);
void StepSolo(Colour colour, Seat player);
