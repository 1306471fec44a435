#pragma once
// A whole two-player game.
#include <cstdint>

void TwoPlayerGame(int32_t& scoreOne, int32_t& scoreTwo);
