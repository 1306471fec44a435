#include "platform/pc_clock.h"

#include <gtest/gtest.h>

namespace {

bool SameReading(const TimeOfDay& a, const TimeOfDay& b) {
  return a.hours == b.hours && a.minutes == b.minutes && a.seconds == b.seconds && a.hundredths == b.hundredths;
}

// The clock shows 1193182 / 65536 ticks a second, so a reading lasts
// 54.9 ms: its next change comes at the start of the next tick, and at
// midnight at the latest.
TEST(PcClockTest, NextChangeIsTheFirstMillisecondWithAnotherReading) {
  const struct {
    int64_t ms, next;
  } cases[] = {
      {0, 55},        {54, 55},       {55, 110},           {109, 110},
      {110, 165},     {3600000, 3600031}, {86399990, 86400000},  // the next tick would fall after midnight
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ms);
    EXPECT_EQ(NextPcClockChange(c.ms), c.next);
    if (c.next < 86400000) {
      EXPECT_TRUE(SameReading(PcClockReading(c.next - 1), PcClockReading(c.ms)));
      EXPECT_FALSE(SameReading(PcClockReading(c.next), PcClockReading(c.ms)));
    }
  }
}

}  // namespace
