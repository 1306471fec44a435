#pragma once
// A name or a value from outside (a path, an option's word, a device's
// name) as it may be shown on a terminal: every control byte, and every
// byte that is not part of a well-formed UTF-8 character, written as
// \xHH, so no such text can move the cursor, change colours or retitle
// the terminal. Printable text, UTF-8 included, stays as it is.
#include <cstddef>

struct ShownText {
  // Far more than one line of a message needs; a longer text ends in "...".
  static constexpr size_t Size = 1024;
  char text[Size];
};

ShownText Shown(const char* raw);
// The first length bytes of raw, which may hold a zero byte.
ShownText Shown(const char* raw, size_t length);
