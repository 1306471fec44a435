// The one writer of whole files that are none of the game's text files:
// what it writes, what it refuses and why, what it leaves in the folder,
// and that its look before the write foresees the write's refusals. Each
// case runs as a player in a folder of theirs, so that permission bits
// count as they do for players.
#include "platform/files/files_whole.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "support/failing_calls.h"
#include "support/file_kinds.h"
#include "support/folder.h"
#include "support/other_user.h"

namespace {

using support::Player;

const std::string Bytes = "the whole new content\n";

// Every entry of the folder: a file with its bytes, a link with where it
// leads, anything else by its kind.
std::string FolderEntries(const support::Folder& dir) {
  std::string all;
  for (const std::string& name : support::NamesIn(dir.Path())) {
    const std::string path = dir.File(name);
    struct stat info = {};
    lstat(path.c_str(), &info);
    char target[256] = {};
    if (S_ISLNK(info.st_mode) && readlink(path.c_str(), target, sizeof target - 1) >= 0) {
      all += name + " -> " + target + "\n";
    } else if (S_ISREG(info.st_mode)) {
      all += name + ": " + dir.Read(name) + "\n";
    } else {
      all += name + (S_ISDIR(info.st_mode) ? " (folder)\n" : " (other)\n");
    }
  }
  return all;
}

struct WholeCase {
  const char* what;
  std::function<void(const support::Folder&)> setUp;  // as root; every entry is then the player's
  const char* name;
  Existing existing;
  const char* reason;  // nullptr: written
  bool foreseen;       // WholeFileRefusal gives the same reason first
  std::string after;   // Contents of the folder afterwards
  mode_t mode = 0;     // of the file written; 0: not looked at
  long failing = 0;    // a system call that fails with failure from the start
  int failure = 0;
  mode_t folderMode = 0755;
};

void Plant(const support::Folder& dir, const std::string& name, const std::string& bytes, mode_t mode = 0644) {
  dir.Write(name, bytes);
  chmod(dir.File(name).c_str(), mode);
}

TEST(WholeFile, WritesTheNameAsGivenOrSaysWhyNot) {
  const std::string written = "rec: " + Bytes + "\n";
  const std::string denied = std::strerror(EACCES);
  const std::vector<WholeCase> cases = {
      {"a new file", [](auto&) {}, "rec", Existing::Replaced, nullptr, true, written, 0644},
      {"an old file replaced, its mode kept", [](auto& dir) { Plant(dir, "rec", "old", 0640); }, "rec",
       Existing::Replaced, nullptr, true, written, 0640},
      {"another case's file stays as it was", [](auto& dir) { Plant(dir, "README", "read me"); }, "readme",
       Existing::Replaced, nullptr, true, "README: read me\nreadme: " + Bytes + "\n"},
      {"a file kept where it is asked to be", [](auto& dir) { Plant(dir, "rec", "old"); }, "rec", Existing::Kept,
       WholeFileTaken, true, "rec: old\n"},
      {"a kept file of another case is another file", [](auto& dir) { Plant(dir, "REC", "old"); }, "rec",
       Existing::Kept, nullptr, true, "REC: old\n" + written},
      {"a FIFO", [](auto& dir) { mkfifo(dir.File("rec").c_str(), 0644); }, "rec", Existing::Replaced,
       "not a regular file", true, "rec (other)\n"},
      {"a folder", [](auto& dir) { mkdir(dir.File("rec").c_str(), 0755); }, "rec", Existing::Replaced,
       "a folder, not a file", true, "rec (folder)\n"},
      {"the player's own link, written where it leads",
       [](auto& dir) {
         Plant(dir, "target", "old");
         symlink("target", dir.File("rec").c_str());
       },
       "rec", Existing::Replaced, nullptr, true, "rec -> target\ntarget: " + Bytes + "\n"},
      {"another user's link in a folder others may write",
       [](auto& dir) {
         Plant(dir, "target", "old", 0666);
         symlink("target", dir.File("rec").c_str());
       },
       "rec", Existing::Replaced, "a link that another user put there", true, "rec -> target\ntarget: old\n", 0, 0, 0,
       01777},
      {"a link that leads nowhere", [](auto& dir) { symlink("missing", dir.File("rec").c_str()); }, "rec",
       Existing::Replaced, "a link that leads nowhere", true, "rec -> missing\n"},
      {"a folder that may not be written", [](auto&) {}, "rec", Existing::Replaced, denied.c_str(), true, "", 0, 0, 0,
       0555},
      {"a file that may not be written", [](auto& dir) { Plant(dir, "rec", "old", 0444); }, "rec", Existing::Replaced,
       denied.c_str(), true, "rec: old\n"},
      {"a file that may not be read", [](auto& dir) { Plant(dir, "rec", "old", 0200); }, "rec", Existing::Replaced,
       denied.c_str(), true, "rec: old\n"},
      {"a killed writer's temporary swept", [](auto& dir) { Plant(dir, ".rec.AbC123.new", "torn"); }, "rec",
       Existing::Replaced, nullptr, true, written},
      {"a full disk", [](auto& dir) { Plant(dir, "rec", "old"); }, "rec", Existing::Replaced, std::strerror(ENOSPC),
       false, "rec: old\n", 0, SYS_write, ENOSPC},
      {"a flush that fails", [](auto& dir) { Plant(dir, "rec", "old"); }, "rec", Existing::Replaced, std::strerror(EIO),
       false, "rec: old\n", 0, SYS_fsync, EIO},
  };
  if (!support::CanActAsOthers()) GTEST_SKIP() << "acts as other users only as root";
  for (const WholeCase& c : cases) {
    support::Folder dir;
    c.setUp(dir);
    for (const std::string& name : support::NamesIn(dir.Path())) support::GiveTo(dir.File(name), Player);
    if (c.folderMode & S_ISVTX) support::GiveTo(dir.File("rec"), support::Stranger);
    support::GiveTo(dir.Path(), Player);
    chmod(dir.Path().c_str(), c.folderMode);
    const int code = support::AsUser(Player, [&] {
      umask(022);
      const int folder = open(dir.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      const WholeFile file = {folder, c.name, 0666, c.existing};
      const char* foreseen = WholeFileRefusal(file);
      if (c.failing != 0 && !support::FailCall(c.failing, c.failure)) return 2;
      const char* got = WriteWholeFile(file, Bytes.data(), Bytes.size());
      auto same = [](const char* a, const char* b) { return a == b || (a && b && std::strcmp(a, b) == 0); };
      if (!same(got, c.reason)) return 3;
      if (!same(foreseen, c.foreseen ? c.reason : nullptr)) return 4;
      return 0;
    });
    chmod(dir.Path().c_str(), 0755);
    EXPECT_EQ(code, 0) << c.what << ": 3 the write's reason, 4 the look's before it";
    EXPECT_EQ(FolderEntries(dir), c.after) << c.what;
    if (c.mode != 0) {
      EXPECT_EQ(support::ModeOf(dir.File(c.name)), c.mode) << c.what;
    }
  }
}

}  // namespace
