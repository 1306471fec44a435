/*
 * Checks that StepDelay is 301 minus the speed and that CurrentGameSpeed recovers the speed, even
 * from a negative delay.
 */
#include "engine/game_speed.h"

#include <gtest/gtest.h>

namespace {

TEST(GameSpeed, StepDelayIs301MinusSpeedAndBack) {
  const struct {
    int16_t speed, delay;
  } cases[] = {{0, 301}, {170, 131}, {300, 1}, {301, 0}, {305, -4}};
  for (const auto& c : cases) {
    SetGameSpeed(c.speed);
    EXPECT_EQ(StepDelay, c.delay) << c.speed;
    EXPECT_EQ(CurrentGameSpeed(), c.speed);
  }
}

}  // namespace
