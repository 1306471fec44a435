// What the front asks of a back-end, for driving the real keyboard's
// translation and the key buffer without SDL's event loop: a back-end
// with no events of its own, no picture and no request to end.
#include <cstdlib>

#include "platform/devices.h"
#include "platform/halt.h"

int WaitForDeviceEvents(int, WaitReason) { return NoExit; }
int ExitRequested() { return NoExit; }
int64_t MonotonicNanoseconds() { return 0; }
int64_t WallClockMilliseconds() { return 0; }
bool PictureOpen() { return false; }
bool PictureStale() { return false; }
int64_t FrameIntervalNanoseconds() { return 0; }
bool ShowSurface(const uint8_t*, const uint8_t*) { return false; }
bool PictureAway() { return false; }
void HoldSpeaker(bool) {}
// Nothing asks it to end.
void Halt(int exitCode) { std::_Exit(exitCode); }
