#include "platform/sdl/key_input.h"

#include "platform/code_page.h"
#include "platform/key_buffer.h"
#include "platform/pc_keys.h"
#include "platform/sdl/key_bindings.h"
#include "platform/sdl/key_places.h"
#include "platform/sdl/sdl_state.h"

namespace {

using Code = PcCode;

bool& dropText = Sdl.keys.dropText;
SdlState::Keys::PendingAlt& pendingAlt = Sdl.keys.pendingAlt;

void Give(Code code) {
  if (code.kind == Code::Key) PostKey(code.key);
}

bool OwnText(const char* utf8, SDL_Keycode key) {
  char typed = utf8[0] >= 'A' && utf8[0] <= 'Z' ? static_cast<char>(utf8[0] - 'A' + 'a') : utf8[0];
  return key > 0 && key < 128 && typed == static_cast<char>(key) && utf8[1] == '\0';
}

// A key that plays another key's part (the player's bindings): that key's
// columns with the modifiers held, and for the columns that type, the US
// layout's character, Caps Lock turning letters as it does on the PC. Its
// own text is dropped.
void GiveBound(const StandsFor& part, uint16_t modifiers) {
  dropText = true;
  const bool shift = (modifiers & KMOD_SHIFT) != 0;
  if (part.key == PcKey::Other) {
    if ((modifiers & (KMOD_ALT | KMOD_CTRL)) == 0)
      if (uint8_t byte = CodePage437Byte(part.character)) PostCharacter(byte);
    return;
  }
  const PcKeyColumns& row = ColumnsOf(part.key);
  const bool shifted = shift != (OnKeypad(part.key) && (modifiers & KMOD_NUM) != 0);
  Code code = (modifiers & KMOD_ALT) ? row.alt : (modifiers & KMOD_CTRL) ? row.ctrl : shifted ? row.shift : row.plain;
  if (code.kind != Code::Text) {
    Give(code);
    return;
  }
  const char own = CharacterOf(part.key);
  const bool letter = own >= 'a' && own <= 'z';
  const bool capital = shift != (letter && (modifiers & KMOD_CAPS) != 0);
  const char typed = capital ? ShiftedCharacterOf(part.key) : own;
  if (typed != 0) PostCharacter(static_cast<uint8_t>(typed));
}

}  // namespace

void FlushPendingKey() {
  if (pendingAlt.waiting) Give(pendingAlt.code);
  pendingAlt.waiting = false;
}

void KeyDown(SDL_Keycode key, SDL_Scancode scancode, uint16_t modifiers) {
  FlushPendingKey();
  StandsFor part;
  if (Rebound(key, scancode, part)) {
    GiveBound(part, modifiers);
    return;
  }
  const PcKey pc = PcKeyOf(key, scancode);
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
