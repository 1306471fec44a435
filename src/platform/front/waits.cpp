#include "platform/front/front.h"

// The front's wait on the devices: a frame shown when it falls due on the
// way, and the sleep while the picture is away. It calls frames.cpp and
// sleep.cpp, neither of which calls it: the sleep shows its frames through
// frames.cpp alone.

bool AwaitDevices(int milliseconds, WaitReason reason, bool surfaceShown) {
  // A frame held back to keep to the display's pace is shown when due.
  int due = FrameDueWithin(milliseconds, surfaceShown);
  if (due >= 0) milliseconds = due;
  HaltIfAsked(WaitForDeviceEvents(milliseconds, reason));
  SleepWhileAway();
  // Painting after an uncovering or a resize should not wait for the
  // game; nothing else can have changed what a surface shown before the
  // wait looks like.
  if (!surfaceShown || PictureStale()) ShowDueFrame();
  return due >= 0;
}
