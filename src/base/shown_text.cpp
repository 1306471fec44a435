#include "base/shown_text.h"

#include <cstdio>
#include <cstring>

namespace {

// The length of the well-formed UTF-8 character that starts the bytes, or
// 0. Overlong forms, surrogates and the C1 controls (U+0080 to U+009F,
// which terminals obey as controls) are not shown as they are.
size_t CharacterLength(const unsigned char* bytes, size_t left) {
  const unsigned char first = bytes[0];
  size_t length = first >= 0xF0 && first <= 0xF4 ? 4 : first >= 0xE0 ? 3 : first >= 0xC2 && first < 0xE0 ? 2 : 0;
  if (length == 0 || length > left) return 0;
  unsigned long code = first & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    if ((bytes[i] & 0xC0) != 0x80) return 0;
    code = code << 6 | (bytes[i] & 0x3F);
  }
  const unsigned long least[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF) || code <= 0x9F) return 0;
  return length;
}

}  // namespace

ShownText Shown(const char* raw) { return Shown(raw, raw != nullptr ? std::strlen(raw) : 0); }

ShownText Shown(const char* raw, size_t length) {
  ShownText shown;
  constexpr size_t Room = ShownText::Size - 4;  // "..." and the zero byte
  size_t used = 0;
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(raw);
  for (size_t at = 0; at < length;) {
    size_t size = bytes[at] >= 0x20 && bytes[at] < 0x7F ? 1 : CharacterLength(bytes + at, length - at);
    size_t needed = size != 0 ? size : 4;
    if (used + needed > Room) {
      std::memcpy(shown.text + used, "...", 3);
      used += 3;
      break;
    }
    if (size != 0) {
      std::memcpy(shown.text + used, bytes + at, size);
      at += size;
    } else {
      std::snprintf(shown.text + used, 5, "\\x%02X", bytes[at]);
      at += 1;
    }
    used += needed;
  }
  shown.text[used] = '\0';
  return shown;
}
