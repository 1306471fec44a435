// Replacing a text file where the folder holds more than plain files:
// links, FIFOs and devices, the modes a new or replaced file gets, two
// writers at once, and a folder that takes no temporary.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "scripted.h"
#include "support/file_kinds.h"
#include "support/folder.h"
#include "support/other_user.h"

namespace {

// The ASSERT returns from this helper alone, so a refused create is reported but the calling test
// runs on. No line end is written, so the file should hold exactly the bytes of content.
void WriteContent(const char* name, const char* content) {
  TextFile file;
  ASSERT_TRUE(CreateText(file, name));
  WriteText(file, content);
  CloseText(file);
}

// A file that cannot be opened comes back as a marker text, so the caller's comparison fails with
// a readable message instead of stopping the test.
std::string FirstLine(const char* name) {
  TextFile file;
  if (!OpenTextRead(file, name)) return "(cannot be opened)";
  ShortString line = ReadTextLine(file);
  CloseText(file);
  return line.CStr();
}

using support::IsLink;
using support::ModeOf;
using support::NamesIn;

// The link is made under one name and opened under another: in three of the four rows the two
// differ in case, so the lookup by spelling is exercised together with the following of links.
struct FollowedLink {
  const char* what;
  const char* link;    // in the current folder
  std::string target;  // what it holds; "@" stands for the folder's own path
  const char* asked;   // the name the program opens
};

TEST(Links, AFileReachedThroughALinkIsReplacedWhereTheLinkLeads) {
  const std::vector<FollowedLink> cases = {
      {"a relative link", "TOP 10.DAT", "shared/table", "top 10.dat"},
      {"an absolute link", "Speed.dat", "@/shared/table", "speed.dat"},
      {"a link to a link", "TOP 10.DAT", "shared/again", "TOP 10.DAT"},
      {"a link through a linked folder", "TOP 10.DAT", "elsewhere/table", "top 10.dat"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    support::WorkFolder dir;
    ASSERT_EQ(mkdir("shared", 0755), 0);
    dir.Write("shared/table", "old table and more\r\n");
    // 0640 is not what a new file would get under a umask of 022 (0644), so a replacement that
    // lost the old mode shows there.
    ASSERT_EQ(chmod("shared/table", 0640), 0);
    // A relative target is resolved from the folder the link is in, so this one leads to
    // shared/table, not to a table in the current folder.
    ASSERT_EQ(symlink("table", "shared/again"), 0);
    ASSERT_EQ(symlink("shared", "elsewhere"), 0);
    std::string target = c.target;
    // The folder's path is known only once the folder exists, so it is put in here:
    // "@/shared/table" becomes the path followed by "/shared/table".
    if (target[0] == '@') target = dir.Path() + target.substr(1);
    ASSERT_EQ(symlink(target.c_str(), c.link), 0);

    EXPECT_EQ(FirstLine(c.asked), "old table and more");
    WriteContent(c.asked, "new");
    EXPECT_TRUE(IsLink(c.link)) << "the link stays";
    EXPECT_EQ(dir.Read("shared/table"), "new");
    EXPECT_EQ(ModeOf("shared/table"), 0640u) << "the target keeps its mode";
    EXPECT_EQ(FirstLine(c.asked), "new");
    EXPECT_EQ(dir.List(), std::string(c.link) + "\nelsewhere\nshared\n");
    EXPECT_EQ(NamesIn("shared"), (std::vector<std::string>{"again", "table"})) << "nothing left beside the target";
  }
}

TEST(Links, ALinkThatLeadsNowhereIsRefused) {
  struct Case {
    const char* what;
    const char* target;
  };
  // In the second row the folder exists and only the file is absent, so a plain creating open
  // would make it through the link. In the third the link names itself.
  const Case cases[] = {
      {"into a missing folder", "gone/speed.dat"},
      {"to a missing file", "shared/speed.dat"},
      {"in a loop", "speed.dat"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    support::WorkFolder dir;
    ASSERT_EQ(mkdir("shared", 0755), 0);
    ASSERT_EQ(symlink(c.target, "speed.dat"), 0);
    TextFile file;
    EXPECT_FALSE(OpenTextRead(file, "SPEED.DAT"));
    EXPECT_FALSE(CreateText(file, "SPEED.DAT"));
    EXPECT_TRUE(IsLink("speed.dat"));
    // The listing also shows that no separate file was made under the spelling asked for,
    // SPEED.DAT.
    EXPECT_EQ(dir.List(), "shared\nspeed.dat\n");
    EXPECT_FALSE(dir.Exists("shared/speed.dat")) << "nothing made where it leads";
  }
}

// A FIFO would hold an open for reading until something writes into it,
// and one for writing until something reads; a device is not a file of
// the game's either. An alarm ends the test should anything wait.
TEST(NotARegularFile, IsRefusedWithoutWaiting) {
  struct Case {
    const char* what;
    std::function<void()> make;  // makes "TOP 10.DAT"
  };
  // /dev/null opens at once and swallows what is written, so nothing would wait or fail by itself
  // there; only the refusal tells it from a file.
  const Case cases[] = {
      {"a FIFO", [] { ASSERT_EQ(mkfifo("TOP 10.DAT", 0666), 0); }},
      {"a link to a FIFO",
       [] {
         ASSERT_EQ(mkfifo("fifo", 0666), 0);
         ASSERT_EQ(symlink("fifo", "TOP 10.DAT"), 0);
       }},
      {"a link to a device", [] { ASSERT_EQ(symlink("/dev/null", "TOP 10.DAT"), 0); }},
      {"a folder", [] { ASSERT_EQ(mkdir("TOP 10.DAT", 0755), 0); }},
  };
  alarm(20);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    support::WorkFolder dir;
    // The makers use relative names, so this has to come after the work folder is set up.
    c.make();
    const std::string before = dir.List();
    TextFile file;
    uint8_t buffer[8];
    int32_t size = 0;
    EXPECT_FALSE(OpenTextRead(file, "top 10.dat"));
    EXPECT_FALSE(LoadByteFile("top 10.dat", buffer, sizeof buffer, size));
    EXPECT_FALSE(CreateText(file, "top 10.dat"));
    EXPECT_EQ(dir.List(), before) << "nothing made beside it";
  }
  // Without this the pending alarm would end the program during a later test.
  alarm(0);
}

TEST(Modes, ANewFileTakesTheUmaskAReplacedOneKeepsItsMode) {
  struct Case {
    mode_t umask;
    // An int, since mode_t is unsigned on Linux and could not hold the -1.
    int before;  // the mode of the file there, -1 for none
    mode_t after;
  };
  // A new file gets 0666 less the umask's bits: 027 leaves 0640. In the last three rows the umask
  // must not matter: 0666 stays 0666 even under 077.
  const Case cases[] = {
      {022, -1, 0644}, {077, -1, 0600}, {002, -1, 0664}, {027, -1, 0640},
      {022, 0600, 0600}, {077, 0666, 0666}, {002, 0640, 0640},
  };
  const mode_t previous = umask(022);
  for (const Case& c : cases) {
    // Both numbers are printed in decimal, so umask 022 appears in the trace as 18 and mode 0600
    // as 384.
    SCOPED_TRACE("umask " + std::to_string(c.umask) + ", before " + std::to_string(c.before));
    support::WorkFolder dir;
    if (c.before >= 0) {
      dir.Write("speed.dat", "9");
      ASSERT_EQ(chmod("speed.dat", static_cast<mode_t>(c.before)), 0);
    }
    // The case's umask holds for the write alone; the setup of each case runs under 022.
    umask(c.umask);
    WriteContent("speed.dat", "170");
    umask(022);
    EXPECT_EQ(ModeOf("speed.dat"), c.after);
    EXPECT_EQ(dir.Read("speed.dat"), "170");
  }
  umask(previous);
}

TEST(Writers, SeveralAtOnceAllFinishAndTheLastCloseWins) {
  support::WorkFolder dir;
  dir.Write("TOP 10.DAT", "old");
  TextFile first, second, third;
  ASSERT_TRUE(CreateText(first, "top 10.dat"));
  ASSERT_TRUE(CreateText(second, "top 10.dat"));
  ASSERT_TRUE(CreateText(third, "top 10.dat"));
  WriteText(first, "first");
  WriteText(second, "second");
  WriteText(third, "third");
  // They are closed in another order than they were created, so the checks tell the last close
  // from the last create. Each close must put its own whole text in place while the remaining
  // writers are still open.
  CloseText(second);
  EXPECT_EQ(dir.Read("TOP 10.DAT"), "second");
  CloseText(first);
  EXPECT_EQ(dir.Read("TOP 10.DAT"), "first");
  CloseText(third);
  EXPECT_EQ(dir.Read("TOP 10.DAT"), "third");
  EXPECT_EQ(dir.List(), "TOP 10.DAT\n");
}

// The result of stat is not checked; where the table has no file, the number is never compared.
ino_t InodeOf(const char* path) {
  struct stat info = {};
  stat(path, &info);
  return info.st_ino;
}

// A shared install: the folder is root's, the file may be written by all.
TEST(InPlace, AFolderThatTakesNoTemporaryHasItsFileRewrittenInPlace) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
  struct Case {
    const char* what;
    mode_t folder;
    int file;  // its mode, -1 for none
    bool written;
  };
  // In the sticky folder a temporary could be created, but not renamed over a file owned by
  // someone else, so that row too can only be written in place. The last two rows leave no way to
  // write at all.
  const Case cases[] = {
      {"a folder only its owner may write", 0755, 0666, true},
      {"a sticky folder, the file another's", 01777, 0666, true},
      {"a read-only file there", 0755, 0644, false},
      {"no file there yet", 0755, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    support::WorkFolder dir;
    // 39 bytes against the 5 of "new\r\n": a rewrite in place that did not shorten the file would
    // leave 34 old bytes behind.
    const std::string old = "an old table, longer than the new one\r\n";
    if (c.file >= 0) {
      dir.Write("TOP 10.DAT", old);
      ASSERT_EQ(chmod("TOP 10.DAT", static_cast<mode_t>(c.file)), 0);
    }
    ASSERT_EQ(chmod(dir.Path().c_str(), c.folder), 0);
    const ino_t before = InodeOf("TOP 10.DAT");
    // The lambda returns a number, so it cannot use ASSERT; a refused create is told by 3, which
    // stays distinct from the -1 for a failed change of user.
    const int code = support::AsUser(support::Nobody, [] {
      TextFile file;
      if (!CreateText(file, "top 10.dat")) return 3;
      WriteText(file, "new");
      WriteTextLineEnd(file);
      CloseText(file);
      return 0;
    });
    ASSERT_NE(code, -1) << "could not act as nobody";
    ASSERT_EQ(chmod(dir.Path().c_str(), 0700), 0);
    EXPECT_EQ(code, c.written ? 0 : 3);
    if (c.file >= 0) {
      EXPECT_EQ(dir.Read("TOP 10.DAT"), c.written ? "new\r\n" : old);
      // A rename over the table would bring in another inode, so an equal number shows that the
      // existing file itself was written.
      EXPECT_EQ(InodeOf("TOP 10.DAT"), before) << "the same file, not a new one";
      EXPECT_EQ(ModeOf("TOP 10.DAT"), static_cast<mode_t>(c.file));
      EXPECT_EQ(dir.List(), "TOP 10.DAT\n");
    } else {
      EXPECT_EQ(dir.List(), "");
    }
  }
}

}  // namespace
