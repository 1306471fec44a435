// A program killed with SIGKILL between naming the temporary of a table
// rewrite and renaming it over the table left its temporary beside the
// table (found by killing the real game at the moment the name appeared).
// The next look at the file takes such a leftover away, and only that:
// ".NAME.new", which no released writer made, is a name of the user's.
#include <gtest/gtest.h>

#include <string>

#include "platform/files.h"
#include "scripted.h"
#include "support/folder.h"
#include "support/fresh_state.h"

namespace {

TEST(LeftoverTemporary, GoesAtTheNextLookAtItsFile) {
  struct Case {
    const char* what;
    const char* stored;    // the file as it is in the folder
    const char* asked;     // as the game opens it
    const char* leftover;  // what a killed rewrite left
    bool removed;
  };
  const Case cases[] = {
      {"the table's own", "TOP 10.DAT", "top 10.dat", ".TOP 10.DAT.4242-17.new", true},
      {"the speed file's own", "speed.dat", "speed.dat", ".speed.dat.4242-17.new", true},
      {"another file's", "TOP 10.DAT", "top 10.dat", ".SPEED.DAT.4242-17.new", false},
      {"one under another spelling", "TOP 10.DAT", "top 10.dat", ".top 10.dat.4242-17.new", false},
      {"a name no released writer made", "TOP 10.DAT", "top 10.dat", ".TOP 10.DAT.new", false},
      {"a name of the user's", "TOP 10.DAT", "top 10.dat", ".TOP 10.DAT.mine.new", false},
      {"a copy of the user's", "TOP 10.DAT", "top 10.dat", ".TOP 10.DAT.bak", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    support::WorkFolder dir;
    dir.Write(c.stored, "OLD\r\n");
    dir.Write(c.leftover, "NEW\r\n");
    TextFile file;
    ASSERT_TRUE(OpenTextRead(file, c.asked));
    ShortString line = ReadTextLine(file);
    CloseText(file);
    EXPECT_EQ(std::string(line.CStr()), "OLD");
    EXPECT_EQ(dir.Exists(c.leftover), !c.removed);
    EXPECT_EQ(dir.Read(c.stored), "OLD\r\n");
  }
}

TEST(LeftoverTemporary, ALeftoverWithoutItsFileStaysUntilTheFileIsWritten) {
  support::WorkFolder dir;
  dir.Write(".top 10.dat.new", "NEW\r\n");
  dir.Write(".top 10.dat.31-2.new", "NEW\r\n");
  TextFile file;
  EXPECT_FALSE(OpenTextRead(file, "top 10.dat"));
  ASSERT_TRUE(CreateText(file, "top 10.dat"));
  WriteText(file, "FRESH");
  CloseText(file);
  EXPECT_EQ(dir.List(), ".top 10.dat.new\ntop 10.dat\n") << "the writer's own leftover gone, the user's file kept";
  EXPECT_EQ(dir.Read("top 10.dat"), "FRESH");
}

// Leftovers are a killed writer's from before the program started, so a
// file is swept the first time the program looks at it, not at every
// look; a fresh state is a new start, and sweeps again.
TEST(LeftoverTemporary, GoesAtTheFirstLookOfARun) {
  support::WorkFolder dir;
  dir.Write("TOP 10.DAT", "OLD\r\n");
  dir.Write(".TOP 10.DAT.4242-1.new", "NEW\r\n");
  TextFile file;
  ASSERT_TRUE(OpenTextRead(file, "TOP 10.DAT"));
  CloseText(file);
  EXPECT_EQ(dir.List(), "TOP 10.DAT\n") << "the first look";
  dir.Write(".TOP 10.DAT.4242-2.new", "NEW\r\n");
  ASSERT_TRUE(OpenTextRead(file, "TOP 10.DAT"));
  CloseText(file);
  EXPECT_EQ(dir.List(), ".TOP 10.DAT.4242-2.new\nTOP 10.DAT\n") << "a later look of the same run";
  support::FreshGame();
  ASSERT_TRUE(OpenTextRead(file, "top 10.dat"));
  CloseText(file);
  EXPECT_EQ(dir.List(), "TOP 10.DAT\n") << "the first look after a fresh state";
}

}  // namespace
