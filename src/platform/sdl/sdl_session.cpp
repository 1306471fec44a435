#include "platform/sdl/sdl_session.h"

#include <SDL.h>

#include <cstdlib>

#include "platform/sdl/speaker_device.h"
#include "platform/sdl/window.h"

namespace {
bool started = false;
}

bool StartSdl(uint32_t subsystems) {
  if (!started) {
    // The program's own handlers end it cleanly on SIGINT and SIGTERM.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // However the program ends, the tone stops and the window closes.
    static const bool closedAtExit = std::atexit(CloseSdl) == 0;
    (void)closedAtExit;
    started = true;
  }
  return SDL_InitSubSystem(subsystems) == 0;
}

void StopSdl(uint32_t subsystems) { SDL_QuitSubSystem(subsystems); }

void CloseSdl() {
  if (!started) return;
  CloseSpeaker();
  ClosePicture();
  SDL_Quit();
  started = false;
}
