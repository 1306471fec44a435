#pragma once
// Reads levels.txt: fourteen blocks, each a "level N [title]" line and 25
// rows of 33 cells ('#' wall, '.' floor, '1' and '2' the start cells of
// worm one and worm two), and checks each map is playable.
#include <cstdint>
#include <string>
#include <vector>

#include "diagnostics.h"
#include "levels/level_store.h"

struct LevelSource {
  bool defined = false;
  Place place;  // the "level N" line; row r of the map is on line place.line + 1 + r
  std::string title;
  uint8_t cells[BoardCells] = {};  // the cell codes of LEVELS.DAT
};

// LevelCount entries, level k at index k - 1. Faults of form are reported.
std::vector<LevelSource> ReadLevelSources(const std::string& path);

// Reports every rule the map breaks: one start cell per worm, the whole
// outer ring a wall, three free cells behind each start and five ahead,
// the two worms apart, no dead end, every free cell reachable from both
// starts.
void CheckLevel(int level, const LevelSource& source);

constexpr int LevelFileRows = 51;  // two bands of 25 rows and the spare row between

// The whole LEVELS.DAT, GridStride x LevelFileRows bytes.
std::vector<uint8_t> ComposeLevelsFile(const std::vector<LevelSource>& levels);
