// The real keyboard's translation: SDL key presses with every modifier,
// and typed text, read back through ReadKey as the PC's BIOS gives them
// (a character, or 0 and the scan code). The expected codes are the IBM
// PC keyboard read's tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/code_page.h"
#include "platform/keyboard.h"
#include "platform/sdl/key_input.h"
#include "support/key_columns.h"
#include "support/waiting_keys.h"

namespace {

using Bytes = std::vector<int>;

using support::ReadWaitingKeys;

// One key press as SDL reports it, with the text it makes (nullptr for
// none), then the end of that batch of events.
Bytes Press(SDL_Keycode key, SDL_Scancode place, uint16_t modifiers, const char* text = nullptr) {
  // Empties the buffer, so that the result holds this press's bytes alone.
  ReadWaitingKeys();
  // The key comes before its text, the order in which SDL reports them; the text is then judged by
  // the press it follows.
  KeyDown(key, place, modifiers);
  if (text != nullptr) TextTyped(text);
  // With Right Alt the text decides between Alt and AltGr. The flush says that no more is coming,
  // so Right Alt+x without text can still give its Alt code, 45.
  FlushPendingKey();
  return ReadWaitingKeys();
}

// What two reads give for a key without a character: F1 is 0 and then 59.
Bytes Ext(int scanCode) { return {0, scanCode}; }

// One key and its bytes under each kind of modifier. An empty list means that the press must give
// nothing, as keypad 5 does without Num Lock.
struct Columns {
  const char* name;
  SDL_Keycode key;
  SDL_Scancode place;
  Bytes plain, shift, ctrl, alt;
};

// Keys whose four columns are codes of their own; no text is involved.
TEST(KeyTranslation, EveryColumnOfTheCodedKeys) {
  // Stands for a place that does not matter to the row. The press below also goes by it: a row
  // with this place gets no text.
  const SDL_Scancode any = SDL_SCANCODE_UNKNOWN;
  // F1 to F10 keep fixed distances between their columns: Shift adds 25, Ctrl 35 and Alt 45, so F1
  // has 59, 84, 94 and 104. F11 and F12 do not follow this: their columns lie 2 apart, from 133
  // and 134.
  const Columns keys[] = {
      {"F1", SDLK_F1, any, Ext(59), Ext(84), Ext(94), Ext(104)},
      {"F2", SDLK_F2, any, Ext(60), Ext(85), Ext(95), Ext(105)},
      {"F3", SDLK_F3, any, Ext(61), Ext(86), Ext(96), Ext(106)},
      {"F4", SDLK_F4, any, Ext(62), Ext(87), Ext(97), Ext(107)},
      {"F5", SDLK_F5, any, Ext(63), Ext(88), Ext(98), Ext(108)},
      {"F6", SDLK_F6, any, Ext(64), Ext(89), Ext(99), Ext(109)},
      {"F7", SDLK_F7, any, Ext(65), Ext(90), Ext(100), Ext(110)},
      {"F8", SDLK_F8, any, Ext(66), Ext(91), Ext(101), Ext(111)},
      {"F9", SDLK_F9, any, Ext(67), Ext(92), Ext(102), Ext(112)},
      {"F10", SDLK_F10, any, Ext(68), Ext(93), Ext(103), Ext(113)},
      {"F11", SDLK_F11, any, Ext(133), Ext(135), Ext(137), Ext(139)},
      {"F12", SDLK_F12, any, Ext(134), Ext(136), Ext(138), Ext(140)},
      {"Esc", SDLK_ESCAPE, any, {27}, {27}, {27}, Ext(1)},
      {"Backspace", SDLK_BACKSPACE, any, {8}, {8}, {127}, Ext(14)},
      {"Tab", SDLK_TAB, any, {9}, Ext(15), Ext(148), Ext(165)},
      {"Home", SDLK_HOME, any, Ext(71), Ext(71), Ext(119), Ext(151)},
      {"Up", SDLK_UP, any, Ext(72), Ext(72), Ext(141), Ext(152)},
      {"PgUp", SDLK_PAGEUP, any, Ext(73), Ext(73), Ext(132), Ext(153)},
      {"Left", SDLK_LEFT, any, Ext(75), Ext(75), Ext(115), Ext(155)},
      {"Right", SDLK_RIGHT, any, Ext(77), Ext(77), Ext(116), Ext(157)},
      {"End", SDLK_END, any, Ext(79), Ext(79), Ext(117), Ext(159)},
      {"Down", SDLK_DOWN, any, Ext(80), Ext(80), Ext(145), Ext(160)},
      {"PgDn", SDLK_PAGEDOWN, any, Ext(81), Ext(81), Ext(118), Ext(161)},
      {"Insert", SDLK_INSERT, any, Ext(82), Ext(82), Ext(146), Ext(162)},
      {"Delete", SDLK_DELETE, any, Ext(83), Ext(83), Ext(147), Ext(163)},
      // The keypad without Num Lock; Alt with its digits gives nothing.
      {"keypad 7", SDLK_KP_7, SDL_SCANCODE_KP_7, Ext(71), {'7'}, Ext(119), {}},
      {"keypad 8", SDLK_KP_8, SDL_SCANCODE_KP_8, Ext(72), {'8'}, Ext(141), {}},
      {"keypad 9", SDLK_KP_9, SDL_SCANCODE_KP_9, Ext(73), {'9'}, Ext(132), {}},
      {"keypad 4", SDLK_KP_4, SDL_SCANCODE_KP_4, Ext(75), {'4'}, Ext(115), {}},
      {"keypad 5", SDLK_KP_5, SDL_SCANCODE_KP_5, {}, {'5'}, Ext(143), {}},
      {"keypad 6", SDLK_KP_6, SDL_SCANCODE_KP_6, Ext(77), {'6'}, Ext(116), {}},
      {"keypad 1", SDLK_KP_1, SDL_SCANCODE_KP_1, Ext(79), {'1'}, Ext(117), {}},
      {"keypad 2", SDLK_KP_2, SDL_SCANCODE_KP_2, Ext(80), {'2'}, Ext(145), {}},
      {"keypad 3", SDLK_KP_3, SDL_SCANCODE_KP_3, Ext(81), {'3'}, Ext(118), {}},
      {"keypad 0", SDLK_KP_0, SDL_SCANCODE_KP_0, Ext(82), {'0'}, Ext(146), {}},
      {"keypad .", SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, Ext(83), {'.'}, Ext(147), {}},
      {"keypad /", SDLK_KP_DIVIDE, SDL_SCANCODE_KP_DIVIDE, {'/'}, {'/'}, Ext(149), Ext(164)},
      {"keypad *", SDLK_KP_MULTIPLY, SDL_SCANCODE_KP_MULTIPLY, {'*'}, {'*'}, Ext(150), Ext(55)},
      {"keypad -", SDLK_KP_MINUS, SDL_SCANCODE_KP_MINUS, {'-'}, {'-'}, Ext(142), Ext(74)},
      {"keypad +", SDLK_KP_PLUS, SDL_SCANCODE_KP_PLUS, {'+'}, {'+'}, Ext(144), Ext(78)},
  };
  // Ties a set of modifier bits to the column it must select, so that several sets can share one
  // column of the table.
  struct Modifier {
    const char* name;
    uint16_t modifiers;
    // A pointer to a member: it names a field of Columns without a key, and is applied to each row
    // in turn.
    Bytes Columns::*column;
  };
  // The left and right keys must give the same codes. The pairs at the end check which modifier
  // wins: F1 with Ctrl+Alt must give 104, not Ctrl's 94. Num Lock is in none of the sets, as the
  // keypad rows need.
  const Modifier modifiers[] = {
      {"plain", KMOD_NONE, &Columns::plain},
      {"Shift", KMOD_LSHIFT, &Columns::shift},
      {"right Shift", KMOD_RSHIFT, &Columns::shift},
      {"Ctrl", KMOD_LCTRL, &Columns::ctrl},
      {"right Ctrl", KMOD_RCTRL, &Columns::ctrl},
      {"Alt", KMOD_LALT, &Columns::alt},
      // Alt counts before Ctrl and Ctrl before Shift.
      {"Ctrl+Alt", KMOD_LCTRL | KMOD_LALT, &Columns::alt},
      {"Shift+Alt", KMOD_LSHIFT | KMOD_LALT, &Columns::alt},
      {"Ctrl+Shift", KMOD_LCTRL | KMOD_LSHIFT, &Columns::ctrl},
  };
  // The lambda just makes the press; the helper has both tables for the expected bytes. Inside the
  // lambda, modifiers is the bits of one set and hides the table of that name.
  support::ExpectEveryColumn(keys, modifiers, [](const Columns& key, uint16_t modifiers) {
    // The text SDL may make of a keypad key is never read.
    const char* text = key.place != SDL_SCANCODE_UNKNOWN ? "7" : nullptr;
    // The keypad rows get the text "7" whatever their key, so a leak would show: keypad 8 with
    // Shift must still give '8'.
    return Press(key.key, key.place, modifiers, text);
  });
}

// A press whose text is part of the case, unlike a row of Columns, since here the text often
// decides the result.
struct PressCase {
  const char* what;
  SDL_Keycode key;
  SDL_Scancode place;
  uint16_t modifiers;
  const char* text;  // what SDL types for the press, nullptr for nothing
  // An empty list is a press the game never sees. It differs from Ctrl+Break's {0, 0}, which is a
  // key that is read, with 0 for its scan code.
  Bytes bytes;
};

// Ctrl with a letter gives the letter's number in the alphabet: a is 1, m is 13, z is 26. Alt with
// a letter gives its scan code after a 0, and Alt with the digits 1 to 9 gives 119 plus the digit,
// so 5 is 124; 0 comes after 9, as 129.
TEST(KeyTranslation, TypingKeysWithTheirModifiers) {
  // The rows with this place must be recognised by the key code alone.
  const SDL_Scancode any = SDL_SCANCODE_UNKNOWN;
  // SDL's code for a key that types a character is the character's Unicode number, so 0xDF is a
  // key for the sharp s. Text is not always believed: the keypad's point gives '.' even where the
  // layout types a comma, and Ctrl+= gives nothing although text comes with it.
  const PressCase cases[] = {
      {"a letter types itself", SDLK_a, SDL_SCANCODE_A, KMOD_NONE, "a", {'a'}},
      {"Shift: its text, a capital", SDLK_a, SDL_SCANCODE_A, KMOD_LSHIFT, "A", {'A'}},
      {"Caps Lock: its text too", SDLK_q, SDL_SCANCODE_Q, KMOD_CAPS, "Q", {'Q'}},
      {"Ctrl+a", SDLK_a, SDL_SCANCODE_A, KMOD_LCTRL, nullptr, {1}},
      {"Ctrl+z", SDLK_z, SDL_SCANCODE_Z, KMOD_RCTRL, nullptr, {26}},
      {"Ctrl+Shift+m", SDLK_m, SDL_SCANCODE_M, KMOD_LCTRL | KMOD_LSHIFT, nullptr, {13}},
      {"Alt+x, its text dropped", SDLK_x, SDL_SCANCODE_X, KMOD_LALT, "x", Ext(45)},
      {"Alt+p", SDLK_p, SDL_SCANCODE_P, KMOD_LALT, "p", Ext(25)},
      {"Alt+q", SDLK_q, SDL_SCANCODE_Q, KMOD_LALT, "q", Ext(16)},
      {"Alt+Shift+a", SDLK_a, SDL_SCANCODE_A, KMOD_LALT | KMOD_LSHIFT, "A", Ext(30)},
      {"Alt+1", SDLK_1, SDL_SCANCODE_1, KMOD_LALT, "1", Ext(120)},
      {"Alt+9", SDLK_9, SDL_SCANCODE_9, KMOD_LALT, "9", Ext(128)},
      {"Alt+0", SDLK_0, SDL_SCANCODE_0, KMOD_LALT, "0", Ext(129)},
      {"Alt+-", SDLK_MINUS, SDL_SCANCODE_MINUS, KMOD_LALT, "-", Ext(130)},
      {"Alt+=", SDLK_EQUALS, SDL_SCANCODE_EQUALS, KMOD_LALT, "=", Ext(131)},
      {"Alt+[", SDLK_LEFTBRACKET, any, KMOD_LALT, "[", Ext(26)},
      {"Alt+;", SDLK_SEMICOLON, any, KMOD_LALT, ";", Ext(39)},
      {"Alt+/", SDLK_SLASH, any, KMOD_LALT, "/", Ext(53)},
      {"Ctrl+2", SDLK_2, SDL_SCANCODE_2, KMOD_LCTRL, nullptr, Ext(3)},
      {"Ctrl+6", SDLK_6, SDL_SCANCODE_6, KMOD_LCTRL, nullptr, {30}},
      {"Ctrl+-", SDLK_MINUS, SDL_SCANCODE_MINUS, KMOD_LCTRL, nullptr, {31}},
      {"Ctrl+[ is Esc's code", SDLK_LEFTBRACKET, any, KMOD_LCTRL, nullptr, {27}},
      {"Ctrl+]", SDLK_RIGHTBRACKET, any, KMOD_LCTRL, nullptr, {29}},
      {"Ctrl+\\", SDLK_BACKSLASH, any, KMOD_LCTRL, nullptr, {28}},
      {"Enter", SDLK_RETURN, any, KMOD_NONE, nullptr, {13}},
      {"Shift+Enter", SDLK_RETURN, any, KMOD_LSHIFT, nullptr, {13}},
      {"Ctrl+Enter", SDLK_RETURN, any, KMOD_LCTRL, nullptr, {10}},
      {"keypad Enter", SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, KMOD_NONE, nullptr, {13}},
      {"Ctrl+keypad Enter", SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, KMOD_LCTRL, nullptr, {10}},
      {"space", SDLK_SPACE, SDL_SCANCODE_SPACE, KMOD_NONE, " ", {32}},
      {"Ctrl+space", SDLK_SPACE, SDL_SCANCODE_SPACE, KMOD_LCTRL, nullptr, {32}},
      {"Alt+space", SDLK_SPACE, SDL_SCANCODE_SPACE, KMOD_LALT, " ", {32}},
      {"Ctrl+Break", SDLK_PAUSE, SDL_SCANCODE_PAUSE, KMOD_LCTRL, nullptr, {0, 0}},
      // Num Lock: the keypad's digits, and Shift gives its other meaning.
      {"Num Lock keypad 8", SDLK_KP_8, SDL_SCANCODE_KP_8, KMOD_NUM, "8", {'8'}},
      {"Num Lock Shift+keypad 8", SDLK_KP_8, SDL_SCANCODE_KP_8, KMOD_NUM | KMOD_LSHIFT, nullptr, Ext(72)},
      {"Num Lock keypad 5", SDLK_KP_5, SDL_SCANCODE_KP_5, KMOD_NUM, "5", {'5'}},
      {"Num Lock Ctrl+keypad 4", SDLK_KP_4, SDL_SCANCODE_KP_4, KMOD_NUM | KMOD_LCTRL, nullptr, Ext(115)},
      {"Num Lock keypad .", SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, KMOD_NUM, ",", {'.'}},
      {"Num Lock keypad +", SDLK_KP_PLUS, SDL_SCANCODE_KP_PLUS, KMOD_NUM, "+", {'+'}},
      // Right Alt: Alt when its text is the key's own, AltGr otherwise.
      {"Right Alt+x", SDLK_x, SDL_SCANCODE_X, KMOD_RALT, "x", Ext(45)},
      {"Right Alt+x, no text", SDLK_x, SDL_SCANCODE_X, KMOD_RALT, nullptr, Ext(45)},
      {"Right Alt+5", SDLK_5, SDL_SCANCODE_5, KMOD_RALT, "5", Ext(124)},
      {"AltGr+q types @", SDLK_q, SDL_SCANCODE_Q, KMOD_RALT, "@", {'@'}},
      {"AltGr+2 types the square", SDLK_2, SDL_SCANCODE_2, KMOD_RALT, "\xc2\xb2", {253}},
      {"AltGr on an unlisted key", 0xDF, SDL_SCANCODE_MINUS, KMOD_RALT, "\\", {'\\'}},
      {"AltGr as Ctrl+Right Alt", SDLK_q, SDL_SCANCODE_Q, KMOD_LCTRL | KMOD_RALT, "@", {'@'}},
      {"AltGr reported as Mode", SDLK_e, SDL_SCANCODE_E, KMOD_MODE, "\xc3\xa9", {130}},
      // What the PC does not return.
      {"Ctrl+1", SDLK_1, SDL_SCANCODE_1, KMOD_LCTRL, nullptr, {}},
      {"Ctrl+;", SDLK_SEMICOLON, any, KMOD_LCTRL, nullptr, {}},
      {"Ctrl+= with text", SDLK_EQUALS, any, KMOD_LCTRL, "=", {}},
      {"Alt+keypad 7", SDLK_KP_7, SDL_SCANCODE_KP_7, KMOD_LALT, nullptr, {}},
      {"Num Lock Alt+keypad 7", SDLK_KP_7, SDL_SCANCODE_KP_7, KMOD_NUM | KMOD_LALT, "7", {}},
      {"F13", SDLK_F13, SDL_SCANCODE_F13, KMOD_NONE, nullptr, {}},
      {"Pause", SDLK_PAUSE, SDL_SCANCODE_PAUSE, KMOD_NONE, nullptr, {}},
      {"the menu key", SDLK_APPLICATION, SDL_SCANCODE_APPLICATION, KMOD_NONE, nullptr, {}},
      {"Shift alone", SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, KMOD_LSHIFT, nullptr, {}},
      {"Alt alone", SDLK_LALT, SDL_SCANCODE_LALT, KMOD_LALT, nullptr, {}},
      {"an unlisted key with Ctrl", 0xDF, SDL_SCANCODE_MINUS, KMOD_LCTRL, "\xc3\x9f", {}},
      {"an unlisted key with Alt", 0xDF, SDL_SCANCODE_MINUS, KMOD_LALT, "\xc3\x9f", {}},
      // An unlisted key types its text: a German keyboard's sharp s.
      {"an unlisted key", 0xDF, SDL_SCANCODE_MINUS, KMOD_NONE, "\xc3\x9f", {225}},
  };
  // Press empties the buffer before each row, so a row that fails does not disturb the next, and
  // the loop goes on to the end.
  for (const PressCase& c : cases) EXPECT_EQ(Press(c.key, c.place, c.modifiers, c.text), c.bytes) << c.what;
}

// Several events in one batch, without a flush between them: dropping a text must end with the
// press it belongs to.
TEST(KeyTranslation, ACodedKeyDropsOnlyItsOwnText) {
  // Press is not used here because it would flush after each key, so the buffer is emptied by
  // hand.
  ReadWaitingKeys();
  // Alt+x has a code of its own, 0 and 45, so the "x" that follows must not be read as a letter as
  // well.
  KeyDown(SDLK_x, SDL_SCANCODE_X, KMOD_LALT);
  TextTyped("x");
  // A new press ends the dropping: "y" is this key's text and must arrive.
  KeyDown(SDLK_y, SDL_SCANCODE_Y, KMOD_NONE);
  TextTyped("y");
  // Text with no key press of its own (an input method's) counts.
  TextTyped("z");
  // One flush for the whole batch, after which the bytes must stand in the order of the events.
  FlushPendingKey();
  // The parentheses round the list are needed: without them the macro would take the commas within
  // the braces for its own.
  EXPECT_EQ(ReadWaitingKeys(), (Bytes{0, 45, 'y', 'z'}));
}

// Text given without a key press, and the bytes it must leave in the buffer; none where nothing
// may be typed.
struct TextCase {
  const char* what;
  const char* utf8;
  Bytes bytes;
};

// Typed characters arrive as their code page 437 bytes.
TEST(KeyTranslation, TypedTextAsCodePage437) {
  // The bytes C3 A9 hold 3 and 0x29, which make 3 * 64 + 41 = 0xE9, the e acute, byte 130 in the
  // page. E0 83 A9 works out to the same 0xE9 in a longer form than needed and must give nothing.
  // One text is written in two pieces because a \x escape takes in each hex digit after it: the b
  // would become part of the number.
  const TextCase cases[] = {
      {"the printable ASCII characters", " ~a{", {32, 126, 97, 123}},
      {"e acute", "\xc3\xa9", {130}},
      {"u umlaut", "\xc3\xbc", {129}},
      {"sharp s", "\xc3\x9f", {225}},
      {"pound", "\xc2\xa3", {156}},
      {"C cedilla, the first of the upper half", "\xc3\x87", {128}},
      {"A ring", "\xc3\x85", {143}},
      {"n tilde", "\xc3\xb1", {164}},
      {"inverted question mark", "\xc2\xbf", {168}},
      {"peseta", "\xe2\x82\xa7", {158}},
      {"light shade", "\xe2\x96\x91", {176}},
      {"alpha", "\xce\xb1", {224}},
      {"micro", "\xc2\xb5", {230}},
      {"black square", "\xe2\x96\xa0", {254}},
      {"no-break space, the last", "\xc2\xa0", {255}},
      {"a word", "Zo\xc3\xab M\xc3\xbc\xc3\x9f", {'Z', 'o', 137, ' ', 'M', 129, 225}},
      // Characters the page lacks are dropped whole.
      {"euro", "\xe2\x82\xac", {}},
      {"a macron between letters",
       "a\xc4\x81"
       "b",
       {'a', 'b'}},
      {"an emoji", "\xf0\x9f\x98\x80", {}},
      // The page's pictures for control codes are not typed as those codes.
      {"left arrow, Esc's code in the page", "\xe2\x86\x90", {}},
      {"smiling face", "\xe2\x98\xba", {}},
      {"house, byte 127", "\xe2\x8c\x82", {}},
      {"control characters", "\t\x1b\x7f", {}},
      // Malformed text gives nothing but leaves the next character whole.
      {"a lone lead byte", "\xc3z", {'z'}},
      {"a lone continuation byte", "\xa9z", {'z'}},
      {"an overlong e acute", "\xe0\x83\xa9", {}},
      {"an overlong slash", "\xc0\xaf", {}},
      {"a cut-off three-byte sequence", "\xe2\x82", {}},
  };
  for (const TextCase& c : cases) {
    // Bytes left by a failed case must not count against this one.
    ReadWaitingKeys();
    // No key press and no flush: text that comes by itself must be in the buffer as soon as the
    // call returns.
    TextTyped(c.utf8);
    EXPECT_EQ(ReadWaitingKeys(), c.bytes) << c.what;
  }
}

// UTF-8 both ways, one to four bytes, as the Unicode standard's tables
// give them: typed text comes in so, and key names and the page's text go
// out so.
TEST(Utf8, CodePointsAndTheirBytes) {
  // The numbers lie at or near the ends of the lengths: 0x7F is the last with one byte, 0x7FF the
  // last with two, and 0x10FFFF the last that Unicode has, with four.
  const struct {
    uint32_t codePoint;
    const char* bytes;
  } cases[] = {
      {'A', "A"},
      {0x7F, "\x7f"},
      {0xE9, "\xc3\xa9"},
      {0x7FF, "\xdf\xbf"},
      {0x2591, "\xe2\x96\x91"},
      {0xFFFD, "\xef\xbf\xbd"},
      {0x1F600, "\xf0\x9f\x98\x80"},
      {0x10FFFF, "\xf4\x8f\xbf\xbf"},
  };
  // Each pair is tried in both directions, so two mistakes that cancel each other out would still
  // show against the fixed bytes.
  for (const auto& c : cases) {
    // Room for four bytes and an ending zero. It is zeroed afresh for each case, so no byte of a
    // longer one before it is left behind.
    char out[5] = {};
    // The result is the number of bytes written. 0x2591 splits into 2, 0x16 and 0x11, which become
    // E2 96 91, so 3 is expected.
    EXPECT_EQ(PutUtf8(c.codePoint, out), static_cast<int>(std::string(c.bytes).size())) << c.bytes;
    EXPECT_EQ(std::string(out), c.bytes);
    // NextCodePoint moves the pointer it is given, so it gets a copy and the case keeps its own
    // for the messages.
    const char* at = c.bytes;
    EXPECT_EQ(NextCodePoint(at), c.codePoint) << c.bytes;
    // The pointer must stop on the ending zero: short of it, bytes of the character would be read
    // again as the next one; beyond it, the reader would run past the text.
    EXPECT_EQ(*at, '\0') << c.bytes;
  }
}

}  // namespace
