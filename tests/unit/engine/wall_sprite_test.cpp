/*
 * Checks that PickWallSprite() repeats its tile while the clock stands still and, over many
 * readings, gives exactly the tiles in the list.
 */
#include "engine/wall_sprite.h"

#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>

#include "scripted.h"
#include "support/game_data.h"

namespace {

TEST(PickWallSprite, SameTileWithinOneClockReadingAndEveryTileInTime) {
  scripted::Reset();
  const std::set<std::string> tiles(std::begin(support::WallTiles), std::end(support::WallTiles));
  std::set<std::string> seen;
  for (int tick = 0; tick < 600; ++tick) {
    // 600 readings 55 ms apart cover 33 seconds of scripted time.
    scripted::SetTimeOfDayBaseMs(8LL * 3600 * 1000 + tick * 55);
    const ShortString first = PickWallSprite();
    EXPECT_EQ(PickWallSprite(), first) << "re-seeded from the same clock reading";
    EXPECT_TRUE(tiles.count(first.CStr())) << first.CStr();
    seen.insert(first.CStr());
  }
  // Equality also fails if a single tile never came up.
  EXPECT_EQ(seen, tiles);
}

}  // namespace
