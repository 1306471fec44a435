// A --check killed with SIGKILL leaves its private folder in the temporary
// folder; the next replay takes it away, and leaves alone the folder of a
// replay still running (one held as a live replay holds it) and another
// user's. The next replay's own folder does not hold up its table's
// writes (the writers lock the folder of the file they write).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "harness.h"
#include "support/other_user.h"

namespace {

const std::string LongerRecording = std::string(SOURCE_DIR) + "/tests/recordings/solo_bot_level_three.rec";

std::vector<std::string> ReplayFoldersIn(const harness::Folder& temporary) {
  std::vector<std::string> found;
  for (const std::string& name : temporary.Names())
    if (name.rfind("glimbos-replay-", 0) == 0) found.push_back(name);
  return found;
}

TEST(ReplayFolders, AKilledChecksFolderGoesAtTheNextRun) {
  harness::Folder dir, temporary;
  harness::CopyGameData(dir);
  const std::vector<std::string> environment = {"TMPDIR=" + temporary.Path()};
  std::vector<std::string> kept = {"glimbos-replay-Live01"};
  ASSERT_EQ(mkdir(temporary.File(kept[0]).c_str(), 0700), 0);
  const int live = open(temporary.File(kept[0] + "/.held").c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_EQ(flock(live, LOCK_EX | LOCK_NB), 0);
  if (support::CanActAsOthers()) {
    kept.push_back("glimbos-replay-Other1");
    ASSERT_EQ(mkdir(temporary.File(kept[1]).c_str(), 0700), 0);
    temporary.Write(kept[1] + "/TOP 10.DAT", "theirs");
    ASSERT_TRUE(support::GiveTo(temporary.File(kept[1] + "/TOP 10.DAT"), support::Stranger));
    ASSERT_TRUE(support::GiveTo(temporary.File(kept[1]), support::Stranger));
  }
  std::sort(kept.begin(), kept.end());

  // Killed once its folder is there: the check is short, so it may take
  // a few tries to catch it running.
  size_t left = 0;
  for (int attempt = 0; attempt < 50 && left == 0; ++attempt) {
    harness::Process check;
    ASSERT_TRUE(check.Start({GLIMBOS_BINARY, dir.Path(), "", false, environment, {"--check", LongerRecording}}));
    const double until = harness::Now() + 5;
    while (ReplayFoldersIn(temporary).size() == kept.size() && check.Running() && harness::Now() < until) usleep(100);
    kill(check.Pid(), SIGKILL);
    check.Wait();
    // Caught between making its folder and holding it, a check leaves a
    // folder a running one could still be: that is swept only once it is
    // a minute old. Such a try does not count.
    for (const std::string& name : ReplayFoldersIn(temporary)) {
      if (std::find(kept.begin(), kept.end(), name) != kept.end()) continue;
      if (access(temporary.File(name + "/.held").c_str(), F_OK) == 0) {
        ++left;
      } else {
        std::filesystem::remove_all(temporary.File(name));
      }
    }
  }
  ASSERT_EQ(left, 1u) << "no check was caught with its folder made";

  harness::Process next;
  ASSERT_TRUE(next.Start({GLIMBOS_BINARY, dir.Path(), "", false, environment, {"--check", LongerRecording}}));
  EXPECT_EQ(next.Wait(), 0) << next.Errors();
  EXPECT_EQ(next.Errors(), "");
  EXPECT_EQ(ReplayFoldersIn(temporary), kept);
  if (kept.size() == 2) {
    EXPECT_EQ(temporary.Read(kept[1] + "/TOP 10.DAT"), "theirs");
  }
  close(live);
}

}  // namespace
