#pragma once
// The start cells of the two worms: the last cell in row order holding
// the code. Levels are numbered 1 to 14.
#include <cstdint>

uint8_t StartColumnOne(uint8_t level);
uint8_t StartRowOne(uint8_t level);
uint8_t StartColumnTwo(uint8_t level);
uint8_t StartRowTwo(uint8_t level);
