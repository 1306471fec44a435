#pragma once
// The imagined PC's video adapter: a 320 x 200 surface of palette indices
// shown through the standard VGA default palette, and the two video modes.
#include <cstdint>

constexpr int ScreenWidth = 320;
constexpr int ScreenHeight = 200;
constexpr int ScreenBytes = ScreenWidth * ScreenHeight;

// The surface: pixel (x, y) is Screen[x + 320 * y]. Writes show up on the
// next presented frame; the game never needs to ask for one.
extern uint8_t Screen[ScreenBytes];

constexpr uint8_t GraphicsMode = 0x13;  // 320 x 200, 256 colours
constexpr uint8_t TextMode = 0x03;      // 80 x 25 colour text console

// Asks for a video mode. 0x13 opens the picture; when that is impossible
// the mode stays 0x03. 0x03 closes the picture; coming from 0x13 it also
// clears the text console.
void SetVideoMode(uint8_t mode);
uint8_t CurrentVideoMode();

// How the picture shows when mode 0x13 opens it: on the whole desktop
// (true, the default) or in a window. Read at each opening.
extern bool StartFullScreen;
