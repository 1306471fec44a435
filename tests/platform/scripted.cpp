#include "scripted.h"

#include <cstdint>
#include <cstring>
#include <deque>

#include "platform/console.h"
#include "platform/devices.h"
#include "platform/halt.h"
#include "platform/key_buffer.h"

namespace scripted {

struct ScriptedKey {
  int64_t atMs;
  uint8_t code;
};

namespace {

struct State {
  std::deque<ScriptedKey> keys;
  std::function<void()> feeder;
  int emptyPolls = 0;
  int64_t nowMs = 0;
  int64_t timeOfDayBaseMs = 12LL * 3600 * 1000;
  std::vector<int32_t> delays;
  std::vector<ToneEvent> tones;
  bool sounding = false;
  std::vector<ConsoleRun> console;
  int clears = 0;
  int foreground = 7, background = 0;
  bool blink = false;
  bool graphicsAvailable = true;
  bool pictureOpen = false;
  int modeChanges = 0;
};

State& S() {
  static State state;
  return state;
}

uint8_t TakeScriptByte() {
  uint8_t code = S().keys.front().code;
  S().keys.pop_front();
  return code;
}

// Gives the front's key buffer the next scripted key once it is due, a
// key at a time as the game looks, so the script itself is never cut
// short. A 0 goes in with the byte after it as an extended key.
void PostDueKey() {
  State& s = S();
  if (BufferedBytes() > 0) return;
  if (s.keys.empty() && s.feeder) s.feeder();
  if (s.keys.empty() || s.keys.front().atMs > s.nowMs) return;
  const uint8_t code = TakeScriptByte();
  if (code != 0) {
    PostCharacter(code);
    return;
  }
  if (s.keys.empty() && s.feeder) s.feeder();
  PostExtended(s.keys.empty() ? 0 : TakeScriptByte());
}

}  // namespace

void Reset() {
  S() = State();
  ResetKeyBuffer();
  std::memset(Screen, 0, sizeof Screen);
}

void PushKey(uint8_t code) { S().keys.push_back({0, code}); }
void PushKeys(const std::string& bytes) {
  for (char c : bytes) PushKey(static_cast<uint8_t>(c));
}
void PushExtended(uint8_t scanCode) {
  PushKey(0);
  PushKey(scanCode);
}
void PushKeyAt(int64_t atMs, uint8_t code) { S().keys.push_back({atMs, code}); }
size_t KeysLeft() { return S().keys.size() + static_cast<size_t>(BufferedBytes()); }
void SetKeyFeeder(std::function<void()> feeder) { S().feeder = std::move(feeder); }

int64_t NowMs() { return S().nowMs; }
void SetTimeOfDayBaseMs(int64_t msSinceMidnight) { S().timeOfDayBaseMs = msSinceMidnight; }
const std::vector<int32_t>& DelayLog() { return S().delays; }
void ClearDelayLog() { S().delays.clear(); }

const std::vector<ToneEvent>& ToneLog() { return S().tones; }
void ClearToneLog() { S().tones.clear(); }
bool SpeakerSounding() { return S().sounding; }

const std::vector<ConsoleRun>& ConsoleLog() { return S().console; }
std::string ConsoleText() {
  std::string text;
  for (const auto& run : S().console) text += run.text;
  return text;
}
int ConsoleClears() { return S().clears; }
void ClearConsoleLog() {
  S().console.clear();
  S().clears = 0;
}

void SetGraphicsAvailable(bool available) { S().graphicsAvailable = available; }
int VideoModeChanges() { return S().modeChanges; }

}  // namespace scripted

using scripted::S;
using scripted::PostDueKey;
using scripted::ScriptedKey;

// --- the platform services, scripted ---


void ConsoleClear() { S().clears++; }
void ConsoleWrite(const ShortString& text) {
  auto& s = S();
  if (text.Empty()) return;
  s.console.push_back({std::string(text.CStr(), text.Length()), s.foreground, s.background, s.blink});
}
void ConsoleEndLine() {
  auto& s = S();
  s.console.push_back({"\n", s.foreground, s.background, s.blink});
}
void ConsoleForeground(int colour) {
  auto& s = S();
  s.blink = colour >= 16;
  s.foreground = colour & 15;
}
void ConsoleBackground(int colour) { S().background = colour & 7; }
void ConsoleNormalColours() {
  auto& s = S();
  s.foreground = 7;
  s.background = 0;
  s.blink = false;
}

// --- the devices under the front: keys from the script, a virtual clock ---

int WaitForDeviceEvents(int milliseconds, WaitReason reason) {
  auto& s = S();
  switch (reason) {
    case WaitReason::Delay:
      if (milliseconds > 0) s.nowMs += milliseconds;
      break;
    case WaitReason::KeyRead:
      s.emptyPolls = 0;
      if (milliseconds <= 0) {
        PostDueKey();
      } else if (BufferedBytes() == 0) {
        // A blocking read waits for the next scripted key, however far.
        if (s.keys.empty()) throw scripted::OutOfKeys{};
        if (s.keys.front().atMs > s.nowMs) s.nowMs = s.keys.front().atMs;
        PostDueKey();
      }
      break;
    case WaitReason::KeyTest:
      // The clock stands still while the game only tests for keys.
      if (milliseconds > 0) break;
      PostDueKey();
      if (BufferedBytes() > 0) {
        s.emptyPolls = 0;
        break;
      }
      // A loop that only polls is waiting for a key: after a while let the
      // clock run on to the next scripted key, and give up when there is none.
      if (++s.emptyPolls >= 1000) {
        s.emptyPolls = 0;
        if (s.keys.empty()) throw scripted::OutOfKeys{};
        s.nowMs = s.keys.front().atMs;
      }
      break;
  }
  return NoExit;
}

int ExitRequested() { return NoExit; }

int64_t MonotonicNanoseconds() { return S().nowMs * 1'000'000; }

void SleepUntil(int64_t deadline) {
  const int64_t ms = deadline / 1'000'000;
  if (ms > S().nowMs) S().nowMs = ms;
}

int64_t WallClockMilliseconds() { return S().timeOfDayBaseMs + S().nowMs; }

void NoteDelay(int32_t milliseconds) {
  S().delays.push_back(milliseconds);
  S().emptyPolls = 0;
}

// Every mode asked for is counted: 0x13 asks to open the picture, 0x03 to
// close it. No window shows the picture: the tests look at the surface
// itself, so no frame falls due within a run.
bool OpenPicture() {
  auto& s = S();
  s.modeChanges++;
  if (s.graphicsAvailable) s.pictureOpen = true;
  return s.pictureOpen;
}
void ClosePicture() {
  S().modeChanges++;
  S().pictureOpen = false;
}
bool PictureOpen() { return S().pictureOpen; }
bool StartFullScreen = true;
bool PictureStale() { return false; }
// As long as the front can count in milliseconds (an int of them), some
// 24 days of the virtual clock: longer, and its count of the milliseconds
// left wraps, so each wait compared the whole surface for nothing.
int64_t FrameIntervalNanoseconds() { return int64_t{INT32_MAX} * 1'000'000; }
bool ShowSurface(const uint8_t*, const uint8_t*) { return true; }
bool PictureAway() { return false; }
void HoldSpeaker(bool) {}

void StartTone(uint16_t frequency) {
  auto& s = S();
  s.tones.push_back({s.nowMs, frequency});
  s.sounding = true;
}
void StopTone() {
  auto& s = S();
  s.tones.push_back({s.nowMs, 0});
  s.sounding = false;
}

void Halt(int exitCode) { throw scripted::HaltCalled{exitCode}; }
