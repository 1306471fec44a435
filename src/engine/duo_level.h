#pragma once
// One level played by two worms together.
#include <cstdint>

#include "base/colour.h"

void PlayDuoLevel(uint8_t level, uint8_t& livesOne, uint8_t& livesTwo, int32_t& scoreOne,
                  int32_t& scoreTwo, uint8_t characterOne, uint8_t characterTwo);
void StepDuo(Colour colourOne, Colour colourTwo);
