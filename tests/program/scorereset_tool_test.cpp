// The reset tool on its own: what it writes, what it says, and that it
// leaves a file alone that it may not replace.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "harness.h"
#include "startup_console.h"
#include "startup_report.h"
#include "support/game_data.h"

namespace {

using report::DefaultTable;
using report::Done;
using report::NotDone;

// One run of the tool: the folder before it, then the whole output and the table expected after
// it. Content and mode count only when a name is given.
struct ResetCase {
  const char* what;
  const char* name;  // the file there before, or nullptr
  std::string content;
  mode_t mode;
  std::string message;
  const char* resultName;  // where the table stands afterwards
  std::string result;
};

TEST(ScoreReset, WritesTheDefaultTableOrSaysItCouldNot) {
  // An eleventh line after a complete table has to go too.
  std::string eleven = DefaultTable + "EXTRA   00000001\r\n";
  // Holds a line that is too long, one without a score, and text behind a DOS end-of-file byte.
  // The read-only case expects all of it back byte for byte.
  std::string other = "ME      99999999 and a long tail\r\nYOU\r\n\x1a more";
  const std::vector<ResetCase> cases = {
      {"no table yet", nullptr, "", 0, Done, "top 10.dat", DefaultTable},
      {"other entries and long lines", "TOP 10.DAT", other, 0644, Done, "TOP 10.DAT", DefaultTable},
      {"more than ten lines", "Top 10.Dat", eleven, 0644, Done, "Top 10.Dat", DefaultTable},
      {"already the default", "TOP 10.DAT", DefaultTable, 0644, Done, "TOP 10.DAT", DefaultTable},
      {"a read-only table", "TOP 10.DAT", other, 0444, NotDone, "TOP 10.DAT", other},
  };
  for (const auto& c : cases) {
    harness::Folder dir;
    if (c.name) {
      dir.Write(c.name, c.content);
      // The mode is set after writing, because the file must exist first and may become read-only.
      chmod(dir.File(c.name).c_str(), c.mode);
    }
    harness::Process tool;
    ASSERT_TRUE(tool.Start({SCORERESET_BINARY, dir.Path(), "", false, {}, {}}));
    // The exit code is 0 even when the table could not be replaced; only the message tells the two
    // apart.
    EXPECT_EQ(tool.Wait(), 0) << c.what;
    EXPECT_EQ(tool.Output(), c.message) << c.what;
    EXPECT_EQ(dir.Read(c.resultName), c.result) << c.what;
    // An existing file keeps its spelling, such as "Top 10.Dat"; a second table under another
    // spelling would show up here.
    EXPECT_EQ(dir.Names(), std::vector<std::string>{c.resultName}) << c.what << ": one table, nothing beside it";
  }
}

TEST(ScoreReset, LeavesAFolderInTheWayAlone) {
  harness::Folder dir;
  ASSERT_EQ(mkdir(dir.File("TOP 10.DAT").c_str(), 0755), 0);
  // With a file inside, removing or replacing the folder would be noticed.
  dir.Write("TOP 10.DAT/inside", "kept");
  harness::Process tool;
  ASSERT_TRUE(tool.Start({SCORERESET_BINARY, dir.Path(), "", false, {}, {}}));
  EXPECT_EQ(tool.Wait(), 0);
  EXPECT_EQ(tool.Output(), NotDone);
  EXPECT_EQ(dir.Read("TOP 10.DAT/inside"), "kept");
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"TOP 10.DAT"});
}

TEST(ScoreReset, OnATerminalTheMessageIsWhite) {
  for (bool writable : {true, false}) {
    harness::Folder dir;
    dir.Write("TOP 10.DAT", "old");
    chmod(dir.File("TOP 10.DAT").c_str(), writable ? 0644 : 0444);
    harness::Process tool;
    // The fourth value, true here, runs the tool on a terminal instead of a pipe.
    ASSERT_TRUE(tool.Start({SCORERESET_BINARY, dir.Path(), "", true, {}, {}}));
    EXPECT_EQ(tool.Wait(), 0);
    std::string message = writable ? "HiScores have been reset." : "HiScores have NOT been reset.";
    const std::vector<console::Run> runs = console::Parse(tool.Output());
    // Where the first line end falls is the terminal's business; the text
    // is white and the empty line is in the normal colours.
    ASSERT_FALSE(runs.empty()) << tool.Output();
    EXPECT_EQ(runs.front().text.substr(0, message.size()), message) << tool.Output();
    // Parse gives 15 only for code 97, as 8 + 7; code 37 would give 7, and it ignores the bold
    // code.
    EXPECT_EQ(runs.front().foreground, 15) << tool.Output();
    EXPECT_EQ(runs.front().background, -1) << tool.Output();
    EXPECT_FALSE(runs.front().blink) << tool.Output();
    EXPECT_EQ(console::Text(runs), message + "\n\n");
    EXPECT_EQ(runs.back().foreground, -1) << "back to the normal colours: " << tool.Output();
    // Parse also reads code 39 as the normal foreground, so the check above does not prove a full
    // reset; this one asks for it literally.
    EXPECT_NE(tool.Output().find("\033[0m"), std::string::npos) << "the terminal's colours come back";
  }
}

// The tool runs first, in a folder with game data but no table, so the table the game reports as
// found is the tool's.
TEST(ScoreReset, TheGameFindsWhatItWrote) {
  harness::Folder dir;
  harness::CopyGameData(dir);
  harness::Process tool;
  ASSERT_TRUE(tool.Start({SCORERESET_BINARY, dir.Path(), "", false, {}, {}}));
  EXPECT_EQ(tool.Wait(), 0);
  harness::Process game;
  ASSERT_TRUE(game.Start({GLIMBOS_BINARY, dir.Path(), "", false, {}, {}}));
  EXPECT_EQ(game.Wait(), 1);  // no display
  EXPECT_NE(game.Output().find("Looking for TOP 10.DAT... found!\n"), std::string::npos) << game.Output();
  // The lower-case name is the one the tool gives a new table; the game must leave its content as
  // it was.
  EXPECT_EQ(dir.Read("top 10.dat"), DefaultTable);
}

}  // namespace
