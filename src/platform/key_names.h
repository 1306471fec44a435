#pragma once
// The PC keyboard's keys by the names SDL gives them ("W", "Keypad 8",
// "Up", "Return", ";"), for the settings that bind keys. The same for
// every back-end.
#include "platform/pc_keys.h"

// The key of that name, matched without regard to case; false for none.
bool KeyNamed(const char* name, PcKey& key);
// The key's name; "" for Other.
const char* KeyName(PcKey key);
