#pragma once
// Which key of the PC keyboard an SDL key press is: in the player's
// layout, by its key code (so a French keyboard's A is A), the keypad by
// its place (the keypad's key codes follow Num Lock); and by its place on
// the US layout, the scan code, whatever the layout.
#include <SDL.h>

#include "platform/pc_keys.h"

// The key in the player's layout; Other for a key that types a character
// the US layout has no key for, or none at all.
PcKey PcKeyOf(SDL_Keycode key, SDL_Scancode place);
// The key in that place on the US layout, or Other.
PcKey UsPlace(SDL_Scancode place);
// The place of the key on the US layout; SDL_SCANCODE_UNKNOWN for Other.
SDL_Scancode UsPlaceOf(PcKey key);
