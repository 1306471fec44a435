#pragma once
// The scripted platform: what tests use to drive the game and to see what
// it drew, printed, sounded and waited. Keys come from a script, the clock
// is virtual (a delay advances it at once), and Halt throws HaltCalled.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/surface.h"

namespace scripted {

struct HaltCalled {
  int exitCode;
};
// Thrown when the game waits for a key the script does not hold.
struct OutOfKeys {};

// Back to a fresh machine: text mode, blank surface, no keys, clock at 0
// (time of day 12:00:00.00), empty logs, normal colours 7 on 0.
void Reset();

// --- keyboard ---
void PushKey(uint8_t code);                 // one byte
void PushKeys(const std::string& bytes);    // every byte of the text
void PushExtended(uint8_t scanCode);        // 0 then the scan code
// The byte becomes readable once the virtual clock reaches atMs.
void PushKeyAt(int64_t atMs, uint8_t code);
size_t KeysLeft();
// Called whenever the game looks for a key and none is readable; it may
// push keys. Without one, or if it pushes none, a blocking read throws
// OutOfKeys. Used by bots.
void SetKeyFeeder(std::function<void()> feeder);

// --- clock ---
int64_t NowMs();
void SetTimeOfDayBaseMs(int64_t msSinceMidnight);
// Called at every delay, before its time passes, with its milliseconds.
void SetDelayWatcher(std::function<void(int32_t)> watcher);
const std::vector<int32_t>& DelayLog();  // every Delay argument, in order
void ClearDelayLog();

// --- speaker ---
struct ToneEvent {
  int64_t atMs;
  uint16_t frequency;  // 0 = off
};
const std::vector<ToneEvent>& ToneLog();
void ClearToneLog();
bool SpeakerSounding();

// --- console ---
struct ConsoleRun {
  std::string text;  // "\n" for a line end
  int foreground, background;
  bool blink;
};
const std::vector<ConsoleRun>& ConsoleLog();  // consecutive runs may share colours
std::string ConsoleText();                     // the plain text, lines ended by '\n'
int ConsoleClears();
void ClearConsoleLog();

// --- display ---
// Every note the picture's title was given, in order.
const std::vector<std::string>& PictureTitles();
// When set, asking for mode 0x13 leaves the mode at 0x03.
void SetGraphicsAvailable(bool available);
int VideoModeChanges();
inline uint8_t PixelAt(int x, int y) { return Screen[x + ScreenWidth * y]; }

// --- the way out ---
// The device calls of the way out that ran, in order: 's' the speaker
// given back, 'p' the picture, 'c' the console.
std::string WayOutSteps();
// The step of that letter ends as the desktop's Halt ends a call (it
// throws ProgramEnd) with the exit code, once it has run.
void HaltInWayOutStep(char step, int exitCode);

}  // namespace scripted
