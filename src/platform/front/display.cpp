#include "platform/display.h"

#include "platform/console.h"
#include "platform/front/front.h"

// The mode is 0x13 while the picture is open, or while a check plays the
// game through without one. The gate (gate.cpp) decides which.

namespace {
bool graphicsWithoutPicture = false;
}

bool OpenGraphicsMode() {
  OpenPicture();
  return PictureOpen();
}

void GraphicsModeWithoutPicture() { graphicsWithoutPicture = true; }

void LeaveGraphicsMode() {
  const bool leavingGraphics = CurrentVideoMode() == GraphicsMode;
  graphicsWithoutPicture = false;
  ClosePicture();
  if (leavingGraphics) ConsoleClear();
}

uint8_t CurrentVideoMode() { return PictureOpen() || graphicsWithoutPicture ? GraphicsMode : TextMode; }

void ResetVideoMode() { graphicsWithoutPicture = false; }
