// scorereset while another program holds the table's lock and never lets
// go: after its patience it says so on stderr and resets the table all the
// same, with its usual message and exit code; a signal during the wait
// ends it at once, the table untouched.
#include <gtest/gtest.h>
#include <signal.h>

#include <string>
#include <vector>

#include "harness.h"
#include "support/game_data.h"
#include "support/lock_holder.h"

namespace {

using support::HeldLock;

TEST(ScoreReset, GoesOnAfterSayingSoWhenTheLockIsHeldForTooLong) {
  harness::Folder dir;
  dir.Write("TOP 10.DAT", support::EveryoneEnters());
  HeldLock held(dir.Path());
  ASSERT_TRUE(held.Take());
  harness::Process tool;
  ASSERT_TRUE(tool.Start({SCORERESET_BINARY, dir.Path(), "", false, {}, {}}));
  EXPECT_EQ(tool.Wait(), 0);
  EXPECT_EQ(tool.Output(), "HiScores have been reset.\n\n");
  EXPECT_EQ(tool.Errors(),
            "scorereset: TOP 10.DAT is locked by another program for over 3 s; writing it without the lock\n");
  EXPECT_EQ(dir.Read("TOP 10.DAT"), support::DefaultTable());
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"TOP 10.DAT"});
}

TEST(ScoreReset, ASignalEndsItWhileItWaitsForTheLock) {
  harness::Folder dir;
  dir.Write("TOP 10.DAT", support::EveryoneEnters());
  HeldLock held(dir.Path());
  ASSERT_TRUE(held.Take());
  harness::Process tool;
  ASSERT_TRUE(tool.Start({SCORERESET_BINARY, dir.Path(), "", false, {}, {}}));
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
