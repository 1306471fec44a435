#pragma once
// Builds LEVELS.DAT contents for the targets: the built file with one map
// laid over the first cells of all fourteen levels.
#include <string>

#include "gfx/grid_files.h"
#include "levels/level_store.h"

namespace fuzzing {

inline std::string WithMapEverywhere(std::string levels, const std::string& map) {
  for (int level = 1; level <= LevelCount; ++level)
    for (size_t cell = 0; cell < map.size() && cell < static_cast<size_t>(BoardCells); ++cell) {
      const int c = static_cast<int>(cell) % BoardColumns, r = static_cast<int>(cell) / BoardColumns;
      const size_t at = static_cast<size_t>(LevelFileColumn(level, c) + GridStride * LevelFileRow(level, r));
      if (at < levels.size()) levels[at] = map[cell];
    }
  return levels;
}

}  // namespace fuzzing
