#pragma once
// Reads the sprite art: legend.txt (the shared colours) and every other
// *.txt file of the sprites folder, each a list of "sprite NAME" blocks of
// pixel rows. Checks every name against the sheet table, every size, and
// that no sprite is missing or given twice.
#include <cstdint>
#include <string>
#include <vector>

#include "diagnostics.h"

struct SpriteArt {
  bool defined = false;
  Place place;                  // the sprite's "sprite NAME" line
  std::vector<uint8_t> pixels;  // width x height colours, row by row
};

// One entry per SheetSprites entry, in table order. Faults are reported;
// the result is complete only when nothing was reported.
std::vector<SpriteArt> ReadSpriteSources(const std::string& folder);
