// The page's keyboard translation: keydown events as the browser reports
// them (KeyboardEvent.code, .key and the modifiers) into what the PC's
// BIOS keyboard read gives, the same codes the desktop gives for the same
// keys. The expected codes are the IBM PC keyboard read's tables.
#include <gtest/gtest.h>

#include <vector>

#include "platform/web/key_table.h"
#include "support/key_columns.h"

namespace {

using Bytes = std::vector<int>;

// What the game reads for one keydown: a character, 0 and a scan code, or
// nothing.
Bytes Press(const char* code, const char* key, uint8_t modifiers) {
  const WebKey got = TranslateWebKey(code, key, modifiers);
  // The page's own keys, FullScreen and Quit, come out empty here as well, so ThePagesOwnKeys
  // looks at the kind itself.
  if (got.kind != WebKey::Key) return {};
  // The character is asked first, and 0 means an extended key, read as two values. Ctrl+Break has
  // both at zero and gives {0, 0}, which is not the same as the empty result for no key.
  if (got.key.character != 0) return {got.key.character};
  return {0, got.key.scanCode};
}

Bytes Ext(int scanCode) { return {0, scanCode}; }

// One key with its expected bytes under each modifier; an empty list means that the key gives
// nothing.
struct Columns {
  const char* name;
  const char* code;
  // The same text is sent for each column. Keypad 7 is sent as "Home" with Shift too and must
  // still give '7', so the digit has to come from the code, not from this text.
  const char* key;  // without modifiers; the page's key changes little with them
  Bytes plain, shift, ctrl, alt;
};

TEST(WebKeyTable, EveryColumnOfTheCodedKeys) {
  // F1 to F10 run in step: Shift adds 25 to the plain scan code, Ctrl 35 and Alt 45, so F1 gives
  // 59, 84, 94 and 104. F11 and F12 lie outside that run, at 133 to 140. F4 and Enter are left to
  // the tests below, as with Alt they give no key.
  const Columns keys[] = {
      {"F1", "F1", "F1", Ext(59), Ext(84), Ext(94), Ext(104)},
      {"F2", "F2", "F2", Ext(60), Ext(85), Ext(95), Ext(105)},
      {"F3", "F3", "F3", Ext(61), Ext(86), Ext(96), Ext(106)},
      {"F5", "F5", "F5", Ext(63), Ext(88), Ext(98), Ext(108)},
      {"F6", "F6", "F6", Ext(64), Ext(89), Ext(99), Ext(109)},
      {"F7", "F7", "F7", Ext(65), Ext(90), Ext(100), Ext(110)},
      {"F8", "F8", "F8", Ext(66), Ext(91), Ext(101), Ext(111)},
      {"F9", "F9", "F9", Ext(67), Ext(92), Ext(102), Ext(112)},
      {"F10", "F10", "F10", Ext(68), Ext(93), Ext(103), Ext(113)},
      {"F11", "F11", "F11", Ext(133), Ext(135), Ext(137), Ext(139)},
      {"F12", "F12", "F12", Ext(134), Ext(136), Ext(138), Ext(140)},
      {"Esc", "Escape", "Escape", {27}, {27}, {27}, Ext(1)},
      {"Backspace", "Backspace", "Backspace", {8}, {8}, {127}, Ext(14)},
      {"Tab", "Tab", "Tab", {9}, Ext(15), Ext(148), Ext(165)},
      {"Home", "Home", "Home", Ext(71), Ext(71), Ext(119), Ext(151)},
      {"Up", "ArrowUp", "ArrowUp", Ext(72), Ext(72), Ext(141), Ext(152)},
      {"PgUp", "PageUp", "PageUp", Ext(73), Ext(73), Ext(132), Ext(153)},
      {"Left", "ArrowLeft", "ArrowLeft", Ext(75), Ext(75), Ext(115), Ext(155)},
      {"Right", "ArrowRight", "ArrowRight", Ext(77), Ext(77), Ext(116), Ext(157)},
      {"End", "End", "End", Ext(79), Ext(79), Ext(117), Ext(159)},
      {"Down", "ArrowDown", "ArrowDown", Ext(80), Ext(80), Ext(145), Ext(160)},
      {"PgDn", "PageDown", "PageDown", Ext(81), Ext(81), Ext(118), Ext(161)},
      {"Insert", "Insert", "Insert", Ext(82), Ext(82), Ext(146), Ext(162)},
      {"Delete", "Delete", "Delete", Ext(83), Ext(83), Ext(147), Ext(163)},
      // The keypad without Num Lock (its key then names the arrow); Alt
      // with its digits gives nothing.
      {"keypad 7", "Numpad7", "Home", Ext(71), {'7'}, Ext(119), {}},
      {"keypad 8", "Numpad8", "ArrowUp", Ext(72), {'8'}, Ext(141), {}},
      {"keypad 9", "Numpad9", "PageUp", Ext(73), {'9'}, Ext(132), {}},
      {"keypad 4", "Numpad4", "ArrowLeft", Ext(75), {'4'}, Ext(115), {}},
      {"keypad 5", "Numpad5", "Clear", {}, {'5'}, Ext(143), {}},
      {"keypad 6", "Numpad6", "ArrowRight", Ext(77), {'6'}, Ext(116), {}},
      {"keypad 1", "Numpad1", "End", Ext(79), {'1'}, Ext(117), {}},
      {"keypad 2", "Numpad2", "ArrowDown", Ext(80), {'2'}, Ext(145), {}},
      {"keypad 3", "Numpad3", "PageDown", Ext(81), {'3'}, Ext(118), {}},
      {"keypad 0", "Numpad0", "Insert", Ext(82), {'0'}, Ext(146), {}},
      {"keypad .", "NumpadDecimal", "Delete", Ext(83), {'.'}, Ext(147), {}},
      {"keypad /", "NumpadDivide", "/", {'/'}, {'/'}, Ext(149), Ext(164)},
      {"keypad *", "NumpadMultiply", "*", {'*'}, {'*'}, Ext(150), Ext(55)},
      {"keypad -", "NumpadSubtract", "-", {'-'}, {'-'}, Ext(142), Ext(74)},
      {"keypad +", "NumpadAdd", "+", {'+'}, {'+'}, Ext(144), Ext(78)},
  };
  struct Modifier {
    const char* name;
    uint8_t modifiers;
    // A pointer to the member holding the expected bytes, so that several combinations can share
    // one column.
    Bytes Columns::*column;
  };
  // The combinations at the end show which modifier wins. Ctrl+Alt+Tab must give 165, the Alt
  // column, and not Ctrl's 148; Ctrl+Shift+Tab must give 148 and not Shift's 15.
  const Modifier modifiers[] = {
      {"plain", 0, &Columns::plain},
      {"Shift", WebShift, &Columns::shift},
      {"Ctrl", WebCtrl, &Columns::ctrl},
      {"Alt", WebAlt, &Columns::alt},
      {"AltGr", WebAltGraph, &Columns::alt},
      // Alt counts before Ctrl and Ctrl before Shift.
      {"Ctrl+Alt", WebCtrl | WebAlt, &Columns::alt},
      {"Shift+Alt", WebShift | WebAlt, &Columns::alt},
      {"Ctrl+Shift", WebCtrl | WebShift, &Columns::ctrl},
  };
  // The lambda ties the shared column check to this translation. Its modifiers parameter hides the
  // array of that name, so inside it the word means one set of bits.
  support::ExpectEveryColumn(keys, modifiers, [](const Columns& key, uint8_t modifiers) {
    return Press(key.code, key.key, modifiers);
  });
}

struct PressCase {
  const char* what;
  const char* code;
  // The text the page reports with the modifiers already applied, unlike in Columns: Shift+1
  // arrives as "!" with the code Digit1.
  const char* key;
  uint8_t modifiers;
  // As the game reads them: one value for a character, 0 and a scan code for an extended key,
  // empty for nothing.
  Bytes bytes;
};

// Code and text must be weighed against each other. Letters go by the text: KeyQ typing "a" gives
// 1 with Ctrl, as a is the first letter. The keypad goes by the code: NumpadDecimal gives '.' even
// when the text is a comma. Alt+Shift+1 brings "!", yet must give the 1 key's Alt code, 120.
TEST(WebKeyTable, TypingKeysWithTheirModifiers) {
  // Text arrives as UTF-8 and leaves as one code page 437 byte: the two bytes c3 a9, e acute,
  // become 130. Num Lock swaps the keypad's plain and Shift meanings, so 8 gives '8' and Shift+8
  // gives scan code 72, but it leaves Ctrl alone: Ctrl+4 is 115 either way. With AltGr the text
  // decides: "x" on KeyX is Alt's 45, while "@" on KeyQ is typed as it is.
  const PressCase cases[] = {
      {"a letter types itself", "KeyA", "a", 0, {'a'}},
      {"Shift: a capital", "KeyA", "A", WebShift, {'A'}},
      {"Caps Lock: a capital too", "KeyQ", "Q", 0, {'Q'}},
      {"Shift+1 types !", "Digit1", "!", WebShift, {'!'}},
      {"Ctrl+a", "KeyA", "a", WebCtrl, {1}},
      {"Ctrl+z", "KeyZ", "z", WebCtrl, {26}},
      {"Ctrl+Shift+m", "KeyM", "M", WebCtrl | WebShift, {13}},
      {"Alt+x", "KeyX", "x", WebAlt, Ext(45)},
      {"Alt+p", "KeyP", "p", WebAlt, Ext(25)},
      {"Alt+Shift+a", "KeyA", "A", WebAlt | WebShift, Ext(30)},
      {"Alt+Shift+1", "Digit1", "!", WebAlt | WebShift, Ext(120)},
      {"Alt+9", "Digit9", "9", WebAlt, Ext(128)},
      {"Alt+0", "Digit0", "0", WebAlt, Ext(129)},
      {"Alt+-", "Minus", "-", WebAlt, Ext(130)},
      {"Alt+=", "Equal", "=", WebAlt, Ext(131)},
      {"Alt+[", "BracketLeft", "[", WebAlt, Ext(26)},
      {"Alt+;", "Semicolon", ";", WebAlt, Ext(39)},
      {"Alt+/", "Slash", "/", WebAlt, Ext(53)},
      {"Ctrl+2", "Digit2", "2", WebCtrl, Ext(3)},
      {"Ctrl+6", "Digit6", "6", WebCtrl, {30}},
      {"Ctrl+-", "Minus", "-", WebCtrl, {31}},
      {"Ctrl+[ is Esc's code", "BracketLeft", "[", WebCtrl, {27}},
      {"Ctrl+]", "BracketRight", "]", WebCtrl, {29}},
      {"Ctrl+\\", "Backslash", "\\", WebCtrl, {28}},
      {"F4, whose Alt is the page's own", "F4", "F4", 0, Ext(62)},
      {"Shift+F4", "F4", "F4", WebShift, Ext(87)},
      {"Ctrl+F4", "F4", "F4", WebCtrl, Ext(97)},
      {"Enter", "Enter", "Enter", 0, {13}},
      {"Shift+Enter", "Enter", "Enter", WebShift, {13}},
      {"Ctrl+Enter", "Enter", "Enter", WebCtrl, {10}},
      {"keypad Enter", "NumpadEnter", "Enter", 0, {13}},
      {"Ctrl+keypad Enter", "NumpadEnter", "Enter", WebCtrl, {10}},
      {"space", "Space", " ", 0, {32}},
      {"Ctrl+space", "Space", " ", WebCtrl, {32}},
      {"Alt+space", "Space", " ", WebAlt, {32}},
      {"Ctrl+Break", "Pause", "Cancel", WebCtrl, {0, 0}},
      // Num Lock: the keypad's digits, and Shift gives its other meaning.
      {"Num Lock keypad 8", "Numpad8", "8", WebNumLock, {'8'}},
      {"Num Lock Shift+keypad 8", "Numpad8", "ArrowUp", WebNumLock | WebShift, Ext(72)},
      {"Num Lock keypad 5", "Numpad5", "5", WebNumLock, {'5'}},
      {"Num Lock Ctrl+keypad 4", "Numpad4", "4", WebNumLock | WebCtrl, Ext(115)},
      {"Num Lock keypad . typing a comma", "NumpadDecimal", ",", WebNumLock, {'.'}},
      {"Num Lock keypad +", "NumpadAdd", "+", WebNumLock, {'+'}},
      // AltGr: Alt where the key types its own character, the layout's
      // character otherwise.
      {"AltGr+x", "KeyX", "x", WebAltGraph, Ext(45)},
      {"AltGr+5", "Digit5", "5", WebAltGraph, Ext(124)},
      {"AltGr+q types @", "KeyQ", "@", WebAltGraph, {'@'}},
      {"AltGr+2 types the square", "Digit2", "\xc2\xb2", WebAltGraph, {253}},
      {"AltGr on a layout's own key", "Minus", "\\", WebAltGraph, {'\\'}},
      {"AltGr as Ctrl+Alt", "KeyQ", "@", WebCtrl | WebAlt | WebAltGraph, {'@'}},
      {"AltGr+e types e acute", "KeyE", "\xc3\xa9", WebAltGraph, {130}},
      // The layout's letters: the key the layout calls a, wherever it lies.
      {"Ctrl+a where q lies (AZERTY)", "KeyQ", "a", WebCtrl, {1}},
      {"Alt+z where y lies (QWERTZ)", "KeyY", "z", WebAlt, Ext(44)},
      // What the PC does not return.
      {"Ctrl+1", "Digit1", "1", WebCtrl, {}},
      {"Ctrl+;", "Semicolon", ";", WebCtrl, {}},
      {"Ctrl+=", "Equal", "=", WebCtrl, {}},
      {"Alt+keypad 7", "Numpad7", "Home", WebAlt, {}},
      {"Num Lock Alt+keypad 7", "Numpad7", "7", WebNumLock | WebAlt, {}},
      {"F13", "F13", "F13", 0, {}},
      {"Pause", "Pause", "Pause", 0, {}},
      {"the menu key", "ContextMenu", "ContextMenu", 0, {}},
      {"Shift alone", "ShiftLeft", "Shift", WebShift, {}},
      {"Alt alone", "AltLeft", "Alt", WebAlt, {}},
      {"a dead key", "BracketLeft", "Dead", 0, {}},
      {"an unlisted key with Ctrl", "Minus", "\xc3\x9f", WebCtrl, {}},
      {"an unlisted key with Alt", "Minus", "\xc3\x9f", WebAlt, {}},
      // A layout's own key types its character: a German keyboard's sharp
      // s; with Shift its "?".
      {"an unlisted key", "Minus", "\xc3\x9f", 0, {225}},
      {"Shift on an unlisted key", "Minus", "?", WebShift, {'?'}},
      {"an e acute typed through a dead key", "KeyE", "\xc3\xa9", 0, {130}},
      // Characters outside code page 437 are dropped whole.
      {"euro", "KeyE", "\xe2\x82\xac", WebAltGraph, {}},
      {"an emoji", "KeyA", "\xf0\x9f\x98\x80", 0, {}},
      {"left arrow, Esc's code in the page", "KeyY", "\xe2\x86\x90", WebAltGraph, {}},
  };
  // Whole lists are compared, so a stray 0 or a missing scan code fails as surely as a wrong one.
  // A failing case does not stop those after it.
  for (const PressCase& c : cases) EXPECT_EQ(Press(c.code, c.key, c.modifiers), c.bytes) << c.what;
}

// Alt+Enter and Alt+F4 are the page's own: full screen, and the end of the
// game as closing the desktop's window is. Without Alt they are keys.
TEST(WebKeyTable, ThePagesOwnKeys) {
  struct Case {
    const char* what;
    const char* code;
    const char* key;
    uint8_t modifiers;
    // Only the kind is compared here; the bytes of Enter, F4 and Ctrl+F4 are checked in
    // TypingKeysWithTheirModifiers.
    WebKey::Kind kind;
  };
  // AltGr counts as Alt for Enter, and Ctrl held as well changes nothing. Ctrl without Alt does
  // not make F4 the page's: Ctrl+F4 stays a key for the game.
  const Case cases[] = {
      {"Alt+Enter", "Enter", "Enter", WebAlt, WebKey::FullScreen},
      {"AltGr+Enter", "Enter", "Enter", WebAltGraph, WebKey::FullScreen},
      {"Alt+keypad Enter", "NumpadEnter", "Enter", WebAlt, WebKey::FullScreen},
      {"Ctrl+Alt+Enter", "Enter", "Enter", WebCtrl | WebAlt, WebKey::FullScreen},
      {"Alt+F4", "F4", "F4", WebAlt, WebKey::Quit},
      {"Enter", "Enter", "Enter", 0, WebKey::Key},
      {"F4", "F4", "F4", 0, WebKey::Key},
      {"Ctrl+F4", "F4", "F4", WebCtrl, WebKey::Key},
  };
  for (const Case& c : cases) EXPECT_EQ(TranslateWebKey(c.code, c.key, c.modifiers).kind, c.kind) << c.what;
}

}  // namespace
