// The one gate of the game's input calls, its tone and its video mode:
// with no tape each call is let through to the live one (front.h), a
// recording notes what the live call answered or the game did, a replay
// answers from the recording and checks what the game did. The live calls
// know nothing of the tape.
#include "platform/display.h"
#include "platform/front/front.h"
#include "platform/front/replay_pace.h"
#include "platform/keyboard.h"
#include "platform/replay/tape.h"
#include "platform/speaker.h"
#include "platform/timer.h"

namespace {

// How long a replay's polling loop waits between two empty key tests.
constexpr int PollPauseMs = 4;
// A replay in the window lingers this long on a screen whose key the
// recorded player waited for, so it can be seen.
constexpr int AwaitedKeyMs = 400;

// A check waits for nothing, so it looks for a request to end (a signal)
// at every call instead.
void CheckGoesOn() { HaltIfAsked(ExitRequested()); }

}  // namespace

uint8_t ReadKey() {
  switch (TapeMode) {
    case Tape::Off: break;
    case Tape::Record: {
      const uint8_t byte = LiveReadKey();
      RecordReadKey(byte);
      return byte;
    }
    case Tape::Replay:
      GameBlocked();
      WatchReplay(ReplayKeyAwaited() ? AwaitedKeyMs : 0);
      return ReplayReadKey();
    case Tape::Check:
      GameBlocked();
      CheckGoesOn();
      return ReplayReadKey();
  }
  return LiveReadKey();
}

bool KeyPressed() {
  switch (TapeMode) {
    case Tape::Off: break;
    case Tape::Record: {
      const bool waiting = LiveKeyPressed();
      RecordKeyPressed(waiting);
      return waiting;
    }
    case Tape::Replay: {
      const bool waiting = ReplayKeyPressed();
      // Paced as the recorded loop was.
      WatchReplay(!waiting && CountEmptyKeyTest() ? PollPauseMs : 0);
      return waiting;
    }
    case Tape::Check: CheckGoesOn(); return ReplayKeyPressed();
  }
  return LiveKeyPressed();
}

void Delay(int32_t milliseconds) {
  switch (TapeMode) {
    case Tape::Off: break;
    case Tape::Record:
      RecordCheckpoint(milliseconds);
      LiveDelay(milliseconds);
      RecordDelayOver();
      return;
    case Tape::Replay:
      ReplayCheckpoint(milliseconds);
      ReplayDelay(milliseconds);
      return;
    case Tape::Check:
      CheckGoesOn();
      ReplayCheckpoint(milliseconds);
      return;  // no waiting
  }
  LiveDelay(milliseconds);
}

// A game without a tape pays for one test of the mode.
TimeOfDay GetTimeOfDay() {
  switch (TapeMode) {
    case Tape::Off: break;
    case Tape::Record: {
      const TimeOfDay reading = LiveTimeOfDay();
      RecordTimeOfDay(reading);
      return reading;
    }
    case Tape::Replay: HaltIfAsked(ExitRequested()); return ReplayTimeOfDay();
    case Tape::Check: CheckGoesOn(); return ReplayTimeOfDay();
  }
  return LiveTimeOfDay();
}

void SetVideoMode(uint8_t mode) {
  HaltIfAsked(ExitRequested());
  if (mode == TextMode) LeaveGraphicsMode();
  if (mode != GraphicsMode) return;
  switch (TapeMode) {
    case Tape::Off: OpenGraphicsMode(); break;
    case Tape::Record: RecordGraphics(OpenGraphicsMode()); break;
    case Tape::Replay:
      if (!ReplayGraphics()) break;
      ShowReplayPace();
      OpenGraphicsMode();
      break;
    case Tape::Check:
      // The game is played through without a picture.
      if (ReplayGraphics()) GraphicsModeWithoutPicture();
      break;
  }
}

void SpeakerTone(uint16_t frequency) {
  HaltIfAsked(ExitRequested());
  switch (TapeMode) {
    case Tape::Off: break;
    case Tape::Record: RecordTone(frequency); break;
    case Tape::Replay: ReplayTone(frequency); break;
    case Tape::Check: ReplayTone(frequency); return;  // no sound
  }
  StartTone(frequency);
}

void SpeakerOff() {
  HaltIfAsked(ExitRequested());
  switch (TapeMode) {
    case Tape::Off: break;
    case Tape::Record: RecordTone(0); break;
    case Tape::Replay: ReplayTone(0); break;
    case Tape::Check: ReplayTone(0); return;
  }
  StopTone();
}
