#pragma once
// SPEED.DAT and the range of the game speed it holds.
#include <cstdint>

constexpr int16_t DefaultGameSpeed = 170;
constexpr int16_t SlowestGameSpeed = 0;
constexpr int16_t FastestGameSpeed = 300;
// The digits of the fastest speed: what is read of the file, and shown.
constexpr int SpeedDigits = 3;

bool SpeedFileExists();
int16_t ReadSpeed();  // brought into 0 to 300
void WriteSpeed(int16_t speed);
