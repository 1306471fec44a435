#pragma once
// The pick of a wall tile, for a level's walls and the table screen's letters.
#include "base/short_string.h"
#include "gfx/sprites.h"

// One of the twelve wall tiles, drawn from a generator re-seeded from the
// clock: calls within one clock tick give the same tile.
ShortString PickWallSprite();
// The same pick as the sprite itself, for painting many tiles.
FoundSprite PickWallTile();
