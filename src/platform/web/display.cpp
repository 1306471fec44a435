#include "platform/display.h"

#include <cstring>

#include "platform/console.h"
#include "platform/web/browser.h"
#include "platform/web/picture.h"

// The page shows the picture beside its console; full screen is the
// player's to ask for (a button, Alt+Enter), as browsers want it.
bool StartFullScreen = false;

namespace {
uint8_t currentMode = TextMode;
}

void SetVideoMode(uint8_t mode) {
  if (mode == GraphicsMode) {
    // Setting the mode clears the picture, as the BIOS does.
    std::memset(Screen, 0, sizeof Screen);
    if (currentMode != GraphicsMode) OpenPicture();
    currentMode = GraphicsMode;
  } else if (mode == TextMode) {
    if (currentMode == GraphicsMode) {
      ClosePicture();
      ConsoleClear();
    }
    currentMode = TextMode;
  }
}

uint8_t CurrentVideoMode() { return currentMode; }
