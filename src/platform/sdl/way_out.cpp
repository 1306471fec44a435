// The real back-end's part of the program's start and end
// (platform/devices.h).
#include "platform/devices.h"
#include "platform/posix/signals.h"
#include "platform/posix/terminal.h"
#include "platform/sdl/sdl_session.h"
#include "platform/sdl/sdl_state.h"

void StartDevices() {
  ResetSdl();
  WatchSignals();
}

void RestoreConsole() { RestoreTerminal(); }

void ReleasePicture() {
  ClosePicture();
  // The speaker was given back before: SDL is done with.
  QuitSdl();
}
