#pragma once
// A whole one-player game: the character selection and the level sequence.
#include <cstdint>

int32_t OnePlayerGame();

// The speed raise at the start of a pass, shared by both games.
void RaiseSpeedForPass(uint8_t pass);
