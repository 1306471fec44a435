#pragma once
// SPEED.DAT and the speed screen.
#include <cstdint>

#include "base/short_string.h"

constexpr int16_t DefaultGameSpeed = 170;
constexpr int16_t SlowestGameSpeed = 0;
constexpr int16_t FastestGameSpeed = 300;

bool SpeedFileExists();
int16_t ReadSpeed();  // brought into 0 to 300
void WriteSpeed(int16_t speed);
ShortString ThreeDigitText(int16_t number);
int16_t SpeedMenu(int16_t speed);
