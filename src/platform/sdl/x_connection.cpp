/*
 * Asks SDL which window system holds the window and takes the descriptor from Xlib's display.
 */
#include "platform/sdl/x_connection.h"

#include <SDL_syswm.h>

int XConnectionOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL_GetWindowWMInfo fails unless the version is filled in first.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return -1;
  return ConnectionNumber(info.info.x11.display);
}
