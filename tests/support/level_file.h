#pragma once
// Builds LEVELS.DAT contents for the targets: the built file with one map
// laid over the first cells of all fourteen levels, in place.
#include <algorithm>
#include <string>

#include "gfx/grid_files.h"
#include "levels/level_store.h"

namespace support {

inline void LayMapEverywhere(std::string& levels, const std::string& map) {
  // A row of a level's grid stands in one run of the file.
  for (int level = 1; level <= LevelCount; ++level)
    for (int row = 0; row < BoardRows; ++row) {
      const size_t from = static_cast<size_t>(row * BoardColumns);
      const size_t at = static_cast<size_t>(LevelFileColumn(level, 0) + GridStride * LevelFileRow(level, row));
      if (from >= map.size() || at >= levels.size()) break;
      const size_t count = std::min({map.size() - from, static_cast<size_t>(BoardColumns), levels.size() - at});
      levels.replace(at, count, map, from, count);
    }
}

}  // namespace support
