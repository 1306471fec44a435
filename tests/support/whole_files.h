#pragma once
// What the game's own two text files must look like whatever happened:
// the checks the whole-game fuzz target and the soak make after each run.
#include <string>

namespace support {

// Ten lines of sixteen characters, each with CR LF, and nothing else.
inline bool TableIsWhole(const std::string& table) {
  if (table.size() != 180) return false;
  for (size_t line = 0; line < 10; ++line) {
    const char* at = table.data() + 18 * line;
    if (at[16] != '\r' || at[17] != '\n') return false;
    for (int i = 0; i < 16; ++i)
      if (at[i] == '\r' || at[i] == '\x1a') return false;
  }
  return true;
}

// A speed as the game writes it: 0 to 300 in decimal, no sign, no leading
// zero, no line end.
inline bool SpeedAsWritten(const std::string& speed) {
  return !speed.empty() && speed.size() <= 3 && speed.find_first_not_of("0123456789") == std::string::npos &&
         (speed.size() == 1 || speed[0] != '0') && std::stoi(speed) <= 300;
}

}  // namespace support
