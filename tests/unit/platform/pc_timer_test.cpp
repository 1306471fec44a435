#include "platform/pc_timer.h"

#include <gtest/gtest.h>

namespace {

// The PC timer divides its 1193182 Hz clock by a whole divisor of at most
// 65535: the tone is the clock over the divisor the asked frequency
// rounds down to, and no tone goes lower than 1193182 / 65535.
TEST(PcTimerTest, TheToneIsTheClockOverAWholeDivisor) {
  const struct {
    uint16_t asked;
    int divisor;
    double hz;  // to four places, as the beeps' benchmark prints them
  } cases[] = {
      {50, 23863, 50.0013},    {100, 11931, 100.0069}, {200, 5965, 200.0305},   {350, 3409, 350.0094},
      {450, 2651, 450.0875},   {440, 2711, 440.1262},  {19, 62799, 19.0000},    {18, 65535, 18.2068},
      {1, 65535, 18.2068},     {65535, 18, 66287.8889},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.asked);
    EXPECT_DOUBLE_EQ(PcTimerTone(c.asked), 1193182.0 / c.divisor);
    EXPECT_NEAR(PcTimerTone(c.asked), c.hz, 0.00005);
  }
}

}  // namespace
