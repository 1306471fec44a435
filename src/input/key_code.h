#pragma once
// One key press as the menus and the polls read it.
#include <cstdint>

constexpr uint8_t KeyBackspace = 8;
constexpr uint8_t KeyEnter = 13;
constexpr uint8_t KeyEscape = 27;

// Reads one key press, blocking: the character, or after a 0 the scan
// code of the extended key (the caller cannot tell the two apart).
uint8_t ReadKeyCode();
