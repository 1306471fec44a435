// The null back-end: every call of devices.h and nothing else, each doing
// as little as the contract allows. It has no picture, so the game runs
// its start-up, finds no graphics mode and ends with exit code 1; nothing
// it does waits, so it never hangs. It proves that devices.h is the whole
// contract: this file includes nothing else of the platform.
#include "platform/devices.h"

namespace {
// A clock that moves only when it is waited on.
int64_t now = 0;
}  // namespace

// No keys ever come, so a read that waits for one would wait for ever:
// the player has left.
int WaitForDeviceEvents(int milliseconds, WaitReason reason) {
  if (milliseconds > 0) now += int64_t{milliseconds} * 1'000'000;
  return reason == WaitReason::KeyRead && milliseconds > 0 ? 0 : NoExit;
}
int ExitRequested() { return NoExit; }

int64_t MonotonicNanoseconds() { return now; }
void SleepUntil(int64_t deadline) {
  if (deadline > now) now = deadline;
}
int64_t WallClockMilliseconds() { return 12LL * 60 * 60 * 1000 + now / 1'000'000; }
void NoteDelay(int32_t) {}

bool OpenPicture() { return false; }
void ClosePicture() {}
bool PictureOpen() { return false; }
bool PictureStale() { return false; }
int64_t FrameIntervalNanoseconds() { return 1'000'000'000 / 60; }
bool ShowSurface(const uint8_t*, const uint8_t*) { return false; }
bool PictureAway() { return false; }
void TitlePicture(const char*) {}

void StartTone(uint16_t) {}
void StopTone() {}
void HoldSpeaker(bool) {}

void ConsoleClear() {}
void ConsoleWrite(const ShortString&) {}
void ConsoleEndLine() {}
void ConsoleForeground(int) {}
void ConsoleBackground(int) {}
void ConsoleNormalColours() {}

void StartDevices() {}
void ReleaseSpeaker() {}
void ReleasePicture() {}
void RestoreConsole() {}
// Unwinds to main, which runs the way out.
void Halt(int exitCode) { throw ProgramEnd{exitCode}; }

void TakeFilesTurn() {}

void EnterPlayerFolder(const char*) {}
void ReadSettingsFile(bool) {}
int OpenInstalledData(const char*) { return -1; }
