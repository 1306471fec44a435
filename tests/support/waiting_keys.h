#pragma once
// Every byte the front's key reads give for the keys waiting now, as the
// game would read them: a character, or 0 and a scan code.
#include <cstddef>
#include <vector>

#include "platform/keyboard.h"

namespace support {

// At most `most` bytes, so a buffer that never empties still ends the read.
inline std::vector<int> ReadWaitingKeys(size_t most = 64) {
  std::vector<int> bytes;
  while (bytes.size() < most && KeyPressed()) bytes.push_back(ReadKey());
  return bytes;
}

}  // namespace support
