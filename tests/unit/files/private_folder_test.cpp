// The private folders in the temporary folder: a new one is this user's
// alone and held while it stands; the leftovers of killed programs go at
// the next one's making, and only they: a folder still held, another
// user's, a link or a file of the same name, and other names stay.
#include "platform/files/files_private_folder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/file_kinds.h"
#include "support/folder.h"
#include "support/other_user.h"

namespace {

// TMPDIR set to a folder of the test's own while it lives.
class TemporaryFolder : public support::Folder {
 public:
  TemporaryFolder() {
    if (const char* was = std::getenv("TMPDIR")) before_ = was;
    setenv("TMPDIR", Path().c_str(), 1);
  }
  ~TemporaryFolder() {
    if (before_.empty()) {
      unsetenv("TMPDIR");
    } else {
      setenv("TMPDIR", before_.c_str(), 1);
    }
  }

  // A folder as a replay leaves it, with its files: its holder unheld,
  // or none for the past hour.
  void Leftover(const std::string& name, bool holder = true) const {
    mkdir(File(name).c_str(), 0700);
    Write(name + "/SPRITES.DAT", "sprites");
    Write(name + "/TOP 10.DAT", "table");
    if (holder) {
      Write(name + "/.held", "");
    } else {
      const struct timespec anHourAgo[2] = {{time(nullptr) - 3600, 0}, {time(nullptr) - 3600, 0}};
      utimensat(AT_FDCWD, File(name).c_str(), anHourAgo, 0);
    }
  }

 private:
  std::string before_;
};

TEST(PrivateFolder, LeftoversGoAndOnlyThey) {
  TemporaryFolder temporary;
  temporary.Leftover("glimbos-replay-AbC123");
  temporary.Leftover("glimbos-replay-000000", false);
  temporary.Leftover("glimbos-replay-Held01");
  const int live = open(temporary.File("glimbos-replay-Held01/.held").c_str(), O_RDONLY);
  ASSERT_EQ(flock(live, LOCK_EX | LOCK_NB), 0);
  // Made a moment ago, its holder still to come.
  ASSERT_EQ(mkdir(temporary.File("glimbos-replay-Young1").c_str(), 0700), 0);
  std::vector<std::string> kept = {"glimbos-replay-Held01", "glimbos-replay-Link01", "glimbos-replay-File01",
                                   "glimbos-replay-Short",  "glimbos-replay-Young1", "glimbos-replayer-Ab1234",
                                   "other-AbC123"};
  symlink(temporary.File("glimbos-replay-AbC123").c_str(), temporary.File("glimbos-replay-Link01").c_str());
  temporary.Write("glimbos-replay-File01", "a file");
  temporary.Leftover("glimbos-replay-Short");
  temporary.Leftover("glimbos-replayer-Ab1234");
  temporary.Leftover("other-AbC123");
  if (support::CanActAsOthers()) {
    temporary.Leftover("glimbos-replay-Other1");
    for (const char* name : {"", "/SPRITES.DAT", "/TOP 10.DAT"})
      ASSERT_TRUE(support::GiveTo(temporary.File(std::string("glimbos-replay-Other1") + name), support::Stranger));
    kept.push_back("glimbos-replay-Other1");
  }

  PrivateFolderPath path;
  const int folder = MakePrivateFolder("glimbos-replay", path);
  ASSERT_GE(folder, 0);
  const std::string made = path;
  ASSERT_EQ(made.rfind(temporary.Path() + "/glimbos-replay-", 0), 0u) << made;
  const std::string madeName = made.substr(temporary.Path().size() + 1);
  kept.push_back(madeName);
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(temporary.Names(), kept);
  EXPECT_EQ(temporary.Read("glimbos-replay-Held01/TOP 10.DAT"), "table") << "a live one's files stay";
  if (support::CanActAsOthers()) {
    EXPECT_EQ(temporary.Read("glimbos-replay-Other1/TOP 10.DAT"), "table");
  }

  // The new one: private, and held while it stands; the folder itself is
  // not locked, for the text files' writers lock it.
  EXPECT_EQ(support::ModeOf(made), 0700u);
  const int holder = open((made + "/.held").c_str(), O_RDONLY);
  EXPECT_NE(flock(holder, LOCK_EX | LOCK_NB), 0);
  close(holder);
  const int itself = open(made.c_str(), O_RDONLY | O_DIRECTORY);
  EXPECT_EQ(flock(itself, LOCK_EX | LOCK_NB), 0);
  close(itself);
  temporary.Write(madeName + "/SPRITES.DAT", "a copy");
  RemovePrivateFolder(folder, path);
  EXPECT_FALSE(temporary.Exists(madeName));
  close(live);
}

TEST(PrivateFolder, ManyLeftoversGoInOneSweep) {
  TemporaryFolder temporary;
  for (int i = 0; i < 40; ++i) temporary.Leftover("glimbos-replay-" + std::to_string(100000 + i));
  PrivateFolderPath path;
  const int folder = MakePrivateFolder("glimbos-replay", path);
  ASSERT_GE(folder, 0);
  EXPECT_EQ(temporary.Names().size(), 1u) << temporary.List();
  RemovePrivateFolder(folder, path);
}

}  // namespace
