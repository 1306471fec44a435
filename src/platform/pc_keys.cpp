/*
 * Holds one table with what each PC key gives plain and with Shift, Ctrl and Alt, and answers
 * questions about keys from it. ColumnsOf and CharacterOf go straight to a row by the key's
 * number, so the rows must stand in the order of PcKey, which is checked as the code is compiled.
 * KeyTyping searches the other way, from a character to its key, and ShiftedCharacterOf works out
 * the Shift character from the plain one. Nothing here changes at run time.
 */
#include "platform/pc_keys.h"

namespace {

// The kind has to be read before the key: Ctrl with Pause is a Key whose scan code is 0, which is
// not the same as None.
constexpr PcCode None{PcCode::Nothing, {}};
// Carries no character of its own, because the text depends on the player's layout and not on this
// table.
constexpr PcCode Typed{PcCode::Text, {}};
// Different keys may share a code, so a code does not lead back to one key: Ctrl+M gives 13 as
// Enter does, Ctrl+H gives 8 as Backspace does, and Ctrl+[ gives 27 as Escape does.
constexpr PcCode Ch(uint8_t character) { return {PcCode::Key, CharacterKey(character)}; }
constexpr PcCode Ex(uint8_t scanCode) { return {PcCode::Key, ExtendedKey(scanCode)}; }

// One key's line in the table, its columns in the order plain, Shift, Ctrl, Alt. Tab, for
// instance, gives character 9 plain, and scan codes 15, 148 and 165 with the modifiers. The keypad
// has rows apart from the navigation block even where codes agree: Home and Pad7 both give scan
// code 71 plain, but with Shift Home stays 71 and Pad7 gives '7'.
struct Row {
  PcKey key;
  // It is 0 on the keypad too, though some of its keys give characters, so that KeyTyping('/')
  // finds Slash and not PadDivide.
  char own;  // what it types without Shift on the US layout
  PcKeyColumns columns;
};

// Scan codes above 132 are the enhanced keyboard's (F11, F12, Ctrl+Up,
// Alt+Home, ...).
constexpr Row Rows[] = {
    {PcKey::Escape, 0, {Ch(27), Ch(27), Ch(27), Ex(1)}},
    {PcKey::Backspace, 0, {Ch(8), Ch(8), Ch(127), Ex(14)}},
    {PcKey::Tab, 0, {Ch(9), Ex(15), Ex(148), Ex(165)}},
    {PcKey::Enter, 0, {Ch(13), Ch(13), Ch(10), Ex(28)}},
    {PcKey::Space, ' ', {Typed, Typed, Ch(32), Ch(32)}},
    {PcKey::Pause, 0, {None, None, Ex(0), None}},  // Ctrl+Break

    {PcKey::F1, 0, {Ex(59), Ex(84), Ex(94), Ex(104)}},
    {PcKey::F2, 0, {Ex(60), Ex(85), Ex(95), Ex(105)}},
    {PcKey::F3, 0, {Ex(61), Ex(86), Ex(96), Ex(106)}},
    {PcKey::F4, 0, {Ex(62), Ex(87), Ex(97), Ex(107)}},
    {PcKey::F5, 0, {Ex(63), Ex(88), Ex(98), Ex(108)}},
    {PcKey::F6, 0, {Ex(64), Ex(89), Ex(99), Ex(109)}},
    {PcKey::F7, 0, {Ex(65), Ex(90), Ex(100), Ex(110)}},
    {PcKey::F8, 0, {Ex(66), Ex(91), Ex(101), Ex(111)}},
    {PcKey::F9, 0, {Ex(67), Ex(92), Ex(102), Ex(112)}},
    {PcKey::F10, 0, {Ex(68), Ex(93), Ex(103), Ex(113)}},
    {PcKey::F11, 0, {Ex(133), Ex(135), Ex(137), Ex(139)}},
    {PcKey::F12, 0, {Ex(134), Ex(136), Ex(138), Ex(140)}},

    {PcKey::Home, 0, {Ex(71), Ex(71), Ex(119), Ex(151)}},
    {PcKey::Up, 0, {Ex(72), Ex(72), Ex(141), Ex(152)}},
    {PcKey::PageUp, 0, {Ex(73), Ex(73), Ex(132), Ex(153)}},
    {PcKey::Left, 0, {Ex(75), Ex(75), Ex(115), Ex(155)}},
    {PcKey::Right, 0, {Ex(77), Ex(77), Ex(116), Ex(157)}},
    {PcKey::End, 0, {Ex(79), Ex(79), Ex(117), Ex(159)}},
    {PcKey::Down, 0, {Ex(80), Ex(80), Ex(145), Ex(160)}},
    {PcKey::PageDown, 0, {Ex(81), Ex(81), Ex(118), Ex(161)}},
    {PcKey::Insert, 0, {Ex(82), Ex(82), Ex(146), Ex(162)}},
    {PcKey::Delete, 0, {Ex(83), Ex(83), Ex(147), Ex(163)}},

    // The keypad; Alt with its digits composes a character code on the PC
    // and gives nothing here.
    {PcKey::Pad7, 0, {Ex(71), Ch('7'), Ex(119), None}},
    {PcKey::Pad8, 0, {Ex(72), Ch('8'), Ex(141), None}},
    {PcKey::Pad9, 0, {Ex(73), Ch('9'), Ex(132), None}},
    {PcKey::Pad4, 0, {Ex(75), Ch('4'), Ex(115), None}},
    {PcKey::Pad5, 0, {None, Ch('5'), Ex(143), None}},
    {PcKey::Pad6, 0, {Ex(77), Ch('6'), Ex(116), None}},
    {PcKey::Pad1, 0, {Ex(79), Ch('1'), Ex(117), None}},
    {PcKey::Pad2, 0, {Ex(80), Ch('2'), Ex(145), None}},
    {PcKey::Pad3, 0, {Ex(81), Ch('3'), Ex(118), None}},
    {PcKey::Pad0, 0, {Ex(82), Ch('0'), Ex(146), None}},
    {PcKey::PadPeriod, 0, {Ex(83), Ch('.'), Ex(147), None}},
    {PcKey::PadDivide, 0, {Ch('/'), Ch('/'), Ex(149), Ex(164)}},
    {PcKey::PadMultiply, 0, {Ch('*'), Ch('*'), Ex(150), Ex(55)}},
    {PcKey::PadMinus, 0, {Ch('-'), Ch('-'), Ex(142), Ex(74)}},
    {PcKey::PadPlus, 0, {Ch('+'), Ch('+'), Ex(144), Ex(78)}},
    {PcKey::PadEnter, 0, {Ch(13), Ch(13), Ch(10), Ex(166)}},

    // Letters: Ctrl gives 1 to 26, Alt the letter key's scan code.
    {PcKey::A, 'a', {Typed, Typed, Ch(1), Ex(30)}},
    {PcKey::B, 'b', {Typed, Typed, Ch(2), Ex(48)}},
    {PcKey::C, 'c', {Typed, Typed, Ch(3), Ex(46)}},
    {PcKey::D, 'd', {Typed, Typed, Ch(4), Ex(32)}},
    {PcKey::E, 'e', {Typed, Typed, Ch(5), Ex(18)}},
    {PcKey::F, 'f', {Typed, Typed, Ch(6), Ex(33)}},
    {PcKey::G, 'g', {Typed, Typed, Ch(7), Ex(34)}},
    {PcKey::H, 'h', {Typed, Typed, Ch(8), Ex(35)}},
    {PcKey::I, 'i', {Typed, Typed, Ch(9), Ex(23)}},
    {PcKey::J, 'j', {Typed, Typed, Ch(10), Ex(36)}},
    {PcKey::K, 'k', {Typed, Typed, Ch(11), Ex(37)}},
    {PcKey::L, 'l', {Typed, Typed, Ch(12), Ex(38)}},
    {PcKey::M, 'm', {Typed, Typed, Ch(13), Ex(50)}},
    {PcKey::N, 'n', {Typed, Typed, Ch(14), Ex(49)}},
    {PcKey::O, 'o', {Typed, Typed, Ch(15), Ex(24)}},
    {PcKey::P, 'p', {Typed, Typed, Ch(16), Ex(25)}},
    {PcKey::Q, 'q', {Typed, Typed, Ch(17), Ex(16)}},
    {PcKey::R, 'r', {Typed, Typed, Ch(18), Ex(19)}},
    {PcKey::S, 's', {Typed, Typed, Ch(19), Ex(31)}},
    {PcKey::T, 't', {Typed, Typed, Ch(20), Ex(20)}},
    {PcKey::U, 'u', {Typed, Typed, Ch(21), Ex(22)}},
    {PcKey::V, 'v', {Typed, Typed, Ch(22), Ex(47)}},
    {PcKey::W, 'w', {Typed, Typed, Ch(23), Ex(17)}},
    {PcKey::X, 'x', {Typed, Typed, Ch(24), Ex(45)}},
    {PcKey::Y, 'y', {Typed, Typed, Ch(25), Ex(21)}},
    {PcKey::Z, 'z', {Typed, Typed, Ch(26), Ex(44)}},

    // The digit row and the punctuation keys of the US layout.
    {PcKey::Digit1, '1', {Typed, Typed, None, Ex(120)}},
    {PcKey::Digit2, '2', {Typed, Typed, Ex(3), Ex(121)}},
    {PcKey::Digit3, '3', {Typed, Typed, None, Ex(122)}},
    {PcKey::Digit4, '4', {Typed, Typed, None, Ex(123)}},
    {PcKey::Digit5, '5', {Typed, Typed, None, Ex(124)}},
    {PcKey::Digit6, '6', {Typed, Typed, Ch(30), Ex(125)}},
    {PcKey::Digit7, '7', {Typed, Typed, None, Ex(126)}},
    {PcKey::Digit8, '8', {Typed, Typed, None, Ex(127)}},
    {PcKey::Digit9, '9', {Typed, Typed, None, Ex(128)}},
    {PcKey::Digit0, '0', {Typed, Typed, None, Ex(129)}},
    {PcKey::Minus, '-', {Typed, Typed, Ch(31), Ex(130)}},
    {PcKey::Equals, '=', {Typed, Typed, None, Ex(131)}},
    {PcKey::LeftBracket, '[', {Typed, Typed, Ch(27), Ex(26)}},
    {PcKey::RightBracket, ']', {Typed, Typed, Ch(29), Ex(27)}},
    {PcKey::Backslash, '\\', {Typed, Typed, Ch(28), Ex(43)}},
    {PcKey::Semicolon, ';', {Typed, Typed, None, Ex(39)}},
    {PcKey::Quote, '\'', {Typed, Typed, None, Ex(40)}},
    {PcKey::Backquote, '`', {Typed, Typed, None, Ex(41)}},
    {PcKey::Comma, ',', {Typed, Typed, None, Ex(51)}},
    {PcKey::Period, '.', {Typed, Typed, None, Ex(52)}},
    {PcKey::Slash, '/', {Typed, Typed, None, Ex(53)}},

    {PcKey::Other, 0, {Typed, Typed, None, None}},
};

// The lookups by number rest on this. With the F11 and F12 rows swapped, each key would give the
// other's codes; a swapped, missing or extra row stops the build instead. Other must stay the last
// key, as its number sets the expected count.
static_assert(InPcKeyOrder(Rows), "a row for every key, in the order of PcKey");

}  // namespace

