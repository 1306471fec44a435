#include "platform/web/key_table.h"

#include <cstring>

#include "platform/code_page.h"

namespace {

// What a key gives with one set of modifiers: nothing, the text it types
// in the player's layout (the event's key), a character, or an extended
// key (0, then the scan code).
struct Code {
  enum Kind : uint8_t { Nothing, Text, Character, Extended };
  Kind kind;
  uint8_t value;
};
constexpr Code None{Code::Nothing, 0};
constexpr Code Typed{Code::Text, 0};
constexpr Code Ch(uint8_t character) { return {Code::Character, character}; }
constexpr Code Ex(uint8_t scanCode) { return {Code::Extended, scanCode}; }

// One key, found by where it lies (code) or, for the keys that type, by
// the character it types unshifted (own), so Ctrl+a is the layout's a as
// on the desktop. Alt counts before Ctrl and Ctrl before Shift, as on the
// PC; Num Lock swaps plain and Shift on the keypad.
struct KeyRow {
  const char* code;
  char own;
  Code plain, shift, ctrl, alt;
};

// The PC's keyboard read, key by key: the desktop's table, row for row.
// Scan codes above 132 are the enhanced keyboard's.
constexpr KeyRow Keys[] = {
    {"Escape", 0, Ch(27), Ch(27), Ch(27), Ex(1)},
    {"Backspace", 0, Ch(8), Ch(8), Ch(127), Ex(14)},
    {"Tab", 0, Ch(9), Ex(15), Ex(148), Ex(165)},
    {"Enter", 0, Ch(13), Ch(13), Ch(10), Ex(28)},
    {"Space", ' ', Typed, Typed, Ch(32), Ch(32)},
    {"Pause", 0, None, None, Ex(0), None},  // Ctrl+Break

    {"F1", 0, Ex(59), Ex(84), Ex(94), Ex(104)},
    {"F2", 0, Ex(60), Ex(85), Ex(95), Ex(105)},
    {"F3", 0, Ex(61), Ex(86), Ex(96), Ex(106)},
    {"F4", 0, Ex(62), Ex(87), Ex(97), Ex(107)},
    {"F5", 0, Ex(63), Ex(88), Ex(98), Ex(108)},
    {"F6", 0, Ex(64), Ex(89), Ex(99), Ex(109)},
    {"F7", 0, Ex(65), Ex(90), Ex(100), Ex(110)},
    {"F8", 0, Ex(66), Ex(91), Ex(101), Ex(111)},
    {"F9", 0, Ex(67), Ex(92), Ex(102), Ex(112)},
    {"F10", 0, Ex(68), Ex(93), Ex(103), Ex(113)},
    {"F11", 0, Ex(133), Ex(135), Ex(137), Ex(139)},
    {"F12", 0, Ex(134), Ex(136), Ex(138), Ex(140)},

    // The navigation block between the letters and the keypad.
    {"Home", 0, Ex(71), Ex(71), Ex(119), Ex(151)},
    {"ArrowUp", 0, Ex(72), Ex(72), Ex(141), Ex(152)},
    {"PageUp", 0, Ex(73), Ex(73), Ex(132), Ex(153)},
    {"ArrowLeft", 0, Ex(75), Ex(75), Ex(115), Ex(155)},
    {"ArrowRight", 0, Ex(77), Ex(77), Ex(116), Ex(157)},
    {"End", 0, Ex(79), Ex(79), Ex(117), Ex(159)},
    {"ArrowDown", 0, Ex(80), Ex(80), Ex(145), Ex(160)},
    {"PageDown", 0, Ex(81), Ex(81), Ex(118), Ex(161)},
    {"Insert", 0, Ex(82), Ex(82), Ex(146), Ex(162)},
    {"Delete", 0, Ex(83), Ex(83), Ex(147), Ex(163)},

    // The keypad; Alt with its digits composes a character code on the PC
    // and gives nothing here.
    {"Numpad7", 0, Ex(71), Ch('7'), Ex(119), None},
    {"Numpad8", 0, Ex(72), Ch('8'), Ex(141), None},
    {"Numpad9", 0, Ex(73), Ch('9'), Ex(132), None},
    {"Numpad4", 0, Ex(75), Ch('4'), Ex(115), None},
    {"Numpad5", 0, None, Ch('5'), Ex(143), None},
    {"Numpad6", 0, Ex(77), Ch('6'), Ex(116), None},
    {"Numpad1", 0, Ex(79), Ch('1'), Ex(117), None},
    {"Numpad2", 0, Ex(80), Ch('2'), Ex(145), None},
    {"Numpad3", 0, Ex(81), Ch('3'), Ex(118), None},
    {"Numpad0", 0, Ex(82), Ch('0'), Ex(146), None},
    {"NumpadDecimal", 0, Ex(83), Ch('.'), Ex(147), None},
    {"NumpadDivide", 0, Ch('/'), Ch('/'), Ex(149), Ex(164)},
    {"NumpadMultiply", 0, Ch('*'), Ch('*'), Ex(150), Ex(55)},
    {"NumpadSubtract", 0, Ch('-'), Ch('-'), Ex(142), Ex(74)},
    {"NumpadAdd", 0, Ch('+'), Ch('+'), Ex(144), Ex(78)},
    {"NumpadEnter", 0, Ch(13), Ch(13), Ch(10), Ex(166)},

    // Letters: Ctrl gives 1 to 26, Alt the letter key's scan code.
    {"KeyA", 'a', Typed, Typed, Ch(1), Ex(30)},
    {"KeyB", 'b', Typed, Typed, Ch(2), Ex(48)},
    {"KeyC", 'c', Typed, Typed, Ch(3), Ex(46)},
    {"KeyD", 'd', Typed, Typed, Ch(4), Ex(32)},
    {"KeyE", 'e', Typed, Typed, Ch(5), Ex(18)},
    {"KeyF", 'f', Typed, Typed, Ch(6), Ex(33)},
    {"KeyG", 'g', Typed, Typed, Ch(7), Ex(34)},
    {"KeyH", 'h', Typed, Typed, Ch(8), Ex(35)},
    {"KeyI", 'i', Typed, Typed, Ch(9), Ex(23)},
    {"KeyJ", 'j', Typed, Typed, Ch(10), Ex(36)},
    {"KeyK", 'k', Typed, Typed, Ch(11), Ex(37)},
    {"KeyL", 'l', Typed, Typed, Ch(12), Ex(38)},
    {"KeyM", 'm', Typed, Typed, Ch(13), Ex(50)},
    {"KeyN", 'n', Typed, Typed, Ch(14), Ex(49)},
    {"KeyO", 'o', Typed, Typed, Ch(15), Ex(24)},
    {"KeyP", 'p', Typed, Typed, Ch(16), Ex(25)},
    {"KeyQ", 'q', Typed, Typed, Ch(17), Ex(16)},
    {"KeyR", 'r', Typed, Typed, Ch(18), Ex(19)},
    {"KeyS", 's', Typed, Typed, Ch(19), Ex(31)},
    {"KeyT", 't', Typed, Typed, Ch(20), Ex(20)},
    {"KeyU", 'u', Typed, Typed, Ch(21), Ex(22)},
    {"KeyV", 'v', Typed, Typed, Ch(22), Ex(47)},
    {"KeyW", 'w', Typed, Typed, Ch(23), Ex(17)},
    {"KeyX", 'x', Typed, Typed, Ch(24), Ex(45)},
    {"KeyY", 'y', Typed, Typed, Ch(25), Ex(21)},
    {"KeyZ", 'z', Typed, Typed, Ch(26), Ex(44)},

    // The digit row and the punctuation keys of the US layout.
    {"Digit1", '1', Typed, Typed, None, Ex(120)},
    {"Digit2", '2', Typed, Typed, Ex(3), Ex(121)},
    {"Digit3", '3', Typed, Typed, None, Ex(122)},
    {"Digit4", '4', Typed, Typed, None, Ex(123)},
    {"Digit5", '5', Typed, Typed, None, Ex(124)},
    {"Digit6", '6', Typed, Typed, Ch(30), Ex(125)},
    {"Digit7", '7', Typed, Typed, None, Ex(126)},
    {"Digit8", '8', Typed, Typed, None, Ex(127)},
    {"Digit9", '9', Typed, Typed, None, Ex(128)},
    {"Digit0", '0', Typed, Typed, None, Ex(129)},
    {"Minus", '-', Typed, Typed, Ch(31), Ex(130)},
    {"Equal", '=', Typed, Typed, None, Ex(131)},
    {"BracketLeft", '[', Typed, Typed, Ch(27), Ex(26)},
    {"BracketRight", ']', Typed, Typed, Ch(29), Ex(27)},
    {"Backslash", '\\', Typed, Typed, Ch(28), Ex(43)},
    {"Semicolon", ';', Typed, Typed, None, Ex(39)},
    {"Quote", '\'', Typed, Typed, None, Ex(40)},
    {"Backquote", '`', Typed, Typed, None, Ex(41)},
    {"Comma", ',', Typed, Typed, None, Ex(51)},
    {"Period", '.', Typed, Typed, None, Ex(52)},
    {"Slash", '/', Typed, Typed, None, Ex(53)},
};

// Any other key types its text, and nothing with Ctrl or Alt.
constexpr KeyRow OtherKey = {"", 0, Typed, Typed, None, None};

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

const KeyRow* RowOfCode(const char* code) {
  for (const KeyRow& row : Keys)
    if (std::strcmp(row.code, code) == 0) return &row;
  return nullptr;
}

const KeyRow* RowOfCharacter(uint32_t c) {
  for (const KeyRow& row : Keys)
    if (row.own != 0 && static_cast<uint32_t>(row.own) == c) return &row;
  return nullptr;
}

// The desktop finds a typing key by what it types in the layout without
// Shift; the page has that in the key unless Shift or AltGr changed it,
// and then the place tells. A character that no key of the table types
// is a layout's own key (a German sharp s).
const KeyRow& RowOf(const char* code, uint32_t typed, uint8_t modifiers) {
  if (Keypad(code)) {
    const KeyRow* row = RowOfCode(code);
    return row != nullptr ? *row : OtherKey;
  }
  const bool altGraph = (modifiers & WebAltGraph) != 0;
  if (!altGraph && typed != 0xFFFFFFFF) {
    if (const KeyRow* row = RowOfCharacter(Lower(typed))) return *row;
    if ((modifiers & WebShift) == 0) return OtherKey;
  }
  const KeyRow* row = RowOfCode(code);
  return row != nullptr ? *row : OtherKey;
}

WebKey Give(Code code, uint32_t typed) {
  switch (code.kind) {
    case Code::Character:
      return {WebKey::Key, code.value, 0};
    case Code::Extended:
      return {WebKey::Key, 0, code.value};
    case Code::Text:
      // The PC's characters are code page 437; one it lacks is dropped.
      if (typed != 0xFFFFFFFF)
        if (const uint8_t byte = CodePage437Byte(typed)) return {WebKey::Key, byte, 0};
      return {WebKey::Nothing, 0, 0};
    case Code::Nothing:
      break;
  }
  return {WebKey::Nothing, 0, 0};
}

}  // namespace

