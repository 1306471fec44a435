#pragma once
// The PC's keyboard read, key by key: what each key of the enhanced
// keyboard gives with Shift, Ctrl and Alt. Every keyboard back-end finds
// the key its device reported and takes the column of the modifiers held:
// Alt counts before Ctrl and Ctrl before Shift, as on the PC, and on the
// keypad Num Lock swaps plain and Shift.
#include <cstddef>
#include <cstdint>

#include "platform/key_buffer.h"

// What a key gives with one set of modifiers: nothing, the text it types
// in the player's layout, or a key (a character, or 0 and the scan code
// of an extended key).
struct PcCode {
  enum Kind : uint8_t { Nothing, Text, Key };
  Kind kind;
  BiosKey key;
};

enum class PcKey : uint8_t {
  Escape, Backspace, Tab, Enter, Space, Pause,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  // The navigation block between the letters and the keypad.
  Home, Up, PageUp, Left, Right, End, Down, PageDown, Insert, Delete,
  Pad7, Pad8, Pad9, Pad4, Pad5, Pad6, Pad1, Pad2, Pad3, Pad0,
  PadPeriod, PadDivide, PadMultiply, PadMinus, PadPlus, PadEnter,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
  Minus, Equals, LeftBracket, RightBracket, Backslash, Semicolon, Quote, Backquote, Comma, Period, Slash,
  Other,  // any other key: it types its text, and nothing with Ctrl or Alt
};

// True when a table (rows with a `key`) has a row for every key in the
// order of PcKey, so that a key's row is found by its number.
template <typename Row, size_t N>
constexpr bool InPcKeyOrder(const Row (&rows)[N]) {
  int i = 0;
  for (const Row& row : rows)
    if (static_cast<int>(row.key) != i++) return false;
  return i == static_cast<int>(PcKey::Other) + 1;
}

struct PcKeyColumns {
  PcCode plain, shift, ctrl, alt;
};
const PcKeyColumns& ColumnsOf(PcKey key);
bool OnKeypad(PcKey key);

// The typing key (a letter, a digit, space or punctuation of the US
// layout) that types this character without Shift, or Other.
PcKey KeyTyping(uint32_t character);
// The character that key types without Shift on the US layout; 0 for
// the keys that type none.
char CharacterOf(PcKey key);
// And the one it types with Shift there.
char ShiftedCharacterOf(PcKey key);
