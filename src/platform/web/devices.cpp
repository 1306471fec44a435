// The page's events and clocks under the front (platform/devices.h). Keys
// reach the key buffer while the game waits: the page's keydown handler
// runs then, and calls WebKeyDown, and its reading of the pads WebPadRead.
#include "platform/devices.h"

#include <emscripten.h>

#include "platform/key_buffer.h"
#include "platform/pads/pad_seats.h"
#include "platform/web/browser.h"
#include "platform/web/key_table.h"
#include "platform/web/page_state.h"
#include "platform/web/picture.h"
#include "platform/web/speaker.h"
#include "platform/web/typing.h"

namespace {

// The tabs' turn at the stored files is held from the game's lock until
// the browser next has its turn: the read, the write and the copy into
// the storage all fall in one turn of the browser, so no other tab's copy
// comes between them.
void EndFilesTurn() {
  if (!Page.holdingFilesTurn) return;
  Page.holdingFilesTurn = false;
  WebKeepFiles();
  WebEndFilesTurn();
}

// The rest of a burst of keys: each within this long of the last, this
// many at most.
constexpr int BurstGapMs = 2;
constexpr int BurstTries = 10;

// Closer than this to its deadline (ns) a sleep sleeps nothing: a turn of
// the browser alone takes longer.
constexpr int64_t SleepAtLeast = 20'000;

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE char* WebKeyField(int which) { return Page.keyFields[which != 0 ? 1 : 0]; }

// A keydown with the code and key in WebKeyField(0) and (1): 1 when the
// game got a key, 2 when it is the page's full-screen key, 3 when it asks
// the game to end, 0 otherwise.
EMSCRIPTEN_KEEPALIVE int WebKeyDown(int modifiers) {
  Page.keyFields[0][63] = Page.keyFields[1][63] = '\0';
  Page.filesMayHaveChanged = true;
  const WebKey key = TranslateWebKey(Page.keyFields[0], Page.keyFields[1], static_cast<uint8_t>(modifiers));
  switch (key.kind) {
    case WebKey::Key:
      PostKey(key.key);
      return 1;
    case WebKey::FullScreen:
      return 2;
    case WebKey::Quit:
      Page.exitAsked = 0;
      return 3;
    case WebKey::Nothing:
      break;
  }
  return 0;
}

// The pads site/pads.js reads, by the browser's index for them: plugged
// in, gone, and how one stands now in the standard layout, which the
// pads' rules turn into keys as on the desktop. WebPadRead gives how
// many keys it posted.
EMSCRIPTEN_KEEPALIVE void WebPadPlugged(int index) { PadPlugged(index); }
EMSCRIPTEN_KEEPALIVE void WebPadGone(int index) { PadUnplugged(index); }
EMSCRIPTEN_KEEPALIVE int WebPadRead(int index, int held, int stickX, int stickY, int leftTrigger, int rightTrigger) {
  const int posted = PadRead(PadSeatOf(index), static_cast<uint32_t>(held), static_cast<int16_t>(stickX),
                             static_cast<int16_t>(stickY), static_cast<int16_t>(leftTrigger),
                             static_cast<int16_t>(rightTrigger));
  if (posted > 0) Page.filesMayHaveChanged = true;
  return posted;
}

// For the page's state: bytes the game has still to read.
EMSCRIPTEN_KEEPALIVE int WebBufferedBytes() { return BufferedBytes(); }
}

void TakeFilesTurn() {
  if (Page.holdingFilesTurn) return;
  WebTakeFilesTurn();
  Page.holdingFilesTurn = true;
}

int WaitForDeviceEvents(int milliseconds, WaitReason reason) {
  ShowNameField();
  // Keys come in only while the browser has its turn, so a wait of 0
  // (a game step's key test) has nothing to look at.
  if (milliseconds <= 0 || Page.exitAsked != NoExit) return Page.exitAsked;
  EndFilesTurn();
  const bool forKey = reason != WaitReason::Delay;
  if (forKey && Page.filesMayHaveChanged) {
    WebKeepFiles();
    Page.filesMayHaveChanged = false;
  }
  // A key read's wait longer than a frame has no frame to show at its
  // end, and nothing but a key (or Alt+F4) can change in the page: it
  // waits for that, so a waiting menu costs nothing at all.
  if (reason == WaitReason::KeyRead && int64_t{milliseconds} * 1'000'000 > FrameIntervalNanoseconds()) milliseconds = -1;
  // Likewise a delay's wait with no frame waiting to be shown lasts to
  // the delay's end, however the front slices it, and ends there
  // precisely, leaving its tail nothing to sleep: nothing can change in
  // the page meanwhile but a key (kept for the game's next look), the
  // page hidden or shown, or Alt+F4, and each of those ends it early.
  // Every wait costs a rewind of the game's whole stack.
  if (reason == WaitReason::Delay && Page.delayEnds - MonotonicNanoseconds() > int64_t{milliseconds} * 1'000'000 &&
      PictureCurrent()) {
    WebDelayUntil(static_cast<double>(Page.delayEnds) / 1e6);
    return Page.exitAsked;
  }
  const int bytesBefore = BufferedBytes();
  WebWait(milliseconds, forKey ? 1 : 0);
  // Keys pressed together come as keydowns a little apart: a wait for a
  // key that keys end takes those that follow within BurstGapMs too.
  if (forKey)
    for (int bytes = bytesBefore, tries = 0; BufferedBytes() > bytes && tries < BurstTries; ++tries) {
      bytes = BufferedBytes();
      WebWait(BurstGapMs, 1);
    }
  return Page.exitAsked;
}

int ExitRequested() { return Page.exitAsked; }

int64_t MonotonicNanoseconds() { return static_cast<int64_t>(emscripten_get_now() * 1e6); }

void SleepUntil(int64_t deadline) {
  if (Page.exitAsked != NoExit || deadline - MonotonicNanoseconds() < SleepAtLeast) return;
  EndFilesTurn();
  WebSleepUntil(static_cast<double>(deadline) / 1e6);
}

int64_t WallClockMilliseconds() { return static_cast<int64_t>(WebWallClock()); }

void NoteDelay(int32_t milliseconds) {
  Page.delayEnds = MonotonicNanoseconds() + int64_t{milliseconds} * 1'000'000;
  SoundDelayed(milliseconds);
}
