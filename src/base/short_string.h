#pragma once
// A byte-counted text of at most 255 single-byte characters, the game's
// only string type. It never allocates; anything past 255 characters is
// dropped.
#include <cstdint>

struct ShortString {
  uint8_t length = 0;
  char chars[256] = {};  // chars[length] stays 0, so CStr() is always usable

  ShortString() = default;
  ShortString(const char* text);  // NOLINT: texts are written as literals everywhere
  ShortString(const char* text, int count);

  int Length() const { return length; }
  bool Empty() const { return length == 0; }
  char operator[](int index) const { return chars[index]; }  // 0-based
  const char* CStr() const { return chars; }

  void Append(char c);                 // ignored when full
  void Append(const ShortString& text);
  void Truncate(int newLength);        // no effect when newLength >= length
  ShortString Sub(int start, int count) const;  // 0-based, clipped to the text
};

bool operator==(const ShortString& a, const ShortString& b);  // exact, with case
inline bool operator!=(const ShortString& a, const ShortString& b) { return !(a == b); }
ShortString operator+(ShortString a, const ShortString& b);

// Decimal text of a whole number, no padding ("-12", "0", "170").
ShortString DecimalText(int32_t value);
// The text padded at the front with '0' until it holds width characters.
ShortString ZeroPadded(ShortString text, int width);
