/*
 * Sets both players' extra-life multipliers to 1, or clears them all.
 */
#include "engine/extra_life.h"

int16_t ExtraLifeStep[3];

void ResetExtraLifeSteps() {
  ExtraLifeStep[1] = 1;
  ExtraLifeStep[2] = 1;
}

void ClearExtraLifeSteps() {
  for (int16_t& step : ExtraLifeStep) step = 0;
}
