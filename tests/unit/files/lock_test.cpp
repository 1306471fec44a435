// The lock the game and scorereset share for their rewrites: the folder it
// belongs to, that another program sees it held, that a writer waits for
// it, and that the temporary of a writer who holds it is left alone.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "scripted.h"
#include "support/folder.h"

namespace {

// True when another open of the folder cannot take its lock, as another
// program's could not.
bool LockedForOthers(const char* folder) {
  int handle = open(folder, O_RDONLY | O_DIRECTORY);
  bool locked = flock(handle, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  close(handle);
  return locked;
}

TEST(Lock, BelongsToTheFolderThatHoldsTheFile) {
  struct Case {
    const char* what;
    std::function<void(const support::WorkFolder&)> make;
    const char* locked;
    const char* free;
  };
  const std::vector<Case> cases = {
      {"in the current folder", [](const support::WorkFolder& dir) { dir.Write("TOP 10.DAT", "t"); }, ".", "shared"},
      {"not there yet", [](const support::WorkFolder&) {}, ".", "shared"},
      {"through a link",
       [](const support::WorkFolder& dir) {
         dir.Write("shared/table", "t");
         ASSERT_EQ(symlink("shared/table", "TOP 10.DAT"), 0);
       },
       "shared", "."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    support::WorkFolder dir;
    ASSERT_EQ(mkdir("shared", 0755), 0);
    c.make(dir);
    LockTextFile("top 10.dat");
    EXPECT_TRUE(LockedForOthers(c.locked));
    EXPECT_FALSE(LockedForOthers(c.free));
    UnlockTextFile();
    EXPECT_FALSE(LockedForOthers(c.locked)) << "let go";
  }
}

TEST(Lock, TakenAgainLetsGoOfTheOneHeld) {
  support::WorkFolder dir;
  ASSERT_EQ(mkdir("shared", 0755), 0);
  dir.Write("shared/speed", "1");
  ASSERT_EQ(symlink("shared/speed", "speed.dat"), 0);
  LockTextFile("top 10.dat");
  LockTextFile("speed.dat");
  EXPECT_FALSE(LockedForOthers("."));
  EXPECT_TRUE(LockedForOthers("shared"));
  UnlockTextFile();
  EXPECT_FALSE(LockedForOthers("shared"));
}

// Another program that holds the current folder's lock until it is told
// to let go through a pipe.
class Holder {
 public:
  Holder() {
    int held[2], release[2];
    if (pipe(held) != 0 || pipe(release) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(held[0]);
      close(release[1]);
      int folder = open(".", O_RDONLY | O_DIRECTORY);
      char byte = 'x';
      if (flock(folder, LOCK_EX) == 0 && write(held[1], &byte, 1) == 1) (void)!read(release[0], &byte, 1);
      _exit(0);
    }
    close(held[1]);
    close(release[0]);
    release_ = release[1];
    char byte;
    holding_ = read(held[0], &byte, 1) == 1;
    close(held[0]);
  }
  ~Holder() { LetGo(); }
  bool Holding() const { return holding_; }
  void LetGo() {
    if (pid_ <= 0) return;
    close(release_);  // the child's read ends, and so does it
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  // Lets go after a while, from another process, and leaves a mark then.
  void LetGoLaterWithMark(const char* mark) {
    pid_t timer = fork();
    if (timer == 0) {
      usleep(200000);
      int made = open(mark, O_WRONLY | O_CREAT, 0644);
      close(made);
      close(release_);
      _exit(0);
    }
    close(release_);
    release_ = -1;
    timer_ = timer;
  }
  void Reap() {
    if (timer_ > 0) waitpid(timer_, nullptr, 0);
    LetGo();
  }

 private:
  pid_t pid_ = -1;
  pid_t timer_ = -1;
  int release_ = -1;
  bool holding_ = false;
};

TEST(Lock, AWriterWaitsWhileAnotherProgramHoldsIt) {
  support::WorkFolder dir;
  Holder other;
  ASSERT_TRUE(other.Holding());
  other.LetGoLaterWithMark("let go");
  LockTextFile("speed.dat");
  EXPECT_TRUE(dir.Exists("let go")) << "had the lock before the other let go";
  UnlockTextFile();
  other.Reap();
}

TEST(Lock, TheTemporaryOfAWriterWhoHoldsItStays) {
  support::WorkFolder dir;
  dir.Write("TOP 10.DAT", "old\r\n");
  const char* theirs = ".TOP 10.DAT.4242-0.new";
  dir.Write(theirs, "theirs, still being written");
  Holder other;
  ASSERT_TRUE(other.Holding());
  TextFile file;
  ASSERT_TRUE(OpenTextRead(file, "top 10.dat"));
  EXPECT_STREQ(ReadTextLine(file).CStr(), "old");
  CloseText(file);
  EXPECT_TRUE(dir.Exists(theirs)) << "a look at the file while another writes";
  other.LetGo();
  ASSERT_TRUE(OpenTextRead(file, "top 10.dat"));
  CloseText(file);
  EXPECT_EQ(dir.List(), "TOP 10.DAT\n") << "gone once nobody holds the lock";
}

}  // namespace
