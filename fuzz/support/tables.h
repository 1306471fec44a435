#pragma once
// The two tables the fuzz targets, the soak, the fault tests and the key
// flood start the game with.
#include <string>

#include "scores/default_table.h"

namespace fuzzing {

// TOP 10.DAT as the game and the reset tool write it.
inline std::string DefaultTable() {
  std::string table;
  for (const char* line : DefaultHiScores) table += std::string(line) + "\r\n";
  return table;
}

// A table that every score, 0 included, enters at place 1: giving up a game
// at once leads to the name entry.
inline std::string EveryoneEnters() {
  return "LOW     -0000001\r\nLOW     -0000002\r\nLOW     -0000003\r\nLOW     -0000004\r\nLOW     -0000005\r\n"
         "LOW     -0000006\r\nLOW     -0000007\r\nLOW     -0000008\r\nLOW     -0000009\r\nLOW     -0000010\r\n";
}

}  // namespace fuzzing
