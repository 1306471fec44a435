/*
 * Picks a wall sprite by random number; WallTiles looks up all the sprites once, so repeated picks
 * need no search by name.
 */
#include "engine/wall_sprite.h"

#include "engine/random.h"

namespace {

const char* const WallSprites[WallTileCount] = {"wpi1", "wpi2", "wgr1", "wgr2", "wbl1", "wbl2",
                                                "wgn1", "wgn2", "wre1", "wre2", "wye1", "wye2"};

uint16_t PickWallNumber() {
  // Re-seeding here makes the pick depend on the clock alone.
  Randomize();
  return Random(WallTileCount);
}

}  // namespace

ShortString PickWallSprite() { return WallSprites[PickWallNumber()]; }

WallTiles::WallTiles() {
  for (int i = 0; i < WallTileCount; ++i) tiles_[i] = FindSprite(WallSprites[i]);
}

FoundSprite WallTiles::Pick() const { return tiles_[PickWallNumber()]; }
