#pragma once
// Key presses and typed text from SDL, as the PC's keyboard read gives
// them: a character, or 0 and a scan code, for every key with Shift, Ctrl
// or Alt; nothing for a combination the PC does not return. Characters
// come from text input, so every layout types what its keys show, as
// their code page 437 bytes.
#include <SDL.h>

void KeyDown(SDL_Keycode key, SDL_Scancode scancode, uint16_t modifiers);
// The text that SDL makes of the last key press.
void TextTyped(const char* utf8);
// The last key press was the platform's own: its text is dropped too.
void KeySwallowed();
// Gives a key still waiting for its text (see Right Alt) to the buffer;
// called once the waiting events are handled.
void FlushPendingKey();
