#include "engine/wall_sprite.h"

#include "engine/random.h"

namespace {

const char* const WallSprites[12] = {"wpi1", "wpi2", "wgr1", "wgr2", "wbl1", "wbl2",
                                     "wgn1", "wgn2", "wre1", "wre2", "wye1", "wye2"};

const char* PickWallName() {
  Randomize();
  return WallSprites[Random(12)];
}

}  // namespace

ShortString PickWallSprite() { return PickWallName(); }

FoundSprite PickWallTile() { return FindSprite(PickWallName()); }
