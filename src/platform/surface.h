#pragma once
// The imagined PC's video memory: a 320 x 200 surface of palette indices
// shown through the standard VGA default palette (vga_palette.h). What the
// game draws and the picture reads; the video modes are in display.h.
#include <cstdint>

constexpr int ScreenWidth = 320;
constexpr int ScreenHeight = 200;
constexpr int ScreenBytes = ScreenWidth * ScreenHeight;

// The surface: pixel (x, y) is Screen[x + 320 * y]. Writes show up on the
// next presented frame; the game never needs to ask for one.
extern uint8_t Screen[ScreenBytes];
