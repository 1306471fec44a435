/*
 * Sets a speed, applies a pass and reads the speed back, for starts on both sides of 291.
 */
#include "shell/pass_speed.h"

#include <gtest/gtest.h>

#include "engine/game_speed.h"

namespace {

TEST(RaiseSpeedForPass, AddsTenTimesThePassBelow291AndNeverPasses300) {
  const struct {
    int16_t speed;
    uint8_t pass;
    int16_t after;
  } cases[] = {{170, 0, 170}, {170, 1, 180}, {180, 2, 200}, {200, 3, 230}, {290, 1, 300},
               {285, 2, 300}, {291, 1, 291}, {295, 5, 295}, {300, 9, 300}, {0, 25, 250}};
  for (const auto& c : cases) {
    SetGameSpeed(c.speed);
    RaiseSpeedForPass(c.pass);
    EXPECT_EQ(CurrentGameSpeed(), c.after) << c.speed << " pass " << int(c.pass);
    // Speed 300 gives the shortest delay, 301 - 300 = 1, not zero.
    EXPECT_GE(StepDelay, 1);
  }
}

}  // namespace
