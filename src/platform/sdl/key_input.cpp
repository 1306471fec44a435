#include "platform/sdl/key_input.h"

#include "platform/code_page.h"
#include "platform/key_buffer.h"

namespace {

// What a key gives with one set of modifiers: nothing, the text that SDL
// makes of it (so every layout types what its keys show), a character,
// or an extended key (0, then the scan code).
struct Code {
  enum Kind : uint8_t { Nothing, Text, Character, Extended };
  Kind kind;
  uint8_t value;
};
constexpr Code None{Code::Nothing, 0};
constexpr Code Typed{Code::Text, 0};
constexpr Code Ch(uint8_t character) { return {Code::Character, character}; }
constexpr Code Ex(uint8_t scanCode) { return {Code::Extended, scanCode}; }

// One key: matched by its key code, or on the keypad by its place (the
// keypad's key codes do not follow Num Lock). Alt counts before Ctrl and
// Ctrl before Shift, as on the PC; Num Lock swaps plain and Shift on the
// keypad.
struct KeyRow {
  SDL_Keycode key;
  SDL_Scancode place;
  Code plain, shift, ctrl, alt;
};
constexpr KeyRow Key(SDL_Keycode key, Code plain, Code shift, Code ctrl, Code alt) {
  return {key, SDL_SCANCODE_UNKNOWN, plain, shift, ctrl, alt};
}
constexpr KeyRow Pad(SDL_Scancode place, Code plain, Code shift, Code ctrl, Code alt) {
  return {SDLK_UNKNOWN, place, plain, shift, ctrl, alt};
}

// The PC's keyboard read, key by key. Scan codes above 132 are the
// enhanced keyboard's (F11, F12, Ctrl+Up, Alt+Home, ...); Alt+Enter and
// Alt+F4 never get here (the platform's own).
constexpr KeyRow Keys[] = {
    Key(SDLK_ESCAPE, Ch(27), Ch(27), Ch(27), Ex(1)),
    Key(SDLK_BACKSPACE, Ch(8), Ch(8), Ch(127), Ex(14)),
    Key(SDLK_TAB, Ch(9), Ex(15), Ex(148), Ex(165)),
    Key(SDLK_RETURN, Ch(13), Ch(13), Ch(10), Ex(28)),
    Key(SDLK_SPACE, Typed, Typed, Ch(32), Ch(32)),
    Key(SDLK_PAUSE, None, None, Ex(0), None),  // Ctrl+Break

    Key(SDLK_F1, Ex(59), Ex(84), Ex(94), Ex(104)),
    Key(SDLK_F2, Ex(60), Ex(85), Ex(95), Ex(105)),
    Key(SDLK_F3, Ex(61), Ex(86), Ex(96), Ex(106)),
    Key(SDLK_F4, Ex(62), Ex(87), Ex(97), Ex(107)),
    Key(SDLK_F5, Ex(63), Ex(88), Ex(98), Ex(108)),
    Key(SDLK_F6, Ex(64), Ex(89), Ex(99), Ex(109)),
    Key(SDLK_F7, Ex(65), Ex(90), Ex(100), Ex(110)),
    Key(SDLK_F8, Ex(66), Ex(91), Ex(101), Ex(111)),
    Key(SDLK_F9, Ex(67), Ex(92), Ex(102), Ex(112)),
    Key(SDLK_F10, Ex(68), Ex(93), Ex(103), Ex(113)),
    Key(SDLK_F11, Ex(133), Ex(135), Ex(137), Ex(139)),
    Key(SDLK_F12, Ex(134), Ex(136), Ex(138), Ex(140)),

    // The navigation block between the letters and the keypad.
    Key(SDLK_HOME, Ex(71), Ex(71), Ex(119), Ex(151)),
    Key(SDLK_UP, Ex(72), Ex(72), Ex(141), Ex(152)),
    Key(SDLK_PAGEUP, Ex(73), Ex(73), Ex(132), Ex(153)),
    Key(SDLK_LEFT, Ex(75), Ex(75), Ex(115), Ex(155)),
    Key(SDLK_RIGHT, Ex(77), Ex(77), Ex(116), Ex(157)),
    Key(SDLK_END, Ex(79), Ex(79), Ex(117), Ex(159)),
    Key(SDLK_DOWN, Ex(80), Ex(80), Ex(145), Ex(160)),
    Key(SDLK_PAGEDOWN, Ex(81), Ex(81), Ex(118), Ex(161)),
    Key(SDLK_INSERT, Ex(82), Ex(82), Ex(146), Ex(162)),
    Key(SDLK_DELETE, Ex(83), Ex(83), Ex(147), Ex(163)),

    // The keypad; Alt with its digits composes a character code on the PC
    // and gives nothing here.
    Pad(SDL_SCANCODE_KP_7, Ex(71), Ch('7'), Ex(119), None),
    Pad(SDL_SCANCODE_KP_8, Ex(72), Ch('8'), Ex(141), None),
    Pad(SDL_SCANCODE_KP_9, Ex(73), Ch('9'), Ex(132), None),
    Pad(SDL_SCANCODE_KP_4, Ex(75), Ch('4'), Ex(115), None),
    Pad(SDL_SCANCODE_KP_5, None, Ch('5'), Ex(143), None),
    Pad(SDL_SCANCODE_KP_6, Ex(77), Ch('6'), Ex(116), None),
    Pad(SDL_SCANCODE_KP_1, Ex(79), Ch('1'), Ex(117), None),
    Pad(SDL_SCANCODE_KP_2, Ex(80), Ch('2'), Ex(145), None),
    Pad(SDL_SCANCODE_KP_3, Ex(81), Ch('3'), Ex(118), None),
    Pad(SDL_SCANCODE_KP_0, Ex(82), Ch('0'), Ex(146), None),
    Pad(SDL_SCANCODE_KP_PERIOD, Ex(83), Ch('.'), Ex(147), None),
    Pad(SDL_SCANCODE_KP_DIVIDE, Ch('/'), Ch('/'), Ex(149), Ex(164)),
    Pad(SDL_SCANCODE_KP_MULTIPLY, Ch('*'), Ch('*'), Ex(150), Ex(55)),
    Pad(SDL_SCANCODE_KP_MINUS, Ch('-'), Ch('-'), Ex(142), Ex(74)),
    Pad(SDL_SCANCODE_KP_PLUS, Ch('+'), Ch('+'), Ex(144), Ex(78)),
    Pad(SDL_SCANCODE_KP_ENTER, Ch(13), Ch(13), Ch(10), Ex(166)),

    // Letters: Ctrl gives 1 to 26, Alt the letter key's scan code.
    Key(SDLK_a, Typed, Typed, Ch(1), Ex(30)),
    Key(SDLK_b, Typed, Typed, Ch(2), Ex(48)),
    Key(SDLK_c, Typed, Typed, Ch(3), Ex(46)),
    Key(SDLK_d, Typed, Typed, Ch(4), Ex(32)),
    Key(SDLK_e, Typed, Typed, Ch(5), Ex(18)),
    Key(SDLK_f, Typed, Typed, Ch(6), Ex(33)),
    Key(SDLK_g, Typed, Typed, Ch(7), Ex(34)),
    Key(SDLK_h, Typed, Typed, Ch(8), Ex(35)),
    Key(SDLK_i, Typed, Typed, Ch(9), Ex(23)),
    Key(SDLK_j, Typed, Typed, Ch(10), Ex(36)),
    Key(SDLK_k, Typed, Typed, Ch(11), Ex(37)),
    Key(SDLK_l, Typed, Typed, Ch(12), Ex(38)),
    Key(SDLK_m, Typed, Typed, Ch(13), Ex(50)),
    Key(SDLK_n, Typed, Typed, Ch(14), Ex(49)),
    Key(SDLK_o, Typed, Typed, Ch(15), Ex(24)),
    Key(SDLK_p, Typed, Typed, Ch(16), Ex(25)),
    Key(SDLK_q, Typed, Typed, Ch(17), Ex(16)),
    Key(SDLK_r, Typed, Typed, Ch(18), Ex(19)),
    Key(SDLK_s, Typed, Typed, Ch(19), Ex(31)),
    Key(SDLK_t, Typed, Typed, Ch(20), Ex(20)),
    Key(SDLK_u, Typed, Typed, Ch(21), Ex(22)),
    Key(SDLK_v, Typed, Typed, Ch(22), Ex(47)),
    Key(SDLK_w, Typed, Typed, Ch(23), Ex(17)),
    Key(SDLK_x, Typed, Typed, Ch(24), Ex(45)),
    Key(SDLK_y, Typed, Typed, Ch(25), Ex(21)),
    Key(SDLK_z, Typed, Typed, Ch(26), Ex(44)),

    // The digit row and the punctuation keys of the US layout.
    Key(SDLK_1, Typed, Typed, None, Ex(120)),
    Key(SDLK_2, Typed, Typed, Ex(3), Ex(121)),
    Key(SDLK_3, Typed, Typed, None, Ex(122)),
    Key(SDLK_4, Typed, Typed, None, Ex(123)),
    Key(SDLK_5, Typed, Typed, None, Ex(124)),
    Key(SDLK_6, Typed, Typed, Ch(30), Ex(125)),
    Key(SDLK_7, Typed, Typed, None, Ex(126)),
    Key(SDLK_8, Typed, Typed, None, Ex(127)),
    Key(SDLK_9, Typed, Typed, None, Ex(128)),
    Key(SDLK_0, Typed, Typed, None, Ex(129)),
    Key(SDLK_MINUS, Typed, Typed, Ch(31), Ex(130)),
    Key(SDLK_EQUALS, Typed, Typed, None, Ex(131)),
    Key(SDLK_LEFTBRACKET, Typed, Typed, Ch(27), Ex(26)),
    Key(SDLK_RIGHTBRACKET, Typed, Typed, Ch(29), Ex(27)),
    Key(SDLK_BACKSLASH, Typed, Typed, Ch(28), Ex(43)),
    Key(SDLK_SEMICOLON, Typed, Typed, None, Ex(39)),
    Key(SDLK_QUOTE, Typed, Typed, None, Ex(40)),
    Key(SDLK_BACKQUOTE, Typed, Typed, None, Ex(41)),
    Key(SDLK_COMMA, Typed, Typed, None, Ex(51)),
    Key(SDLK_PERIOD, Typed, Typed, None, Ex(52)),
    Key(SDLK_SLASH, Typed, Typed, None, Ex(53)),
};

// Any other key types its text, and nothing with Ctrl or Alt.
constexpr KeyRow OtherKey = Key(SDLK_UNKNOWN, Typed, Typed, None, None);

const KeyRow& RowOf(SDL_Keycode key, SDL_Scancode scancode) {
  for (const KeyRow& row : Keys)
    if (row.place != SDL_SCANCODE_UNKNOWN && row.place == scancode) return row;
  for (const KeyRow& row : Keys)
    if (row.place == SDL_SCANCODE_UNKNOWN && row.key == key) return row;
  return OtherKey;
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
  if (code.kind == Code::Character) PostCharacter(code.value);
  if (code.kind == Code::Extended) PostExtended(code.value);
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
  const KeyRow& row = RowOf(key, scancode);
  const bool keypad = row.place != SDL_SCANCODE_UNKNOWN;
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
