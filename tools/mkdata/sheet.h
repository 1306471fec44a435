#pragma once
// SPRITES.DAT: every sprite laid at its sheet position on the byte grid.
#include <cstdint>
#include <vector>

#include "sprite_source.h"

constexpr int SheetFileRows = 105;  // rows 0 to 104, all the game reads
constexpr uint8_t SheetUnused = 0;  // bytes no sprite covers

// The whole file, GridStride x SheetFileRows bytes. Sprites that share
// sheet pixels (the portraits start on the last column of the up-facing
// heads) must agree on them; a disagreement is reported.
std::vector<uint8_t> ComposeSheet(const std::vector<SpriteArt>& art);
