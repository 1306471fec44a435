#include "platform/sdl/events.h"

#include <SDL.h>
#include <poll.h>

#include "platform/key_buffer.h"
#include "platform/sdl/sdl_state.h"
#include "platform/surface.h"
#include "platform/posix/clock.h"
#include "platform/posix/input_keys.h"
#include "platform/posix/signals.h"
#include "platform/sdl/attention.h"
#include "platform/sdl/key_input.h"
#include "platform/sdl/pads.h"
#include "platform/sdl/screenshot.h"
#include "platform/sdl/window.h"

namespace {

// The exit code the window asked for, or NoExit.
int& windowExit = Sdl.events.windowExit;

bool AltHeld(uint16_t modifiers) { return (modifiers & KMOD_ALT) != 0; }

// True for the keys the platform keeps for itself.
bool PlatformKey(const SDL_KeyboardEvent& key) {
  const SDL_Keysym& keysym = key.keysym;
  if (keysym.scancode == SDL_SCANCODE_PRINTSCREEN) {
    if (!key.repeat) SaveScreenshot(Screen);
    return true;
  }
  if ((keysym.sym == SDLK_RETURN || keysym.sym == SDLK_KP_ENTER) && AltHeld(keysym.mod)) {
    if (!key.repeat) ToggleFullScreen();
    return true;
  }
  // Alt+F4 closes the window, as the window manager would, also where none
  // takes the key (full screen, a bare X server).
  if (keysym.sym == SDLK_F4 && AltHeld(keysym.mod)) {
    windowExit = 0;
    return true;
  }
  return false;
}

void Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      windowExit = 0;
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) windowExit = 0;
      NoteWindowEvent(event.window);
      WindowNeedsRedraw();
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      RenderTargetsLost();
      break;
    case SDL_KEYDOWN:
      if (PlatformKey(event.key)) {
        KeySwallowed();
      } else {
        KeyDown(event.key.keysym.sym, event.key.keysym.scancode, event.key.keysym.mod);
      }
      break;
    case SDL_TEXTINPUT:
      TextTyped(event.text.text);
      break;
    default:
      PadEvent(event);
      break;
  }
}

// The display calls made up to the last look at the events.
int64_t& callsWhenLooked = Sdl.events.callsWhenLooked;

// True when there was an event.
bool HandleWaiting() {
  // An event handled here may talk to the display itself (Alt+Enter).
  const int64_t calls = DisplayCalls();
  SDL_Event event;
  bool any = false;
  while (SDL_PollEvent(&event)) {
    Handle(event);
    any = true;
  }
  FlushPendingKey();
  callsWhenLooked = calls;
  return any;
}

// On X the window's events come in on the server's connection alone.
// While nothing has talked to the display since the last look took all
// its events, none waits unread, so the wait is for the connection to
// have something to read: SDL's own wait would first look at every
// device twice over. False where that cannot be had.
bool WaitOnConnection(int milliseconds) {
  const int connection = WindowConnection();
  if (connection < 0) return false;
  if (callsWhenLooked != DisplayCalls() && HandleWaiting()) return true;
  pollfd wait{connection, POLLIN, 0};
  // Interrupted: a signal, which the caller looks for.
  if (poll(&wait, 1, milliseconds) > 0) HandleWaiting();
  return true;
}

// While a joystick is plugged in, SDL's event wait looks at it every
// millisecond; looking 100 times a second is plenty for a pad at a menu
// (in play every step looks) and keeps the wait nearly as cheap as
// without one. Like SDL's wait, to the millisecond: the front keeps the
// time exact.
constexpr int PadLookMs = 10;

void WaitLookingAtPads(int milliseconds) {
  for (int left = milliseconds; !HandleWaiting() && left > 0; left -= PadLookMs)
    SDL_Delay(static_cast<Uint32>(left < PadLookMs ? left : PadLookMs));
}

// Two keys pressed together reach the window a fraction of a millisecond
// apart, with the first one's release between them; a busy machine may
// wake the window's client between them some milliseconds late. A wait
// for a key that keys end goes on while events follow within BurstGapMs
// of the last, for BurstLongestNs at most, so the front's look after it
// finds them all.
constexpr int BurstGapMs = 8;
constexpr int64_t BurstLongestNs = 20'000'000;

void TakeTheRestOfTheBurst(int bytesBefore) {
  if (BufferedBytes() <= bytesBefore) return;
  const int64_t end = MonotonicNanoseconds() + BurstLongestNs;
  SDL_Event event;
  while (MonotonicNanoseconds() < end && SDL_WaitEventTimeout(&event, BurstGapMs)) {
    Handle(event);
    HandleWaiting();
  }
}

}  // namespace

// The real clock needs no note of the game's delays.
void NoteDelay(int32_t) {}

// Every copy of the game on this machine meets at the folder's lock.
void TakeFilesTurn() {}

int ExitRequested() {
  if (windowExit != NoExit) return windowExit;
  int signalNumber = PendingSignal();
  return signalNumber != 0 ? 128 + signalNumber : NoExit;
}

int WaitForDeviceEvents(int milliseconds, WaitReason reason) {
  if (ExitRequested() != NoExit) return ExitRequested();
  if (!PictureOpen()) {
    if (reason == WaitReason::Delay) {
      SleepUntil(MonotonicNanoseconds() + static_cast<int64_t>(milliseconds) * 1'000'000);
    } else {
      WaitForInputKey(milliseconds);
    }
  } else if (milliseconds <= 0) {
    HandleWaiting();
  } else {
    const int bytesBefore = BufferedBytes();
    if (JoysticksPlugged()) {
      WaitLookingAtPads(milliseconds);
    } else if (!WaitOnConnection(milliseconds)) {
      SDL_Event event;
      if (SDL_WaitEventTimeout(&event, milliseconds)) {
        Handle(event);
        HandleWaiting();
      }
    }
    // A delay keeps its time; what comes meanwhile waits for the next look.
    if (reason != WaitReason::Delay) TakeTheRestOfTheBurst(bytesBefore);
  }
  return ExitRequested();
}
