#pragma once
// The PC keyboard's keys by the names SDL gives them ("W", "Keypad 8",
// "Up", "Return", ";"), for the settings that bind keys. The same for
// every back-end.
#include <cstdint>

#include "platform/pc_keys.h"

// The key of that name, matched without regard to case; false for none.
bool KeyNamed(const char* name, PcKey& key);
// The key's name; "" for Other.
const char* KeyName(PcKey key);
// What the key types without Shift on the US layout (' ' for the space
// bar); 0 for a key that types no character.
char UsCharacter(PcKey key);
// What it types with Shift there; 0 for none.
char UsShiftedCharacter(PcKey key);
// The key that types the character without Shift on the US layout, or Other.
PcKey UsKeyTyping(uint32_t character);
