#pragma once
// The imagined PC's video adapter: the surface (surface.h) and the two
// video modes.
#include <cstdint>

#include "platform/surface.h"

constexpr uint8_t GraphicsMode = 0x13;  // 320 x 200, 256 colours
constexpr uint8_t TextMode = 0x03;      // 80 x 25 colour text console

// Asks for a video mode. 0x13 opens the picture; when that is impossible
// the mode stays 0x03. 0x03 closes the picture; coming from 0x13 it also
// clears the text console.
void SetVideoMode(uint8_t mode);
uint8_t CurrentVideoMode();
