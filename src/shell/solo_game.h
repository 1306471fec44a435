#pragma once
// A whole one-player game: the character selection and the level sequence.
#include <cstdint>

int32_t OnePlayerGame();
