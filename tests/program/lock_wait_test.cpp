// The game waiting for the writers' lock that another program holds, as
// its name entry is written: a signal then ends it at once, as on any
// other screen, and the table stays as it was, rather than the game going
// on deaf until its patience is out.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "faults.h"
#include "support/lock_holder.h"

namespace {

using faults::FaultTest;

// Counts the times the folder itself is opened, as each try at its lock
// opens it; false when fewer than count come within the time.
bool FolderOpened(int watch, int count, double seconds) {
  int seen = 0;
  return faults::AwaitEvent(watch, seconds, [&](const inotify_event& event) {
    seen += (event.mask & IN_OPEN) != 0 && event.len == 0;
    return seen >= count;
  });
}

class LockWait : public FaultTest {};

TEST_F(LockWait, ASignalEndsTheGameWhileItWaits) {
  const std::string window = StartGame({faults::EveryoneEnters, ""});
  ASSERT_FALSE(window.empty());
  game_.Key(window, std::vector<std::string>{"F1", "Escape"});
  ASSERT_TRUE(WaitForNameEntry(window));
  support::HeldLock held(dir_.Path());
  ASSERT_TRUE(held.Take()) << "the lock held here, as another program would";
  const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(inotify_add_watch(watch, dir_.Path().c_str(), IN_OPEN), 0);
  game_.Key(window, "Return");
  EXPECT_TRUE(FolderOpened(watch, 50, 10)) << "the game never tried again and again";
  game_.Signal(SIGTERM);
  EXPECT_EQ(game_.Wait(5), 128 + SIGTERM);
  close(watch);
  EXPECT_EQ(dir_.Read("TOP 10.DAT"), faults::EveryoneEnters) << "ended before it wrote";
  EXPECT_EQ(faults::DataNames(dir_), faults::Names({"LEVELS.DAT", "SPEED.DAT", "SPRITES.DAT", "TOP 10.DAT"}));
  EXPECT_EQ((game_.Output() + game_.Errors()).find("without the lock"), std::string::npos) << game_.Output();
  EXPECT_TRUE(faults::ColoursRestored(game_.Output())) << game_.Output();
}

}  // namespace
