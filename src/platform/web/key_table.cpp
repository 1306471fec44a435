#include "platform/web/key_table.h"

#include <cstring>

#include "platform/code_page.h"
#include "platform/pc_keys.h"

namespace {

using Code = PcCode;
constexpr Code Typed{Code::Text, {}};

// Where each key lies, as the page's code names it: the keys that type
// no character of their own, the keypad, and the punctuation of the US
// layout. Letters, digits, function keys and the keypad's digits are
// read off their numbered names ("KeyA", "Digit1", "F12", "Numpad0").
struct PlacedKey {
  const char* code;
  PcKey pc;
};
constexpr PlacedKey Places[] = {
    {"Escape", PcKey::Escape},       {"Backspace", PcKey::Backspace},     {"Tab", PcKey::Tab},
    {"Enter", PcKey::Enter},         {"Space", PcKey::Space},             {"Pause", PcKey::Pause},
    {"Home", PcKey::Home},           {"ArrowUp", PcKey::Up},              {"PageUp", PcKey::PageUp},
    {"ArrowLeft", PcKey::Left},      {"ArrowRight", PcKey::Right},        {"End", PcKey::End},
    {"ArrowDown", PcKey::Down},      {"PageDown", PcKey::PageDown},       {"Insert", PcKey::Insert},
    {"Delete", PcKey::Delete},       {"NumpadDecimal", PcKey::PadPeriod}, {"NumpadDivide", PcKey::PadDivide},
    {"NumpadMultiply", PcKey::PadMultiply}, {"NumpadSubtract", PcKey::PadMinus},
    {"NumpadAdd", PcKey::PadPlus},   {"NumpadEnter", PcKey::PadEnter},
    {"Minus", PcKey::Minus},         {"Equal", PcKey::Equals},            {"BracketLeft", PcKey::LeftBracket},
    {"BracketRight", PcKey::RightBracket}, {"Backslash", PcKey::Backslash}, {"Semicolon", PcKey::Semicolon},
    {"Quote", PcKey::Quote},         {"Backquote", PcKey::Backquote},     {"Comma", PcKey::Comma},
    {"Period", PcKey::Period},       {"Slash", PcKey::Slash},
};
static_assert(static_cast<int>(PcKey::F12) - static_cast<int>(PcKey::F1) == 11, "F1 to F12 in a run");
// "Numpad0" to "Numpad9", by their digit.
constexpr PcKey PadDigits[] = {PcKey::Pad0, PcKey::Pad1, PcKey::Pad2, PcKey::Pad3, PcKey::Pad4,
                               PcKey::Pad5, PcKey::Pad6, PcKey::Pad7, PcKey::Pad8, PcKey::Pad9};

// The number that ends a code after its prefix ("F12", "Numpad0"),
// written without a leading zero; -1 when it is not such a code.
int NumberAfter(const char* code, const char* prefix) {
  const size_t length = std::strlen(prefix);
  if (std::strncmp(code, prefix, length) != 0) return -1;
  const char* digits = code + length;
  if (*digits < '0' || *digits > '9' || (digits[0] == '0' && digits[1] != '\0')) return -1;
  int number = 0;
  for (int i = 0; digits[i] != '\0'; ++i) {
    if (i == 2 || digits[i] < '0' || digits[i] > '9') return -1;
    number = 10 * number + (digits[i] - '0');
  }
  return number;
}

bool Keypad(const char* code) { return std::strncmp(code, "Numpad", 6) == 0; }

// The one character a key types, or 0xFFFFFFFF when its key is a name
// ("Enter", "Dead", "F13") or nothing.
uint32_t TypedCharacter(const char* key) {
  const char* rest = key;
  if (*rest == '\0') return 0xFFFFFFFF;
  const uint32_t codePoint = NextCodePoint(rest);
  return *rest == '\0' ? codePoint : 0xFFFFFFFF;
}

uint32_t Lower(uint32_t c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }

PcKey KeyAt(const char* code) {
  // "KeyA" to "KeyZ", "Digit0" to "Digit9"
  if (std::strncmp(code, "Key", 3) == 0 && code[3] >= 'A' && code[3] <= 'Z' && code[4] == '\0')
    return KeyTyping(static_cast<uint32_t>(code[3] - 'A' + 'a'));
  if (std::strncmp(code, "Digit", 5) == 0 && code[5] >= '0' && code[5] <= '9' && code[6] == '\0')
    return KeyTyping(static_cast<uint32_t>(code[5]));
  const int function = NumberAfter(code, "F");
  if (function >= 1 && function <= 12) return static_cast<PcKey>(static_cast<int>(PcKey::F1) + function - 1);
  const int pad = NumberAfter(code, "Numpad");
  if (pad >= 0 && pad <= 9) return PadDigits[pad];
  for (const PlacedKey& place : Places)
    if (std::strcmp(place.code, code) == 0) return place.pc;
  return PcKey::Other;
}

// The desktop finds a typing key by what it types in the layout without
// Shift; the page has that in the key unless Shift or AltGr changed it,
// and then the place tells. A character that no key of the table types
// is a layout's own key (a German sharp s).
PcKey KeyOf(const char* code, uint32_t typed, uint8_t modifiers) {
  if (Keypad(code)) return KeyAt(code);
  const bool altGraph = (modifiers & WebAltGraph) != 0;
  if (!altGraph && typed != 0xFFFFFFFF) {
    const PcKey key = KeyTyping(Lower(typed));
    if (key != PcKey::Other) return key;
    if ((modifiers & WebShift) == 0) return PcKey::Other;
  }
  return KeyAt(code);
}

WebKey Give(Code code, uint32_t typed) {
  switch (code.kind) {
    case Code::Key:
      return {WebKey::Key, code.key};
    case Code::Text:
      // The PC's characters are code page 437; one it lacks is dropped.
      if (typed != 0xFFFFFFFF)
        if (const uint8_t byte = CodePage437Byte(typed)) return {WebKey::Key, CharacterKey(byte)};
      return {WebKey::Nothing, {}};
    case Code::Nothing:
      break;
  }
  return {WebKey::Nothing, {}};
}

}  // namespace

WebKey TranslateWebKey(const char* code, const char* key, uint8_t modifiers) {
  // AltGr is the right Alt key: Alt for every key that types nothing.
  const bool alt = (modifiers & (WebAlt | WebAltGraph)) != 0;
  if (alt && (std::strcmp(code, "Enter") == 0 || std::strcmp(code, "NumpadEnter") == 0))
    return {WebKey::FullScreen, {}};
  if (alt && std::strcmp(code, "F4") == 0) return {WebKey::Quit, {}};

  const uint32_t typed = TypedCharacter(key);
  const PcKey pc = KeyOf(code, typed, modifiers);
  const PcKeyColumns& row = ColumnsOf(pc);
  // AltGr types what the layout puts there (AltGr+q is "@" on a German
  // keyboard); where that is the key's own character it is Alt+key.
  if ((modifiers & WebAltGraph) != 0 && row.plain.kind == Code::Text) {
    if (CharacterOf(pc) != 0 && Lower(typed) == static_cast<uint32_t>(CharacterOf(pc))) return Give(row.alt, typed);
    return Give(Typed, typed);
  }
  const bool keypad = OnKeypad(pc);
  const bool shifted = ((modifiers & WebShift) != 0) != (keypad && (modifiers & WebNumLock) != 0);
  if (alt) return Give(row.alt, typed);
  if (modifiers & WebCtrl) return Give(row.ctrl, typed);
  return Give(shifted ? row.shift : row.plain, typed);
}
