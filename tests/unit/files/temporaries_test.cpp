// The temporaries a rewrite goes through, against other users and killed
// writers: names made beforehand by another user stop no reset and no
// name entry, a leftover goes only when no live writer holds it (with no
// lock on the folder, even where none can be had), and only the game's
// own leftovers go.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "scores/default_table.h"
#include "scores/name_entry.h"
#include "scripted.h"
#include "support/failing_calls.h"
#include "support/file_bytes.h"
#include "support/folder.h"
#include "support/game_data.h"
#include "support/lock_holder.h"
#include "support/other_user.h"
#include "support/stderr_capture.h"

namespace {

using support::GiveTo;

// The names in the current folder that have the shape of a temporary of
// the table's.
std::vector<std::string> Temporaries(const support::Folder& dir) {
  std::vector<std::string> found;
  for (const std::string& name : dir.Names())
    if (name.rfind(".TOP 10.DAT.", 0) == 0) found.push_back(name);
  return found;
}

bool LookAtTheTable() {
  TextFile file;
  bool opened = OpenTextRead(file, HiScoreFileName);
  CloseText(file);
  return opened;
}

struct Writer {
  const char* what;
  std::function<void()> write;
  std::string table;  // the table afterwards
};

const Writer Writers[] = {
    {"a reset", [] { ASSERT_TRUE(WriteDefaultHiScores()); }, support::DefaultTable()},
    {"a name entry",
     [] {
       scripted::Reset();
       scripted::PushKeys("AB\r");
       InsertHiScore(1, 1, 5);
     },
     "AB      00000005\r\n" + support::EveryoneEnters().substr(0, 9 * 18)},
};

// A stranger fills a sticky folder with every name a writer of this
// process could once be sure to take, and some of the current shape.
TEST(Temporaries, MadeBeforehandByAnotherUserStopNoWriter) {
  if (!support::CanActAsOthers()) GTEST_SKIP() << "needs root to act as another user";
  for (const Writer& writer : Writers) {
    SCOPED_TRACE(writer.what);
    support::WorkFolder dir;
    ASSERT_EQ(chmod(dir.Path().c_str(), 01777), 0);
    dir.Write("TOP 10.DAT", support::EveryoneEnters());
    std::vector<std::string> planted = {".TOP 10.DAT.new", ".top 10.dat.new"};
    for (int serial = 0; serial < 200; ++serial)
      planted.push_back(".TOP 10.DAT." + std::to_string(getpid()) + "-" + std::to_string(serial) + ".new");
    for (const char* letters : {"aaaaaa", "AbC123", "zzzzzz", "000000", "Q1w2E3"})
      planted.push_back(std::string(".TOP 10.DAT.") + letters + ".new");
    for (const std::string& name : planted) {
      dir.Write(name, "the stranger's");
      ASSERT_TRUE(GiveTo(dir.File(name), support::Stranger));
    }
    writer.write();
    EXPECT_EQ(dir.Read("TOP 10.DAT"), writer.table);
    for (const std::string& name : planted) EXPECT_EQ(dir.Read(name), "the stranger's") << name << " left as it was";
    EXPECT_EQ(dir.Names().size(), planted.size() + 1) << "nothing of the writer's left";
  }
}

// A writer in a child of its own: it has written its temporary and waits
// to be told to finish, or to be killed.
class LiveWriter {
 public:
  LiveWriter() {
    int started[2], go[2];
    if (pipe(started) != 0 || pipe(go) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(started[0]);
      close(go[1]);
      TextFile file;
      char byte = 'x';
      if (!CreateText(file, HiScoreFileName)) _exit(3);
      WriteText(file, "NEW");
      if (write(started[1], &byte, 1) != 1 || read(go[0], &byte, 1) != 1) _exit(4);
      CloseText(file);
      _exit(0);
    }
    close(started[1]);
    close(go[0]);
    go_ = go[1];
    char byte;
    writing_ = read(started[0], &byte, 1) == 1;
    close(started[0]);
  }
  ~LiveWriter() { Kill(); }
  bool Writing() const { return writing_; }
  int Finish() {
    char byte = 'x';
    if (write(go_, &byte, 1) != 1) return -1;
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  void Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  int go_ = -1;
  bool writing_ = false;
};

TEST(Leftovers, GoOnlyWhenNoLiveWriterHoldsThem) {
  support::WorkFolder dir;
  dir.Write("TOP 10.DAT", "OLD\r\n");
  {
    LiveWriter writer;
    ASSERT_TRUE(writer.Writing());
    ASSERT_EQ(Temporaries(dir).size(), 1u);
    EXPECT_TRUE(LookAtTheTable());
    EXPECT_EQ(Temporaries(dir).size(), 1u) << "a live writer's temporary stays";
    EXPECT_EQ(writer.Finish(), 0);
    EXPECT_EQ(dir.Read("TOP 10.DAT"), "NEW");
    EXPECT_EQ(dir.List(), "TOP 10.DAT\n");
  }
  // Killed while it writes; the next look takes the leftover, though
  // another program holds the folder's lock meanwhile.
  LiveWriter killed;
  ASSERT_TRUE(killed.Writing());
  killed.Kill();
  const std::vector<std::string> left = Temporaries(dir);
  ASSERT_EQ(left.size(), 1u);
  support::Holder other;
  ASSERT_TRUE(other.Holding());
  EXPECT_TRUE(LookAtTheTable());
  EXPECT_EQ(dir.List(), "TOP 10.DAT\n") << left[0] << " stayed";
  EXPECT_EQ(dir.Read("TOP 10.DAT"), "NEW");
}

TEST(Leftovers, OnlyTheGamesOwnGo) {
  if (!support::CanActAsOthers()) GTEST_SKIP() << "needs root to act as another user";
  struct Case {
    const char* what;
    std::function<void(const std::string&)> make;
    bool removed;
  };
  const Case cases[] = {
      {"one of this user's", [](const std::string& name) { support::WriteBytes(name, "x"); }, true},
      {"another user's",
       [](const std::string& name) {
         support::WriteBytes(name, "x");
         ASSERT_TRUE(GiveTo(name, support::Stranger));
       },
       false},
      {"a FIFO", [](const std::string& name) { ASSERT_EQ(mkfifo(name.c_str(), 0600), 0); }, false},
      {"a link", [](const std::string& name) { ASSERT_EQ(symlink("TOP 10.DAT", name.c_str()), 0); }, false},
      {"a folder", [](const std::string& name) { ASSERT_EQ(mkdir(name.c_str(), 0700), 0); }, false},
  };
  alarm(20);  // should a FIFO be waited for
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    support::WorkFolder dir;
    dir.Write("TOP 10.DAT", "OLD\r\n");
    const std::string name = dir.File(".TOP 10.DAT.Ab3xY9.new");
    c.make(name);
    EXPECT_TRUE(LookAtTheTable());
    EXPECT_EQ(dir.Exists(".TOP 10.DAT.Ab3xY9.new"), !c.removed);
    EXPECT_EQ(dir.Read("TOP 10.DAT"), "OLD\r\n");
  }
  alarm(0);
}

// The sweep goes through the whole folder, however many entries it holds,
// and takes each leftover as it lists it.
TEST(Leftovers, GoFromAFolderOfManyEntries) {
  support::WorkFolder dir;
  dir.Write("Top 10.Dat", "OLD\r\n");  // found by the listing too
  std::vector<std::string> kept = {"Top 10.Dat", ".SPEED.DAT.000001.new"};
  dir.Write(kept[1], "another file's");
  for (int i = 0; i < 150; ++i) {
    char current[32], older[32];
    std::snprintf(current, sizeof current, ".Top 10.Dat.%06d.new", i);
    std::snprintf(older, sizeof older, ".Top 10.Dat.%d-1.new", 4000 + i);
    dir.Write(current, "killed");
    dir.Write(older, "killed");
    kept.push_back("other " + std::to_string(i) + " " + std::string(200, 'x'));
    dir.Write(kept.back(), "other");
  }
  EXPECT_TRUE(LookAtTheTable());
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(dir.Names(), kept);
  EXPECT_EQ(dir.Read("Top 10.Dat"), "OLD\r\n");
}

// A file system where nothing can be locked (as some network ones): the
// writer says on stderr that it goes on without the lock, and a leftover
// is told by its age.
TEST(Leftovers, WhereNothingCanBeLockedGoByTheirAge) {
  support::WorkFolder dir;
  dir.Write("TOP 10.DAT", support::EveryoneEnters());
  dir.Write(".TOP 10.DAT.oLd123.new", "killed long ago");
  dir.Write(".TOP 10.DAT.nEw123.new", "still being written");
  const struct timespec longAgo[2] = {{time(nullptr) - 120, 0}, {time(nullptr) - 120, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, ".TOP 10.DAT.oLd123.new", longAgo, 0), 0);
  int caught[2];
  ASSERT_EQ(pipe(caught), 0);
  pid_t child = fork();
  if (child == 0) {
    close(caught[0]);
    dup2(caught[1], 2);
    if (!support::FailCall(SYS_flock, ENOLCK)) _exit(5);
    scripted::Reset();
    scripted::PushKeys("AB\r");
    try {
      InsertHiScore(1, 1, 5);
    } catch (const scripted::HaltCalled&) {
      _exit(6);
    }
    _exit(0);
  }
  close(caught[1]);
  std::string errors;
  char buffer[256];
  for (ssize_t got; (got = read(caught[0], buffer, sizeof buffer)) > 0;)
    errors.append(buffer, static_cast<size_t>(got));
  close(caught[0]);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(errors, std::string(program_invocation_short_name) +
                        ": TOP 10.DAT cannot be locked here; writing it without the lock\n");
  EXPECT_EQ(dir.Read("TOP 10.DAT"), "AB      00000005\r\n" + support::EveryoneEnters().substr(0, 9 * 18));
  EXPECT_EQ(dir.List(), ".TOP 10.DAT.nEw123.new\nTOP 10.DAT\n");
}

}  // namespace
