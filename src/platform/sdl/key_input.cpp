#include "platform/sdl/key_input.h"

#include "platform/sdl/key_buffer.h"

namespace {

// Text that follows a key press already given as a code (Alt+X gives 45,
// not "x") is dropped.
bool dropText = false;

// Right Alt is AltGr on many layouts: Right Alt with a letter or digit is
// Alt+key only when its text is that very key; any other text (AltGr+q
// types "@" on a German layout) is a typed character.
struct PendingAlt {
  bool waiting = false;
  uint8_t scanCode = 0;
  char key = 0;
};
PendingAlt pendingAlt;

// PC scan codes of the letter keys, a to z.
constexpr uint8_t LetterScanCode[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                        49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};

constexpr uint8_t Escape = 27, Enter = 13, Backspace = 8, Tab = 9;

struct Extended {
  SDL_Keycode key;
  uint8_t scanCode;
};
constexpr Extended ExtendedKeys[] = {
    {SDLK_F1, 59},     {SDLK_F2, 60},     {SDLK_F3, 61},       {SDLK_F4, 62},       {SDLK_F5, 63},
    {SDLK_F6, 64},     {SDLK_F7, 65},     {SDLK_F8, 66},       {SDLK_F9, 67},       {SDLK_F10, 68},
    {SDLK_F11, 133},   {SDLK_F12, 134},   {SDLK_UP, 72},       {SDLK_LEFT, 75},     {SDLK_RIGHT, 77},
    {SDLK_DOWN, 80},   {SDLK_HOME, 71},   {SDLK_END, 79},      {SDLK_PAGEUP, 73},   {SDLK_PAGEDOWN, 81},
    {SDLK_INSERT, 82}, {SDLK_DELETE, 83},
};

// The keypad without Num Lock is the navigation block.
struct Keypad {
  SDL_Scancode scancode;
  uint8_t scanCode;
};
constexpr Keypad KeypadKeys[] = {
    {SDL_SCANCODE_KP_7, 71}, {SDL_SCANCODE_KP_8, 72}, {SDL_SCANCODE_KP_9, 73}, {SDL_SCANCODE_KP_4, 75},
    {SDL_SCANCODE_KP_6, 77}, {SDL_SCANCODE_KP_1, 79}, {SDL_SCANCODE_KP_2, 80}, {SDL_SCANCODE_KP_3, 81},
    {SDL_SCANCODE_KP_0, 82}, {SDL_SCANCODE_KP_PERIOD, 83},
};

// Gives the key's code to the buffer; false when the key has none and its
// text (if any) is what counts.
bool BufferCode(SDL_Keycode key, SDL_Scancode scancode, uint16_t modifiers) {
  const bool alt = (modifiers & KMOD_ALT) != 0;
  const bool rightAltOnly = (modifiers & KMOD_ALT) == KMOD_RALT;
  const bool ctrl = (modifiers & KMOD_CTRL) != 0;
  switch (key) {
    case SDLK_ESCAPE:
      BufferCharacter(Escape);
      return true;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      BufferCharacter(Enter);
      return true;
    case SDLK_BACKSPACE:
      BufferCharacter(Backspace);
      return true;
    case SDLK_TAB:
      if (modifiers & KMOD_SHIFT) {
        BufferExtended(15);
      } else {
        BufferCharacter(Tab);
      }
      return true;
    default:
      break;
  }
  for (const Extended& entry : ExtendedKeys)
    if (entry.key == key) {
      BufferExtended(entry.scanCode);
      return true;
    }
  if ((modifiers & KMOD_NUM) == 0)
    for (const Keypad& entry : KeypadKeys)
      if (entry.scancode == scancode) {
        BufferExtended(entry.scanCode);
        return true;
      }
  if (key >= SDLK_a && key <= SDLK_z) {
    int letter = key - SDLK_a;
    if (rightAltOnly) {
      pendingAlt = {true, LetterScanCode[letter], static_cast<char>(key)};
      return true;
    }
    if (alt) {
      BufferExtended(LetterScanCode[letter]);
      return true;
    }
    if (ctrl) {
      BufferCharacter(static_cast<uint8_t>(letter + 1));
      return true;
    }
  }
  if (alt && key >= SDLK_0 && key <= SDLK_9) {
    // Alt+1 to Alt+9 are 120 to 128, Alt+0 is 129.
    uint8_t scanCode = static_cast<uint8_t>(key == SDLK_0 ? 129 : 120 + (key - SDLK_1));
    if (rightAltOnly) {
      pendingAlt = {true, scanCode, static_cast<char>(key)};
    } else {
      BufferExtended(scanCode);
    }
    return true;
  }
  return false;
}

}  // namespace

void FlushPendingKey() {
  if (pendingAlt.waiting) BufferExtended(pendingAlt.scanCode);
  pendingAlt.waiting = false;
}

void KeyDown(SDL_Keycode key, SDL_Scancode scancode, uint16_t modifiers) {
  FlushPendingKey();
  bool coded = BufferCode(key, scancode, modifiers);
  // With Ctrl or Alt held no text counts, coded or not.
  dropText = coded || (modifiers & (KMOD_CTRL | KMOD_ALT)) != 0;
}

void KeySwallowed() {
  FlushPendingKey();
  dropText = true;
}

void TextTyped(const char* utf8) {
  if (pendingAlt.waiting) {
    pendingAlt.waiting = false;
    char typed = utf8[0] >= 'A' && utf8[0] <= 'Z' ? static_cast<char>(utf8[0] - 'A' + 'a') : utf8[0];
    if (typed == pendingAlt.key && utf8[1] == '\0') {
      BufferExtended(pendingAlt.scanCode);
      return;
    }
    dropText = false;
  }
  if (dropText) {
    dropText = false;
    return;
  }
  // Only the printable single-byte characters: the game's font has no others.
  for (const char* c = utf8; *c != '\0'; ++c) {
    uint8_t byte = static_cast<uint8_t>(*c);
    if (byte >= 32 && byte <= 126) BufferCharacter(byte);
  }
}
