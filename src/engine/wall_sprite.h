#pragma once
// The pick of a wall tile, for a level's walls and the table screen's letters.
#include "base/short_string.h"
#include "gfx/sprites.h"

constexpr int WallTileCount = 12;

// One of the wall tiles, drawn from a generator re-seeded from the
// clock: calls within one clock tick give the same tile.
ShortString PickWallSprite();
// The tiles looked up once, for painting many picks; Pick makes the
// same pick as PickWallSprite.
class WallTiles {
 public:
  WallTiles();
  FoundSprite Pick() const;

 private:
  FoundSprite tiles_[WallTileCount];
};
