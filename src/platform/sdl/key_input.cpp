#include "platform/sdl/key_input.h"

#include "platform/code_page.h"
#include "platform/key_buffer.h"
#include "platform/pc_keys.h"

namespace {

using Code = PcCode;
constexpr Code None{Code::Nothing, {}};

// The keys that type no character of their own, by their key code; the
// keypad by its place (the keypad's key codes do not follow Num Lock).
// The keys that type are found by the character their key code is, so
// Ctrl+a is the layout's a. Alt+Enter and Alt+F4 never get here (the
// platform's own).
struct NamedKey {
  SDL_Keycode key;
  PcKey pc;
};
constexpr NamedKey Named[] = {
    {SDLK_ESCAPE, PcKey::Escape}, {SDLK_BACKSPACE, PcKey::Backspace}, {SDLK_TAB, PcKey::Tab},
    {SDLK_RETURN, PcKey::Enter},  {SDLK_PAUSE, PcKey::Pause},         {SDLK_F1, PcKey::F1},
    {SDLK_F2, PcKey::F2},         {SDLK_F3, PcKey::F3},               {SDLK_F4, PcKey::F4},
    {SDLK_F5, PcKey::F5},         {SDLK_F6, PcKey::F6},               {SDLK_F7, PcKey::F7},
    {SDLK_F8, PcKey::F8},         {SDLK_F9, PcKey::F9},               {SDLK_F10, PcKey::F10},
    {SDLK_F11, PcKey::F11},       {SDLK_F12, PcKey::F12},             {SDLK_HOME, PcKey::Home},
    {SDLK_UP, PcKey::Up},         {SDLK_PAGEUP, PcKey::PageUp},       {SDLK_LEFT, PcKey::Left},
    {SDLK_RIGHT, PcKey::Right},   {SDLK_END, PcKey::End},             {SDLK_DOWN, PcKey::Down},
    {SDLK_PAGEDOWN, PcKey::PageDown}, {SDLK_INSERT, PcKey::Insert},   {SDLK_DELETE, PcKey::Delete},
};

struct PadKey {
  SDL_Scancode place;
  PcKey pc;
};
constexpr PadKey Pad[] = {
    {SDL_SCANCODE_KP_7, PcKey::Pad7},           {SDL_SCANCODE_KP_8, PcKey::Pad8},
    {SDL_SCANCODE_KP_9, PcKey::Pad9},           {SDL_SCANCODE_KP_4, PcKey::Pad4},
    {SDL_SCANCODE_KP_5, PcKey::Pad5},           {SDL_SCANCODE_KP_6, PcKey::Pad6},
    {SDL_SCANCODE_KP_1, PcKey::Pad1},           {SDL_SCANCODE_KP_2, PcKey::Pad2},
    {SDL_SCANCODE_KP_3, PcKey::Pad3},           {SDL_SCANCODE_KP_0, PcKey::Pad0},
    {SDL_SCANCODE_KP_PERIOD, PcKey::PadPeriod}, {SDL_SCANCODE_KP_DIVIDE, PcKey::PadDivide},
    {SDL_SCANCODE_KP_MULTIPLY, PcKey::PadMultiply}, {SDL_SCANCODE_KP_MINUS, PcKey::PadMinus},
    {SDL_SCANCODE_KP_PLUS, PcKey::PadPlus},     {SDL_SCANCODE_KP_ENTER, PcKey::PadEnter},
};

PcKey KeyOf(SDL_Keycode key, SDL_Scancode scancode) {
  for (const PadKey& pad : Pad)
    if (pad.place == scancode) return pad.pc;
  for (const NamedKey& named : Named)
    if (named.key == key) return named.pc;
  // Letters, digits, space and punctuation: their key codes are their
  // characters.
  return key > 0 && key < 128 ? KeyTyping(static_cast<uint32_t>(key)) : PcKey::Other;
}

// Text that follows a key press already given as a code (Alt+X gives 45,
// not "x") is dropped.
bool dropText = false;

// Right Alt is AltGr on many layouts: Right Alt with a key is Alt+key only
// when its text is that very key's own; any other text (AltGr+q types "@"
// on a German layout) is a typed character.
struct PendingAlt {
  bool waiting = false;
  Code code = None;
  SDL_Keycode key = SDLK_UNKNOWN;
};
PendingAlt pendingAlt;

void Give(Code code) {
  if (code.kind == Code::Key) PostKey(code.key);
}

bool OwnText(const char* utf8, SDL_Keycode key) {
  char typed = utf8[0] >= 'A' && utf8[0] <= 'Z' ? static_cast<char>(utf8[0] - 'A' + 'a') : utf8[0];
  return key > 0 && key < 128 && typed == static_cast<char>(key) && utf8[1] == '\0';
}

}  // namespace

void FlushPendingKey() {
  if (pendingAlt.waiting) Give(pendingAlt.code);
  pendingAlt.waiting = false;
}

void KeyDown(SDL_Keycode key, SDL_Scancode scancode, uint16_t modifiers) {
  FlushPendingKey();
  const PcKey pc = KeyOf(key, scancode);
  const PcKeyColumns& row = ColumnsOf(pc);
  const bool keypad = OnKeypad(pc);
  const bool shifted = ((modifiers & KMOD_SHIFT) != 0) != (keypad && (modifiers & KMOD_NUM) != 0);
  Code code = row.plain;
  if (modifiers & KMOD_ALT) {
    code = row.alt;
    if ((modifiers & KMOD_ALT) == KMOD_RALT && row.plain.kind == Code::Text) {
      pendingAlt = {true, code, key};
      dropText = true;
      return;
    }
  } else if (modifiers & KMOD_CTRL) {
    code = row.ctrl;
  } else if (shifted) {
    code = row.shift;
  }
  Give(code);
  dropText = code.kind != Code::Text;
}

void KeySwallowed() {
  FlushPendingKey();
  dropText = true;
}

void TextTyped(const char* utf8) {
  if (pendingAlt.waiting) {
    pendingAlt.waiting = false;
    if (OwnText(utf8, pendingAlt.key)) {
      Give(pendingAlt.code);
      return;
    }
    dropText = false;
  }
  if (dropText) {
    dropText = false;
    return;
  }
  // The PC's characters are code page 437; a character it lacks is dropped
  // whole, not as its UTF-8 bytes.
  while (*utf8 != '\0')
    if (uint8_t byte = CodePage437Byte(NextCodePoint(utf8))) PostCharacter(byte);
}
