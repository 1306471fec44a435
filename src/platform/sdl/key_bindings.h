#pragma once
// The player's key bindings (player_settings.h) on SDL's keys: what a key
// pressed stands for. A key bound to an action stands for the action's
// own PC key; the key that had that part stands for the bound key's old
// one, and so on round, so the keys only swap and every character can
// still be typed. Keys no binding touches stand for nothing else.
#include <SDL.h>

#include "platform/pc_keys.h"

struct StandsFor {
  PcKey key;           // the PC key whose part it plays
  uint32_t character;  // for Other: the character it types in the player's layout
};

// False when the key plays its own part (no binding touches it);
// otherwise true with the part it plays instead.
bool Rebound(SDL_Keycode key, SDL_Scancode place, StandsFor& stands);
