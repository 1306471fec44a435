/*
 * Starts and stops the speaker's tone when the tape lets the change through.
 */
#include "platform/speaker.h"

#include "platform/front/front.h"
#include "platform/replay/tape.h"

void SpeakerTone(uint16_t frequency) {
  HaltIfAsked(ExitRequested());
  if (TapeTone(frequency)) StartTone(frequency);
}

// The tape takes silence as a tone of frequency 0.
void SpeakerOff() {
  HaltIfAsked(ExitRequested());
  if (TapeTone(0)) StopTone();
}
