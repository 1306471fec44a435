/*
 * Checks that draws stay below their bound, come out evenly spread, and repeat exactly when
 * Randomize() seeds again at the same scripted clock reading.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/random.h"
#include "scripted.h"

namespace {

TEST(Random, StaysBelowItsBound) {
  scripted::Reset();
  Randomize();
  const uint16_t bounds[] = {1, 2, 10, 12, 23, 31, 1000, 65535};
  for (uint16_t bound : bounds)
    for (int i = 0; i < 2000; ++i) ASSERT_LT(Random(bound), bound) << bound;
  // No value lies below 0, so a zero bound is expected to give 0.
  EXPECT_EQ(Random(0), 0);
}

// Every outcome comes up about equally often, including for bounds that
// do not divide the generator's range.
TEST(Random, IsUniform) {
  scripted::Reset();
  Randomize();
  const uint16_t bounds[] = {10, 12, 23, 31, 40000};
  for (uint16_t bound : bounds) {
    const int buckets = bound > 100 ? 4 : bound;
    const int draws = 3000 * buckets;
    std::vector<int> counts(buckets);
    // Large bounds are folded into 4 equal ranges: a draw of 25000 below 40000 lands in 25000 * 4
    // / 40000 = 2. For small bounds each value has its own bucket.
    for (int i = 0; i < draws; ++i) counts[Random(bound) * buckets / bound]++;
    for (int b = 0; b < buckets; ++b) {
      // 3000 draws are expected per bucket; a tenth either way is allowed.
      EXPECT_GT(counts[b], 2700) << "bound " << bound << " bucket " << b;
      EXPECT_LT(counts[b], 3300) << "bound " << bound << " bucket " << b;
    }
  }
}

std::vector<uint16_t> DrawsAfterSeeding() {
  Randomize();
  std::vector<uint16_t> draws;
  for (int i = 0; i < 16; ++i) draws.push_back(Random(1000));
  return draws;
}

TEST(Randomize, SameClockReadingSameSequenceNextReadingAnother) {
  scripted::Reset();
  scripted::SetTimeOfDayBaseMs(10LL * 3600 * 1000);
  const std::vector<uint16_t> first = DrawsAfterSeeding();
  EXPECT_EQ(DrawsAfterSeeding(), first);
  scripted::SetTimeOfDayBaseMs(10LL * 3600 * 1000 + 60);  // the clock's next tick
  EXPECT_NE(DrawsAfterSeeding(), first);
}

}  // namespace
