#include "platform/files/files_line_end.h"

#include <cstring>

const uint8_t* FindLineEnd(const uint8_t* bytes, size_t count) {
  // The library's search is vectorised already; the byte 26 is looked
  // for only before the CR.
  const auto* cr = static_cast<const uint8_t*>(std::memchr(bytes, '\r', count));
  const auto* end = static_cast<const uint8_t*>(std::memchr(bytes, EndOfContent, cr ? cr - bytes : count));
  return end != nullptr ? end : cr;
}
