#pragma once
// The X server's connection under a window, kept apart from the rest of
// the window: X's own header names things the game names too.
#include <SDL.h>

// Its descriptor, or -1 when the window is not on X.
int XConnectionOf(SDL_Window* window);
