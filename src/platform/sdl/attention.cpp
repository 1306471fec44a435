#include "platform/sdl/attention.h"
#include "platform/sdl/sdl_state.h"

namespace {

SdlState::Attention& attention = Sdl.attention;

}  // namespace

void NoteWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      attention.hadFocus = attention.focused = true;
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      attention.focused = false;
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      attention.minimised = true;
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      attention.minimised = false;
      break;
    default:
      break;
  }
}

void ForgetAttention() { attention = SdlState::Attention(); }

bool AttentionAway() {
  // A window without a window manager may never be given the focus; it
  // is looked at all the same.
  return (attention.hadFocus && !attention.focused) || attention.minimised;
}
