/*
 * Builds and edits fixed-size texts in place. Each change to the length rewrites the terminating
 * 0, and lengths are clipped before they are stored in the one-byte count.
 */
#include "base/short_string.h"

#include <cstring>

ShortString::ShortString(const char* text) {
  // A null pointer gives the empty text.
  while (text != nullptr && text[length] != '\0' && length < 255) {
    chars[length] = text[length];
    ++length;
  }
  chars[length] = '\0';
}

ShortString::ShortString(const char* text, int count) {
  if (count > 255) count = 255;
  for (int i = 0; i < count; ++i) chars[i] = text[i];
  length = static_cast<uint8_t>(count < 0 ? 0 : count);
  chars[length] = '\0';
}

void ShortString::Append(char c) {
  if (length == 255) return;
  chars[length++] = c;
  chars[length] = '\0';
}

void ShortString::Append(const ShortString& text) {
  for (int i = 0; i < text.length; ++i) Append(text.chars[i]);
}

void ShortString::Truncate(int newLength) {
  if (newLength < 0) newLength = 0;
  if (newLength >= length) return;
  length = static_cast<uint8_t>(newLength);
  chars[length] = '\0';
}

// A start past the end gives an empty text: start 5 in a text of 3 becomes 3, leaving a count of
// 0. A negative count is turned to 0 by the constructor.
ShortString ShortString::Sub(int start, int count) const {
  if (start < 0) start = 0;
  if (start > length) start = length;
  if (count > length - start) count = length - start;
  return ShortString(chars + start, count);
}

bool operator==(const ShortString& a, const ShortString& b) {
  return a.length == b.length && std::memcmp(a.chars, b.chars, a.length) == 0;
}

ShortString operator+(ShortString a, const ShortString& b) {
  a.Append(b);
  return a;
}

ShortString DecimalText(int32_t value) {
  char digits[12];
  int count = 0;
  // Widened to 64 bits because the lowest int32_t has no positive counterpart in 32.
  int64_t rest = value;
  bool negative = rest < 0;
  if (negative) rest = -rest;
  // Digits come out last first and are appended in reverse; the body runs once even for 0.
  do {
    digits[count++] = static_cast<char>('0' + rest % 10);
    rest /= 10;
  } while (rest != 0);
  ShortString text;
  if (negative) text.Append('-');
  while (count > 0) text.Append(digits[--count]);
  return text;
}

ShortString ZeroPadded(ShortString text, int width) {
  while (text.Length() < width) text = ShortString("0") + text;
  return text;
}
