#include <cstring>

#include "platform/surface.h"
#include "platform/front/front.h"

namespace {

struct Frames {
  bool pictureSeen = false;  // open at the last look
  int64_t lastShown = 0;
  uint8_t shown[ScreenBytes] = {};
};
Frames frames;

// The surface as the picture last showed it; a whole painting may still
// be due (PictureStale).
bool SurfaceUnchanged() { return std::memcmp(frames.shown, Screen, sizeof frames.shown) == 0; }

}  // namespace

bool ShowDueFrame() {
  if (!PictureOpen()) {
    frames.pictureSeen = false;
    return false;
  }
  const int64_t now = MonotonicNanoseconds();
  const int64_t interval = FrameIntervalNanoseconds();
  if (!frames.pictureSeen) {
    // A picture just opened is painted as soon as the game first waits.
    frames.pictureSeen = true;
    frames.lastShown = now - interval;
  }
  // The clock first: it is cheaper than comparing the whole surface.
  if (now - frames.lastShown < interval) return false;
  if (!PictureStale() && SurfaceUnchanged()) return true;
  // Also a frame that could not be shown waits a frame interval for the next try.
  frames.lastShown = now;
  if (!ShowSurface(Screen, PictureStale() ? nullptr : frames.shown)) return false;
  std::memcpy(frames.shown, Screen, sizeof frames.shown);
  return true;
}

int FrameDueWithin(int milliseconds, bool& surfaceShown) {
  if (!PictureOpen()) return -1;
  int64_t left = frames.pictureSeen ? frames.lastShown + FrameIntervalNanoseconds() - MonotonicNanoseconds() : 0;
  // In 64 bits until it is known to be shorter than the wait.
  const int64_t dueMs = left <= 0 ? 0 : (left + 999'999) / 1'000'000;
  // The clock first: it is cheaper than comparing the whole surface.
  if (dueMs >= milliseconds) return -1;
  const int due = static_cast<int>(dueMs);
  if (PictureStale()) return due;
  if (!surfaceShown) surfaceShown = SurfaceUnchanged();
  return surfaceShown ? -1 : due;
}

void ResetFrames() { frames = Frames(); }
