#pragma once
// The imagined PC's video memory: a 320 x 200 surface of palette indices
// shown through the standard VGA default palette (vga_palette.h), and how
// its picture opens. What the game draws and the picture reads; the video
// modes are in display.h.
#include <cstdint>

constexpr int ScreenWidth = 320;
constexpr int ScreenHeight = 200;
constexpr int ScreenBytes = ScreenWidth * ScreenHeight;

// The surface: pixel (x, y) is Screen[x + 320 * y]. Writes show up on the
// next presented frame; the game never needs to ask for one.
extern uint8_t Screen[ScreenBytes];

// How the picture shows when mode 0x13 opens it: on the whole desktop or
// in a window. Read at each opening; each back-end has its default (the
// real one: the whole desktop).
extern bool StartFullScreen;
