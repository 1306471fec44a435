#include "scripted.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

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
  // The script still to come is keys[keyHead] on; the logs and the script
  // keep their buffers through a Reset (see there).
  std::vector<ScriptedKey> keys;
  size_t keyHead = 0;
  std::function<void()> feeder;
  std::function<void(int32_t)> delayWatcher;
  std::vector<std::string> titles;
  int emptyPolls = 0;
  int64_t nowMs = 0;
  int64_t timeOfDayBaseMs = 12LL * 3600 * 1000;
  std::vector<int32_t> delays;
  std::vector<ToneEvent> tones;
  bool sounding = false;
  std::vector<ConsoleRun> console;
  std::vector<std::string> spareTexts;  // the texts of cleared runs, with their buffers
  int clears = 0;
  int foreground = 7, background = 0;
  bool blink = false;
  bool graphicsAvailable = true;
  bool pictureOpen = false;
  int modeChanges = 0;
  // The way out's device steps as they ran, and the one that halts.
  char steps[8] = {};
  size_t stepCount = 0;
  char haltIn = 0;
  int haltCode = 0;
};

State& S() {
  static State state = [] {
    State fresh;
    fresh.keys.reserve(256);
    fresh.delays.reserve(4096);
    fresh.tones.reserve(1024);
    fresh.console.reserve(64);
    // Each long enough for any text the game writes at once, so that
    // none has to grow in a later run.
    fresh.spareTexts.resize(64);
    for (std::string& text : fresh.spareTexts) text.reserve(256);
    return fresh;
  }();
  return state;
}
// Made before main, so that the first run of a fuzz target, too, finds
// the buffers there and frees all it allocates.
[[maybe_unused]] const bool madeBeforeMain = (S(), true);

bool ScriptEmpty(const State& s) { return s.keyHead == s.keys.size(); }
const ScriptedKey& NextScripted(const State& s) { return s.keys[s.keyHead]; }

uint8_t TakeScriptByte() {
  State& s = S();
  const uint8_t code = s.keys[s.keyHead++].code;
  if (s.keyHead == s.keys.size()) {
    s.keys.clear();
    s.keyHead = 0;
  } else if (s.keyHead >= 4096 && 2 * s.keyHead >= s.keys.size()) {
    // A script that never runs dry is not let grow without end.
    s.keys.erase(s.keys.begin(), s.keys.begin() + static_cast<std::ptrdiff_t>(s.keyHead));
    s.keyHead = 0;
  }
  return code;
}

// Empties the console log, keeping the runs' texts for the next ones.
void ClearRuns(State& s) {
  for (ConsoleRun& run : s.console) s.spareTexts.push_back(std::move(run.text));
  s.console.clear();
}

void AddRun(const char* text, size_t length) {
  State& s = S();
  std::string kept;
  if (!s.spareTexts.empty()) {
    kept = std::move(s.spareTexts.back());
    s.spareTexts.pop_back();
  }
  kept.assign(text, length);
  s.console.push_back({std::move(kept), s.foreground, s.background, s.blink});
}

// Gives the front's key buffer the next scripted key once it is due, a
// key at a time as the game looks, so the script itself is never cut
// short. A 0 goes in with the byte after it as an extended key.
void PostDueKey() {
  State& s = S();
  if (BufferedBytes() > 0) return;
  if (ScriptEmpty(s) && s.feeder) s.feeder();
  if (ScriptEmpty(s) || NextScripted(s).atMs > s.nowMs) return;
  const uint8_t code = TakeScriptByte();
  if (code != 0) {
    PostCharacter(code);
    return;
  }
  if (ScriptEmpty(s) && s.feeder) s.feeder();
  PostExtended(ScriptEmpty(s) ? 0 : TakeScriptByte());
}

}  // namespace

// The key script and the logs keep their buffers from one run to the
// next: a fuzz input then frees all it allocates (libFuzzer runs an input
// again to look for a leak otherwise), and the logs need not grow from
// nothing each time.
void Reset() {
  State& s = S();
  ClearRuns(s);
  std::vector<ScriptedKey> keys = std::move(s.keys);
  std::vector<int32_t> delays = std::move(s.delays);
  std::vector<ToneEvent> tones = std::move(s.tones);
  std::vector<ConsoleRun> console = std::move(s.console);
  std::vector<std::string> spareTexts = std::move(s.spareTexts);
  s = State();
  keys.clear();
  delays.clear();
  tones.clear();
  s.keys = std::move(keys);
  s.delays = std::move(delays);
  s.tones = std::move(tones);
  s.console = std::move(console);
  s.spareTexts = std::move(spareTexts);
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
size_t KeysLeft() { return S().keys.size() - S().keyHead + static_cast<size_t>(BufferedBytes()); }
void SetKeyFeeder(std::function<void()> feeder) { S().feeder = std::move(feeder); }
void SetDelayWatcher(std::function<void(int32_t)> watcher) { S().delayWatcher = std::move(watcher); }
const std::vector<std::string>& PictureTitles() { return S().titles; }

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
  ClearRuns(S());
  S().clears = 0;
}

void SetGraphicsAvailable(bool available) { S().graphicsAvailable = available; }
int VideoModeChanges() { return S().modeChanges; }

}  // namespace scripted

using scripted::AddRun;
using scripted::NextScripted;
using scripted::PostDueKey;
using scripted::S;
using scripted::ScriptEmpty;

// --- the platform services, scripted ---


void ConsoleClear() { S().clears++; }
void ConsoleWrite(const ShortString& text) {
  if (text.Empty()) return;
  AddRun(text.CStr(), static_cast<size_t>(text.Length()));
}
void ConsoleEndLine() { AddRun("\n", 1); }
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
        if (ScriptEmpty(s)) throw scripted::OutOfKeys{};
        if (NextScripted(s).atMs > s.nowMs) s.nowMs = NextScripted(s).atMs;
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
        if (ScriptEmpty(s)) throw scripted::OutOfKeys{};
        s.nowMs = NextScripted(s).atMs;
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
  if (S().delayWatcher) S().delayWatcher(milliseconds);
}

// One program alone: its folder's lock is all the files need.
void TakeFilesTurn() {}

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
bool PictureStale() { return false; }
// As long as the front can count in milliseconds (an int of them), some
// 24 days of the virtual clock: longer, and its count of the milliseconds
// left wraps, so each wait compared the whole surface for nothing.
int64_t FrameIntervalNanoseconds() { return int64_t{INT32_MAX} * 1'000'000; }
bool ShowSurface(const uint8_t*, const uint8_t*) { return true; }
bool PictureAway() { return false; }
void TitlePicture(const char* note) { S().titles.push_back(note); }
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

// The way out gives back what is still open; nothing outside watches.
namespace {

void WayOutStep(char step) {
  auto& s = S();
  if (s.stepCount < sizeof s.steps) s.steps[s.stepCount++] = step;
  // As the desktop's Halt ends a call: main's catch, or the way out's.
  if (s.haltIn == step) throw ProgramEnd{s.haltCode};
}

}  // namespace

void StartDevices() {}
void ReleaseSpeaker() {
  if (S().sounding) StopTone();
  WayOutStep('s');
}
void ReleasePicture() {
  if (S().pictureOpen) ClosePicture();
  WayOutStep('p');
}
void RestoreConsole() { WayOutStep('c'); }

namespace scripted {

std::string WayOutSteps() { return std::string(S().steps, S().stepCount); }
void HaltInWayOutStep(char step, int exitCode) {
  S().haltIn = step;
  S().haltCode = exitCode;
}

}  // namespace scripted
