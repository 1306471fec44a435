// The real game killed with SIGKILL at random moments of a table rewrite,
// 50 times for each way of choosing the moment: the table is always the
// old one or the new one, whole, and nothing is left beside it once the
// game has started again. The moments come from inotify on the game's
// folder (the rewrite's temporary being created, the table being renamed,
// each with a random delay after it) or are random times after the keys.
// Each way is a test of its own, so they run side by side; within one, four
// games run at once, each on a display of its own. The drawing path plays
// no part in a rewrite: each runs once.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "faults.h"

namespace {

using faults::FaultTest;

constexpr int Kills = 50;  // for each trigger

// The name starts with the prefix and ends with the suffix.
bool Matches(const std::string& name, const std::string& prefix, const std::string& suffix) {
  return name.size() >= prefix.size() + suffix.size() && name.compare(0, prefix.size(), prefix) == 0 &&
         name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The folder's events, read as they come.
class Watch {
 public:
  explicit Watch(const std::string& folder) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (fd_ >= 0) inotify_add_watch(fd_, folder.c_str(), IN_CREATE | IN_MOVED_TO);
  }
  ~Watch() {
    if (fd_ >= 0) close(fd_);
  }
  Watch(const Watch&) = delete;
  Watch& operator=(const Watch&) = delete;

  // Waits for an event with one of the masks on a name that starts with
  // the prefix and ends with the suffix; false after the time.
  bool WaitFor(uint32_t mask, const std::string& prefix, const std::string& suffix, double seconds) {
    return faults::AwaitEvent(fd_, seconds, [&](const inotify_event& event) {
      const std::string eventName = event.len > 0 ? event.name : "";
      return (event.mask & mask) != 0 && Matches(eventName, prefix, suffix);
    });
  }

 private:
  int fd_;
};

// Spins for a few microseconds: a sleep would be far too coarse.
void SpinMicroseconds(int microseconds) {
  const double until = harness::Now() + microseconds * 1e-6;
  while (harness::Now() < until) {
  }
}

struct Trigger {
  const char* name;
  const char* what;
  uint32_t mask;  // 0: none, a random time instead
  const char* prefix;
  const char* suffix;
};

// The temporary is created, then written and synced, then renamed over the
// table, all within a moment after the name is taken.
const Trigger Triggers[] = {
    {"TemporaryCreated", "the temporary created", IN_CREATE, ".TOP 10.DAT.", ".new"},
    {"TableRenamed", "the table renamed", IN_MOVED_TO, "TOP 10.DAT", ""},
    {"ATimeAfterTheKeys", "a time after the keys", 0, "", ""},
    {"AnotherTimeAfterTheKeys", "another time after the keys", 0, "", ""},
};

void PrintTo(const Trigger& trigger, std::ostream* out) { *out << trigger.name; }

class KillDuringRewrite : public FaultTest, public ::testing::WithParamInterface<Trigger> {};

struct Tally {
  std::atomic<int> oldTables{0}, newTables{0}, leftovers{0};
};

// The games run on a few displays at once, each display one at a time.
constexpr int Displays = 4;

TEST_P(KillDuringRewrite, NeverLeavesAPartTableOrATemporary) {
  const Trigger& trigger = GetParam();
  int seed = 20261222;
  while (Triggers[seed - 20261222].name != trigger.name) ++seed;  // one seed for each trigger
  Tally tally;
  auto killSome = [&](int first, const std::string& display) {
    std::mt19937 random(static_cast<std::mt19937::result_type>(seed * Displays + first));
    for (int kill = first; kill < Kills && !HasFailure(); kill += Displays) {
      SCOPED_TRACE("kill " + std::to_string(kill) + ", " + trigger.what);
      harness::Folder dir;
      harness::Process game;
      // The keys wait in the keyboard buffer, so no need to see the title.
      faults::GameSetup setup{faults::EveryoneEnters, ""};
      setup.screenshots = false;
      setup.terminal = false;
      const std::string window = StartGame(setup, dir, game, display);
      ASSERT_FALSE(window.empty());
      Watch watch(dir.Path());
      // Give up at once, which enters the table, and take the empty name:
      // the rewrite follows the half-second fanfare.
      game.Key(window, std::vector<std::string>{"F1", "Escape", "Return"});
      if (trigger.mask != 0) {
        ASSERT_TRUE(watch.WaitFor(trigger.mask, trigger.prefix, trigger.suffix, 10)) << "the rewrite never came";
        SpinMicroseconds(static_cast<int>(random() % 400));
      } else {
        harness::Sleep(0.2 + (random() % 600) / 1000.0);
      }
      game.Signal(SIGKILL);
      EXPECT_EQ(game.Wait(5), 128 + SIGKILL);
      const std::string table = dir.Read("TOP 10.DAT");
      if (table == faults::EveryoneEnters) {
        ++tally.oldTables;
      } else if (table == faults::AfterEmptyEntry) {
        ++tally.newTables;
      } else {
        ADD_FAILURE() << "the table is neither the old nor the new one:\n" << table;
      }
      // Killed between creating the temporary and renaming it, the game
      // leaves the temporary, gone once the game looks at the table again
      // at its next start.
      const std::vector<std::string> clean = faults::Names({"LEVELS.DAT", "SPEED.DAT", "SPRITES.DAT", "TOP 10.DAT"});
      std::vector<std::string> names = faults::DataNames(dir);
      if (names != clean) {
        ++tally.leftovers;
        ASSERT_EQ(names.size(), clean.size() + 1) << "more than one temporary";
        EXPECT_TRUE(Matches(names.front(), ".TOP 10.DAT.", ".new")) << names.front();
        names.erase(names.begin());
        EXPECT_EQ(names, clean);
        harness::Process again;
        const std::string next = StartGame(setup, dir, again, display);
        again.Key(next, "Escape");
        EXPECT_EQ(again.Wait(), 0);
        EXPECT_EQ(faults::DataNames(dir), clean) << "the next start left the temporary";
        EXPECT_EQ(dir.Read("TOP 10.DAT"), table);
      }
    }
  };
  std::vector<std::unique_ptr<harness::VirtualDisplay>> displays;
  std::vector<std::thread> workers;
  for (int i = 0; i < Displays; ++i) {
    std::string display = Display();
    if (i > 0) {
      displays.push_back(std::make_unique<harness::VirtualDisplay>());
      ASSERT_TRUE(displays.back()->Start());
      display = displays.back()->Name();
    }
    workers.emplace_back(killSome, i, display);
  }
  for (std::thread& worker : workers) worker.join();
  std::printf(
      "%d kills after %s: %d left the old table, %d the new one, none anything else; %d left a temporary, "
      "removed at the next start\n",
      Kills, trigger.what, tally.oldTables.load(), tally.newTables.load(), tally.leftovers.load());
  RecordProperty("old_tables", tally.oldTables.load());
  RecordProperty("new_tables", tally.newTables.load());
  RecordProperty("leftovers", tally.leftovers.load());
}

INSTANTIATE_TEST_SUITE_P(Moments, KillDuringRewrite, ::testing::ValuesIn(Triggers),
                         [](const ::testing::TestParamInfo<Trigger>& info) { return std::string(info.param.name); });

}  // namespace
