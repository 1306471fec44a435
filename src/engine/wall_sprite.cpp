#include "engine/wall_sprite.h"

#include "engine/random.h"

namespace {

const char* const WallSprites[12] = {"wpi1", "wpi2", "wgr1", "wgr2", "wbl1", "wbl2",
                                     "wgn1", "wgn2", "wre1", "wre2", "wye1", "wye2"};

uint16_t PickWallNumber() {
  Randomize();
  return Random(12);
}

}  // namespace

ShortString PickWallSprite() { return WallSprites[PickWallNumber()]; }

WallTiles::WallTiles() {
  for (int i = 0; i < 12; ++i) tiles_[i] = FindSprite(WallSprites[i]);
}

FoundSprite WallTiles::Pick() const { return tiles_[PickWallNumber()]; }
