#pragma once
// Key presses in the page, as the PC's keyboard read gives them: the same
// codes as the desktop's for the same keys with Shift, Ctrl or Alt, taken
// from a keydown's KeyboardEvent.code (where the key lies) and .key (what
// it types in the player's layout). Typed characters are code page 437
// bytes. No browser in here: the page hands over the two strings.
#include <cstdint>

#include "platform/key_buffer.h"

// The modifiers of a keydown, as the page reads them off the event.
enum WebModifier : uint8_t {
  WebShift = 1,
  WebCtrl = 2,
  WebAlt = 4,
  WebAltGraph = 8,  // getModifierState("AltGraph"): AltGr on many layouts
  WebNumLock = 16,
};

struct WebKey {
  enum Kind : uint8_t {
    Nothing,     // the PC returns nothing for it
    Key,         // character, or 0 and the scan code
    FullScreen,  // Alt+Enter: the page's own, never the game's
    Quit,        // Alt+F4, as closing the window on the desktop
  };
  Kind kind;
  BiosKey key;
};

WebKey TranslateWebKey(const char* code, const char* key, uint8_t modifiers);
