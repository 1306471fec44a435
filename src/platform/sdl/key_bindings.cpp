#include "platform/sdl/key_bindings.h"

#include "platform/player_settings.h"
#include "platform/sdl/key_places.h"

namespace {

// The part a key plays when no binding touches it.
StandsFor OwnPart(SDL_Keycode key, SDL_Scancode place) {
  const PcKey pc = PcKeyOf(key, place);
  const bool typesOther = pc == PcKey::Other && key > 0 && (key & SDLK_SCANCODE_MASK) == 0;
  return {pc, typesOther ? static_cast<uint32_t>(key) : 0};
}

bool Matches(const BoundKey& bound, SDL_Keycode key, SDL_Scancode place) {
  if (bound.way == BoundKey::ByPlace) return UsPlace(place) == bound.key;
  if (bound.character != 0) return static_cast<uint32_t>(key) == bound.character;
  return PcKeyOf(key, place) == bound.key;
}

// The part the bound key played before it was bound, in the player's
// layout as it is now.
StandsFor OldPartOf(const BoundKey& bound) {
  if (bound.way == BoundKey::ByPlace) {
    const SDL_Scancode place = UsPlaceOf(bound.key);
    return OwnPart(SDL_GetKeyFromScancode(place), place);
  }
  if (bound.character == 0) return {bound.key, 0};
  const PcKey typing = KeyTyping(bound.character);
  return {typing, typing == PcKey::Other ? bound.character : 0};
}

}  // namespace

bool Rebound(SDL_Keycode key, SDL_Scancode place, StandsFor& stands) {
  const StandsFor own = OwnPart(key, place);
  for (int action = 0; action < KeyActions; ++action)
    if (KeyBindings[action].way != BoundKey::Own && Matches(KeyBindings[action], key, place)) {
      stands = {ActionKey(action), 0};
      return ActionKey(action) != own.key;
    }
  // Its part went to a bound key: it takes that key's old one, which may
  // in turn have gone to another bound key.
  StandsFor part = own;
  bool moved = false;
  for (int step = 0; step < KeyActions && part.key != PcKey::Other; ++step) {
    int displaced = -1;
    for (int action = 0; action < KeyActions; ++action)
      if (KeyBindings[action].way != BoundKey::Own && ActionKey(action) == part.key) displaced = action;
    if (displaced < 0) break;
    part = OldPartOf(KeyBindings[displaced]);
    moved = true;
  }
  if (!moved || (part.key == own.key && part.character == own.character)) return false;
  stands = part;
  return true;
}
