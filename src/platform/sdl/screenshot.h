#pragma once
// PrintScreen: the surface as a 320 x 200 indexed PNG with the VGA default
// palette and the pixels' 5 : 6 shape (so viewers show it 4:3), under the
// first free name GLIMB000.PNG to GLIMB999.PNG in the current directory,
// or in the player's pictures folder's glimbos/ for a game started in the
// player's own folder. An existing file is never overwritten, and a
// picture appears under its name only once it is complete.
#include <cstdint>

// False when nothing could be written (no free name, a write failed).
bool SaveScreenshot(const uint8_t* pixels);
