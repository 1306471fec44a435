/*
 * Reads text as a 32-bit number in one pass from left to right, with 0 as the answer for anything
 * malformed.
 */
#include "scores/whole_number.h"

int32_t WholeNumberValue(const ShortString& text) {
  int i = 0;
  while (i < text.Length() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.Length() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  if (i == text.Length()) return 0;  // no digits at all
  // Magnitude limit: 2147483647, or 2147483648 for a negative number.
  const int64_t limit = negative ? INT64_C(2147483648) : INT64_C(2147483647);
  int64_t value = 0;
  for (; i < text.Length(); ++i) {
    if (text[i] < '0' || text[i] > '9') return 0;
    value = value * 10 + (text[i] - '0');
    // Tested after each digit, so the 64-bit value stays far from overflowing however long the
    // text is.
    if (value > limit) return 0;
  }
  return static_cast<int32_t>(negative ? -value : value);
}
