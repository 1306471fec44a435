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

bool FrameWaiting() { return PictureStale() || std::memcmp(frames.shown, Screen, sizeof frames.shown) != 0; }

// Milliseconds until a frame that waits may be shown (0: now), when that
// is sooner than the given time; -1 otherwise, or when none waits.
int FrameDueWithin(int milliseconds) {
  if (!PictureOpen()) return -1;
  int64_t left = frames.pictureSeen ? frames.lastShown + FrameIntervalNanoseconds() - MonotonicNanoseconds() : 0;
  int due = left <= 0 ? 0 : static_cast<int>((left + 999'999) / 1'000'000);
  // The clock first: it is cheaper than comparing the whole surface.
  return due < milliseconds && FrameWaiting() ? due : -1;
}

}  // namespace

void ShowDueFrame() {
  if (!PictureOpen()) {
    frames.pictureSeen = false;
    return;
  }
  const int64_t now = MonotonicNanoseconds();
  const int64_t interval = FrameIntervalNanoseconds();
  if (!frames.pictureSeen) {
    // A picture just opened is painted as soon as the game first waits.
    frames.pictureSeen = true;
    frames.lastShown = now - interval;
  }
  // The clock first: it is cheaper than comparing the whole surface.
  if (now - frames.lastShown < interval || !FrameWaiting()) return;
  // Also a frame that could not be shown waits a frame interval for the next try.
  frames.lastShown = now;
  if (ShowSurface(Screen, PictureStale() ? nullptr : frames.shown)) std::memcpy(frames.shown, Screen, sizeof frames.shown);
}

bool AwaitDevices(int milliseconds, WaitReason reason) {
  // A frame held back to keep to the display's pace is shown when due.
  int due = FrameDueWithin(milliseconds);
  if (due >= 0) milliseconds = due;
  HaltIfAsked(WaitForDeviceEvents(milliseconds, reason));
  SleepWhileAway();
  // Painting after an uncovering or a resize should not wait for the game.
  ShowDueFrame();
  return due >= 0;
}

void ResetFrames() { frames = Frames(); }
