#include "platform/sdl/sdl_session.h"
#include "platform/sdl/sdl_state.h"

#include <SDL.h>

namespace {
bool& started = Sdl.session.started;
}

bool StartSdl(uint32_t subsystems) {
  if (!started) {
    // The program's own handlers end it cleanly on SIGINT and SIGTERM.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    started = true;
  }
  return SDL_InitSubSystem(subsystems) == 0;
}

void StopSdl(uint32_t subsystems) { SDL_QuitSubSystem(subsystems); }

void QuitSdl() {
  if (!started) return;
  SDL_Quit();
  started = false;
}
