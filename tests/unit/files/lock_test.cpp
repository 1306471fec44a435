// The lock the game and scorereset share for their rewrites: the folder it
// belongs to, that another program sees it held, that a writer waits for
// it, that the temporary of a writer who holds it is left alone, and that
// a holder who never lets go holds nobody up for long without a word.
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
#include "scores/name_entry.h"
#include "scripted.h"
#include "support/folder.h"
#include "support/game_data.h"
#include "support/lock_holder.h"
#include "support/stderr_capture.h"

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

using support::Holder;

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

namespace {

// A holder that never lets go: after its patience the writer says so on
// stderr and writes without the lock, and the entry is there.
TEST(Lock, HeldForTooLongIsToldAndLosesNoEntry) {
  support::WorkFolder dir;
  dir.Write("TOP 10.DAT", support::EveryoneEnters());
  Holder stuck;
  ASSERT_TRUE(stuck.Holding());
  scripted::Reset();
  scripted::PushKeys("AB\r");
  support::StderrCapture errors;
  InsertHiScore(1, 1, 5);
  EXPECT_EQ(errors.Stop(), std::string(program_invocation_short_name) +
                               ": TOP 10.DAT is locked by another program for over 3 s; writing it without the lock\n");
  EXPECT_EQ(dir.Read("TOP 10.DAT"), "AB      00000005\r\n" + support::EveryoneEnters().substr(0, 9 * 18));
  EXPECT_EQ(dir.List(), "TOP 10.DAT\n");
}

}  // namespace
