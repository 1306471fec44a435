// The canvas that shows the surface in video mode 13h; the page shows it
// beside its console, and full screen is the player's to ask for (a
// button, Alt+Enter), as browsers want it.
#include <emscripten.h>

#include <cstring>

#include "platform/devices.h"
#include "platform/surface.h"
#include "platform/vga_palette.h"
#include "platform/web/browser.h"
#include "platform/web/page_state.h"
#include "platform/web/picture.h"

namespace {

void Paint(int pixel, uint8_t index) {
  const PaletteColour& colour = VgaPalette[index];
  uint8_t* out = Page.picture.rgba + 4 * pixel;
  out[0] = colour.red;
  out[1] = colour.green;
  out[2] = colour.blue;
  out[3] = 255;
}

}  // namespace

bool OpenPicture() {
  // Setting the mode clears the picture, as the BIOS does.
  std::memset(Screen, 0, sizeof Screen);
  if (Page.picture.open) return true;
  Page.picture.open = true;
  Page.picture.stale = true;
  WebPictureMode(1);
  return true;
}

void ClosePicture() {
  if (!Page.picture.open) return;
  Page.picture.open = false;
  WebPictureMode(0);
}

bool PictureOpen() { return Page.picture.open; }
bool PictureStale() { return Page.picture.stale; }

// The browser paints at most once per display frame anyway.
int64_t FrameIntervalNanoseconds() { return 1'000'000'000 / 60; }

// A hidden page (another tab in front, the window minimised): the front
// lets the imagined PC stand still until it shows again.
bool PictureAway() { return WebPageHidden() != 0; }

void TitlePicture(const char* note) { WebPictureTitle(note); }

bool ShowSurface(const uint8_t* screen, const uint8_t* previous) {
  if (!Page.picture.open) return false;
  // Only the box that holds what changed goes to the canvas: a worm's
  // step changes a cell at each end.
  int top = ScreenHeight, bottom = -1, left = ScreenWidth, right = -1;
  for (int y = 0; y < ScreenHeight; ++y) {
    const int row = y * ScreenWidth;
    int first = 0, last = ScreenWidth - 1;
    if (previous != nullptr) {
      if (std::memcmp(screen + row, previous + row, ScreenWidth) == 0) continue;
      while (screen[row + first] == previous[row + first]) ++first;
      while (screen[row + last] == previous[row + last]) --last;
    }
    for (int x = first; x <= last; ++x) Paint(row + x, screen[row + x]);
    // What is left out is the previous picture's, which shown holds.
    std::memcpy(Page.picture.shown + row, screen + row, ScreenWidth);
    if (top > y) top = y;
    bottom = y;
    if (left > first) left = first;
    if (right < last) right = last;
  }
  Page.picture.stale = false;
  if (bottom >= top) WebShowPicture(Page.picture.rgba, top, bottom - top + 1, left, right - left + 1);
  return true;
}

bool PictureCurrent() {
  return !Page.picture.open || (!Page.picture.stale && std::memcmp(Page.picture.shown, Screen, sizeof Page.picture.shown) == 0);
}

// For the page's state: the canvas shows the surface as it is now.
extern "C" EMSCRIPTEN_KEEPALIVE int WebPictureCurrent() { return PictureCurrent() ? 1 : 0; }
