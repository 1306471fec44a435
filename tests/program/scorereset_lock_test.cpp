// scorereset while another program holds the table's lock and never lets
// go: after its patience it says so on stderr and resets the table all the
// same, with its usual message and exit code; a signal during the wait
// ends it at once, the table untouched.
#include <gtest/gtest.h>
#include <signal.h>

#include <string>
#include <vector>

#include "harness.h"
#include "startup_report.h"
#include "support/game_data.h"
#include "support/lock_holder.h"

namespace {

// A table that is not the default one, its lock held by another program
// that never lets go, and scorereset started on it.
class ScoreResetLocked : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.Write("TOP 10.DAT", support::EveryoneEnters());
    ASSERT_TRUE(held.Take());
    ASSERT_TRUE(tool.Start({SCORERESET_BINARY, dir.Path(), "", false, {}, {}}));
  }

  harness::Folder dir;
  support::HeldLock held{dir.Path()};
  harness::Process tool;
};

TEST_F(ScoreResetLocked, GoesOnAfterSayingSoWhenTheLockIsHeldForTooLong) {
  EXPECT_EQ(tool.Wait(), 0);
  EXPECT_EQ(tool.Output(), report::Done);
  EXPECT_EQ(tool.Errors(),
            "scorereset: TOP 10.DAT is locked by another program for over 3 s; writing it without the lock\n");
  EXPECT_EQ(dir.Read("TOP 10.DAT"), report::DefaultTable);
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"TOP 10.DAT"});
}

TEST_F(ScoreResetLocked, ASignalEndsItWhileItWaitsForTheLock) {
  // Waiting for the lock is all it does before it writes: once it runs,
  // it is waiting or about to.
  ASSERT_TRUE(tool.Running());
  tool.Signal(SIGTERM);
  EXPECT_EQ(tool.Wait(), 128 + SIGTERM);
  EXPECT_EQ(tool.Output(), "");
  EXPECT_EQ(dir.Read("TOP 10.DAT"), support::EveryoneEnters()) << "ended before it wrote";
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"TOP 10.DAT"});
}

}  // namespace
