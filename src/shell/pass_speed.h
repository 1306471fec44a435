#pragma once
// The speed raise at the start of each pass through the levels, shared by
// both games.
#include <cstdint>

void RaiseSpeedForPass(uint8_t pass);