WebKey TranslateWebKey(const char* code, const char* key, uint8_t modifiers) {
  // AltGr is the right Alt key: Alt for every key that types nothing.
  const bool alt = (modifiers & (WebAlt | WebAltGraph)) != 0;
  if (alt && (std::strcmp(code, "Enter") == 0 || std::strcmp(code, "NumpadEnter") == 0))
    return {WebKey::FullScreen, 0, 0};
  if (alt && std::strcmp(code, "F4") == 0) return {WebKey::Quit, 0, 0};

  const uint32_t typed = TypedCharacter(key);
  const KeyRow& row = RowOf(code, typed, modifiers);
  // AltGr types what the layout puts there (AltGr+q is "@" on a German
  // keyboard); where that is the key's own character it is Alt+key.
  if ((modifiers & WebAltGraph) != 0 && row.plain.kind == Code::Text) {
    if (row.own != 0 && Lower(typed) == static_cast<uint32_t>(row.own)) return Give(row.alt, typed);
    return Give(Typed, typed);
  }
  const bool keypad = Keypad(code);
  const bool shifted = ((modifiers & WebShift) != 0) != (keypad && (modifiers & WebNumLock) != 0);
  if (alt) return Give(row.alt, typed);
  if (modifiers & WebCtrl) return Give(row.ctrl, typed);
  return Give(shifted ? row.shift : row.plain, typed);
}
