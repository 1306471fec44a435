/*
 * Plays each sound effect as a list of tones, with a Delay for each step, so the caller goes on
 * only after the whole effect.
 */
#include "sound/effects.h"

#include <cstdint>

#include "platform/speaker.h"
#include "platform/timer.h"

namespace {

struct Beep {
  uint16_t frequency;
  int32_t milliseconds;
};

// The pitch changes between steps without stopping the tone.
template <int N>
void Play(const Beep (&steps)[N]) {
  for (const Beep& step : steps) {
    SpeakerTone(step.frequency);
    Delay(step.milliseconds);
  }
  SpeakerOff();
}

}  // namespace

void PlayClick() { Play({Beep{200, 10}}); }
void PlayCrash() { Play({Beep{50, 300}}); }
void PlayEat() { Play({Beep{100, 50}, Beep{200, 50}, Beep{350, 100}}); }
// The four steps add up to 500 ms.
void PlayFanfare() { Play({Beep{100, 100}, Beep{200, 100}, Beep{300, 100}, Beep{450, 200}}); }
