#include "platform/web/speaker.h"

#include "platform/devices.h"
#include "platform/pc_timer.h"
#include "platform/web/browser.h"
#include "platform/web/page_state.h"

// A sound's changes are timed by the delays the game asks for while it
// sounds, not by when the browser gave the game its turn again: a 10 ms
// click lasts 10 ms however late the page woke. Each sound from silence
// starts its own count.

void StartTone(uint16_t frequency) {
  if (frequency == 0) {
    StopTone();
    return;
  }
  if (!Page.sound.sounding) Page.sound = {true, 0};
  WebTone(PcTimerTone(frequency), Page.sound.ms);
}

void StopTone() {
  if (!Page.sound.sounding) return;
  WebTone(0, Page.sound.ms);
  Page.sound.sounding = false;
}

void SoundDelayed(int32_t milliseconds) {
  if (Page.sound.sounding && milliseconds > 0) Page.sound.ms += milliseconds;
}

// While the page is hidden the front lets the imagined PC stand still and
// holds the tone: the page silences it and, shown again, lets it sound on
// for what is left of it.
void HoldSpeaker(bool held) { WebHoldSpeaker(held ? 1 : 0); }