// The key must be one of PcKey's values, as the index is not checked. The reference is into the
// constant table and stays valid throughout.
const PcKeyColumns& ColumnsOf(PcKey key) { return Rows[static_cast<int>(key)].columns; }

// Relies on the keypad's keys standing together in PcKey, from Pad7 to PadEnter; a key put between
// them counts as keypad.
bool OnKeypad(PcKey key) { return key >= PcKey::Pad7 && key <= PcKey::PadEnter; }

PcKey KeyTyping(uint32_t character) {
  // Rows that type nothing are skipped, or character 0 would match Escape, the first row. Capitals
  // and shifted signs find no row: 'a' gives A, but 'A' and '!' give Other.
  for (const Row& row : Rows)
    if (row.own != 0 && static_cast<uint32_t>(row.own) == character) return row.key;
  return PcKey::Other;
}

char CharacterOf(PcKey key) { return Rows[static_cast<int>(key)].own; }

// Letters are moved to capitals by arithmetic, and the rest are looked up in a pair of strings; a
// key without a character of its own gives 0.
char ShiftedCharacterOf(PcKey key) {
  const char own = CharacterOf(key);
  if (own >= 'a' && own <= 'z') return static_cast<char>(own - 'a' + 'A');
  // The two strings match place by place and must keep the same length: ';' is at 16 in Plain and
  // ':' at 16 in Shifted. Space stands for itself at the end.
  constexpr char Plain[] = "`1234567890-=[]\\;',./ ", Shifted[] = "~!@#$%^&*()_+{}|:\"<>? ";
  for (int i = 0; Plain[i] != '\0'; ++i)
    if (Plain[i] == own && own != 0) return Shifted[i];
  return 0;
}
