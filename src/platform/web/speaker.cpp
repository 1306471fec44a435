#include "platform/speaker.h"

#include "platform/web/browser.h"

namespace {
constexpr int TimerClock = 1193182;
}

void SpeakerTone(uint16_t frequency) {
  if (frequency == 0) {
    SpeakerOff();
    return;
  }
  // The PC timer divides its clock by a whole 16-bit divisor.
  int divisor = TimerClock / frequency;
  if (divisor > 65535) divisor = 65535;
  WebTone(static_cast<double>(TimerClock) / divisor);
}

void SpeakerOff() { WebTone(0); }

// The page never sleeps (see PictureAway), so nothing holds the tone.
void HoldSpeaker(bool) {}
