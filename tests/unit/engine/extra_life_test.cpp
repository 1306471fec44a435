/*
 * Checks that ResetExtraLifeSteps sets both players' steps back to 1 from other values.
 */
#include "engine/extra_life.h"

#include <gtest/gtest.h>

namespace {

TEST(ExtraLifeSteps, ResetToTheFirstStepForBothPlayers) {
  ExtraLifeStep[1] = 4;
  ExtraLifeStep[2] = 9;
  ResetExtraLifeSteps();
  EXPECT_EQ(ExtraLifeStep[1], 1);
  EXPECT_EQ(ExtraLifeStep[2], 1);
}

}  // namespace
