#include "platform/display.h"

#include <cstring>

#include "platform/console.h"
#include "platform/posix/signals.h"
#include "platform/replay/tape.h"
#include "platform/sdl/window.h"

bool StartFullScreen = true;

namespace {
uint8_t currentMode = TextMode;
}

void SetVideoMode(uint8_t mode) {
  PollSignals();
  if (mode == GraphicsMode) {
    // Setting the mode clears the picture, as the BIOS does.
    std::memset(Screen, 0, sizeof Screen);
    // The cleared picture shows with the next frame, and the speaker's
    // device opens once the window's first frame is up.
    if (TapeMode == Tape::Check) {
      if (ReplayGraphics()) currentMode = GraphicsMode;  // no window
      return;
    }
    if (TapeMode == Tape::Replay && !ReplayGraphics()) return;
    if (currentMode == GraphicsMode || OpenWindow()) currentMode = GraphicsMode;
    if (TapeMode == Tape::Record) RecordGraphics(currentMode == GraphicsMode);
  } else if (mode == TextMode) {
    if (currentMode == GraphicsMode) {
      CloseWindow();
      ConsoleClear();
    }
    currentMode = TextMode;
  }
}

uint8_t CurrentVideoMode() { return currentMode; }
