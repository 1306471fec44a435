#pragma once
// Whether the player looks at the window: the focus it has had and lost,
// and whether it is minimised (see PictureAway in platform/devices.h).
#include <SDL.h>

// Takes note of a window event.
void NoteWindowEvent(const SDL_WindowEvent& event);
// A new window has had no focus yet and is not minimised.
void ForgetAttention();
// True once the window has lost the focus it had, or while it is
// minimised.
bool AttentionAway();
