#pragma once
// PrintScreen: the surface as a 1600 x 1200 indexed PNG with the VGA
// default palette, each pixel 5 x 6 screen pixels (so every viewer shows
// it 4:3 and crisp), or as the surface's own 320 x 200 with the pixels'
// 5 : 6 shape noted (TrueSizeScreenshots), under the first free name
// GLIMB000.PNG to GLIMB999.PNG in the folder the game started in (a
// replay's too, not its private one), or in the player's pictures
// folder's glimbos/ for a game started in the player's own folder. An
// existing file is never overwritten, and a picture appears under its
// name only once it is complete.
#include <cstdint>

// False, with one line on stderr saying why, when nothing could be
// written (no free name, a write failed).
bool SaveScreenshot(const uint8_t* pixels);
