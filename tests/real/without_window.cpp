// What the front asks of a back-end, for driving the real keyboard's
// translation and the key buffer without SDL's event loop: a back-end
// with no events of its own, no picture and no request to end.
#include <cstdlib>

#include "platform/console.h"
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
void TitlePicture(const char*) {}
void HoldSpeaker(bool) {}
// The rest of what the front's gate may reach: nothing asks for a delay,
// a mode or a tone here.
void NoteDelay(int32_t) {}
void SleepUntil(int64_t) {}
bool OpenPicture() { return false; }
void ClosePicture() {}
void StartTone(uint16_t) {}
void StopTone() {}
void ConsoleClear() {}
// Nothing asks it to end.
void Halt(int exitCode) { std::_Exit(exitCode); }
