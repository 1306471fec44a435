#pragma once
// Key presses and typed text from SDL, as the PC keyboard would give them.
// Characters come from text input, so every layout types what its keys
// show; a key press gives the codes that text input does not (Esc, Enter,
// Backspace, Tab, Ctrl+letter, function keys, arrows, the navigation
// block, Alt+letter).
#include <SDL.h>

void KeyDown(SDL_Keycode key, SDL_Scancode scancode, uint16_t modifiers);
// The text that SDL makes of the last key press.
void TextTyped(const char* utf8);
// The last key press was the platform's own: its text is dropped too.
void KeySwallowed();
// Gives a key still waiting for its text (see Right Alt) to the buffer;
// called once the waiting events are handled.
void FlushPendingKey();
