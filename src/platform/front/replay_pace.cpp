#include "platform/front/replay_pace.h"

#include <cstdio>

#include "platform/front/front.h"
#include "platform/key_buffer.h"
#include "platform/replay/tape.h"

namespace {

// How many times faster than recorded; 0: as fast as it can go.
constexpr int Speeds[] = {1, 2, 4, 8, 0};
constexpr int SpeedCount = sizeof Speeds / sizeof Speeds[0];
// A paused replay looks at the keys this often.
constexpr int PausedLookMs = 50;

int speed = 0;  // the place in Speeds
// Milliseconds asked for and not yet waited: each wait at 2x and up is
// the share of what was asked so far, so the waits add up to exactly
// that share however short each is.
int64_t owedMs = 0;

void ShowPace(bool paused) {
  char note[48];
  const char* state = paused ? "replay paused" : "replay";
  if (Speeds[speed] == 0) {
    std::snprintf(note, sizeof note, "%s, as fast as it goes", state);
  } else {
    std::snprintf(note, sizeof note, "%s at %d\u00d7", state, Speeds[speed]);
  }
  TitlePicture(note);
}

// Takes + and - (true when one came), leaves the rest for the caller.
bool StepSpeed(uint8_t byte) {
  if (byte == '+' && speed + 1 < SpeedCount) ++speed;
  else if (byte == '-' && speed > 0) --speed;
  else return byte == '+' || byte == '-';
  owedMs = 0;
  return true;
}

// Until p comes again, the speaker held silent; + and - still step the
// speed, Esc stops the replay.
void Pause() {
  ShowPace(true);
  HoldSpeaker(true);
  for (;;) {
    ShowDueFrame();
    AwaitDevices(PausedLookMs, WaitReason::KeyRead);
    while (BufferedBytes() > 0) {
      const uint8_t byte = TakeBufferedByte();
      if (byte == 0) {
        // An extended key: its scan code is no key of the replay's.
        if (BufferedBytes() > 0) TakeBufferedByte();
      } else if (byte == 27) {
        HoldSpeaker(false);
        StopReplay();
      } else if (byte == 'p') {
        HoldSpeaker(false);
        ShowPace(false);
        return;
      } else if (StepSpeed(byte)) {
        ShowPace(true);
      }
    }
  }
}

// The keys the player pressed while the replay ran.
void TakeReplayKeys() {
  while (BufferedBytes() > 0) {
    const uint8_t byte = TakeBufferedByte();
    if (byte == 0) {
      if (BufferedBytes() > 0) TakeBufferedByte();
    } else if (byte == 27) {
      StopReplay();
    } else if (byte == 'p') {
      Pause();
    } else if (StepSpeed(byte)) {
      ShowPace(false);
    }
  }
}

// The share of milliseconds at the replay's speed.
int32_t AtSpeed(int32_t milliseconds) {
  const int times = Speeds[speed];
  if (times == 0 || milliseconds <= 0) return 0;
  if (times == 1) return milliseconds;
  owedMs += milliseconds;
  const int64_t now = owedMs / times;
  owedMs -= now * times;
  return static_cast<int32_t>(now);
}

}  // namespace

void ShowReplayPace() { ShowPace(false); }

void ReplayDelay(int32_t milliseconds) {
  TakeReplayKeys();
  LiveDelay(AtSpeed(milliseconds));
  TakeReplayKeys();
}

void WatchReplay(int milliseconds) {
  ShowDueFrame();
  if (milliseconds > 0) LiveDelay(AtSpeed(milliseconds));
  else PumpDevices(WaitReason::KeyTest);
  TakeReplayKeys();
}

void ResetReplayPace() {
  speed = 0;
  owedMs = 0;
}
