#include "platform/web/picture.h"

#include <emscripten.h>

#include <cstring>

#include "platform/devices.h"
#include "platform/display.h"
#include "platform/vga_palette.h"
#include "platform/web/browser.h"

namespace {

struct Picture {
  bool open = false;
  bool stale = false;  // just opened: painted whole
  // The surface through the VGA palette, as the canvas takes it.
  uint8_t rgba[ScreenBytes * 4] = {};
  uint8_t shown[ScreenBytes] = {};  // the surface it was made from
};
Picture picture;

void Paint(int pixel, uint8_t index) {
  const PaletteColour& colour = VgaPalette[index];
  uint8_t* out = picture.rgba + 4 * pixel;
  out[0] = colour.red;
  out[1] = colour.green;
  out[2] = colour.blue;
  out[3] = 255;
}

}  // namespace

void OpenPicture() {
  picture.open = true;
  picture.stale = true;
  WebPictureMode(1);
}

void ClosePicture() {
  picture.open = false;
  WebPictureMode(0);
}

bool PictureOpen() { return picture.open; }
bool PictureStale() { return picture.stale; }

// The browser paints at most once per display frame anyway.
int64_t FrameIntervalNanoseconds() { return 1'000'000'000 / 60; }

// A hidden page (another tab in front, the window minimised): the front
// lets the imagined PC stand still until it shows again.
bool PictureAway() { return WebPageHidden() != 0; }

bool ShowSurface(const uint8_t* screen, const uint8_t* previous) {
  if (!picture.open) return false;
  // Only the rows that changed go to the canvas.
  int top = ScreenHeight, bottom = -1;
  for (int y = 0; y < ScreenHeight; ++y) {
    const int row = y * ScreenWidth;
    if (previous != nullptr && std::memcmp(screen + row, previous + row, ScreenWidth) == 0) continue;
    for (int x = 0; x < ScreenWidth; ++x) Paint(row + x, screen[row + x]);
    if (top > y) top = y;
    bottom = y;
  }
  picture.stale = false;
  std::memcpy(picture.shown, screen, sizeof picture.shown);
  if (bottom >= top) WebShowPicture(picture.rgba, top, bottom - top + 1);
  return true;
}

// For the page's state: the canvas shows the surface as it is now.
extern "C" EMSCRIPTEN_KEEPALIVE int WebPictureCurrent() {
  return !picture.open || (!picture.stale && std::memcmp(picture.shown, Screen, sizeof picture.shown) == 0);
}
