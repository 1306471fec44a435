#include "platform/display.h"

#include "platform/console.h"
#include "platform/front/front.h"
#include "platform/replay/tape.h"

// The mode is 0x13 while the picture is open, or while a check plays the
// game through without one.

namespace {
bool graphicsWithoutPicture = false;
}

void SetVideoMode(uint8_t mode) {
  HaltIfAsked(ExitRequested());
  if (mode == GraphicsMode) {
    if (TapeMode == Tape::Check) {
      if (ReplayGraphics()) graphicsWithoutPicture = true;
      return;
    }
    if (TapeMode == Tape::Replay && !ReplayGraphics()) return;
    OpenPicture();
    if (TapeMode == Tape::Record) RecordGraphics(PictureOpen());
  } else if (mode == TextMode) {
    const bool leavingGraphics = CurrentVideoMode() == GraphicsMode;
    graphicsWithoutPicture = false;
    ClosePicture();
    if (leavingGraphics) ConsoleClear();
  }
}

uint8_t CurrentVideoMode() { return PictureOpen() || graphicsWithoutPicture ? GraphicsMode : TextMode; }

void ResetVideoMode() { graphicsWithoutPicture = false; }
