// The start-up report, the data files it prepares, and its failures.
#include "shell/startup.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "engine/game_speed.h"
#include "gfx/grid_files.h"
#include "platform/display.h"
#include "scripted.h"
#include "shell/main_menu.h"
#include "support/folder.h"
#include "support/game_fixture.h"

namespace {

using support::DefaultTable;
using support::ExitCodeOf;

// A console run reduced to what the tests compare, with equality so that whole vectors can be
// checked at once.
struct Run {
  std::string text;
  int foreground, background;
  bool blink;
  bool operator==(const Run& o) const {
    return text == o.text && foreground == o.foreground && background == o.background && blink == o.blink;
  }
};

// Googletest finds this operator through the namespace of Run and uses it to print a mismatch as
// text and colours instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Run& run) {
  return out << "{\"" << run.text << "\", " << run.foreground << ", " << run.background << (run.blink ? ", blink}" : "}");
}

// The console log with neighbouring runs of the same colours joined.
std::vector<Run> Runs() {
  std::vector<Run> runs;
  for (const auto& r : scripted::ConsoleLog()) {
    // Joining makes the result independent of how the program splits its output: two writes in the
    // same colours count as one run. The expected reports can then be written as whole blocks of
    // text.
    if (!runs.empty() && runs.back().foreground == r.foreground && runs.back().background == r.background &&
        runs.back().blink == r.blink)
      runs.back().text += r.text;
    else
      runs.push_back({r.text, r.foreground, r.background, r.blink});
  }
  return runs;
}

// White on red for the title, then back to 7 on black, white for the notice, and 7 again for the
// status lines. The line feed before the status lines belongs to their run because it has the same
// colours and would be joined with them anyway.
std::vector<Run> Report(const std::string& statusLines) {
  return {{"  GLIMBOS  V1.18  ", 15, 4, false},
          {"\n", 7, 0, false},
          {std::string(NoticeLine) + "\n", 15, 0, false},
          {"\n" + statusLines, 7, 0, false}};
}

TEST(StartUp, ReportsAndCreatesBothTextFilesOnAFirstRun) {
  scripted::Reset();
  support::WorkFolder dir;
  support::WriteDataFiles(dir);
  StartUp();
  EXPECT_EQ(Runs(), Report("Looking for TOP 10.DAT... NOT found! Creating a new one.\n"
                           "Calculating Sprites...\nCalculating Levels...\n"));
  EXPECT_EQ(scripted::ConsoleClears(), 1);
  EXPECT_EQ(dir.Read("top 10.dat"), DefaultTable());
  EXPECT_EQ(dir.Read("speed.dat"), "170");
  EXPECT_EQ(GameSpeedSetting, 170);
  // The delay is 301 less the speed: 301 - 170 = 131.
  EXPECT_EQ(StepDelay, 131);
  EXPECT_EQ(CurrentVideoMode(), GraphicsMode);
}

TEST(StartUp, KeepsTheFilesItFinds) {
  scripted::Reset();
  support::WorkFolder dir;
  dir.Write("sprites.dat", support::FlatSpriteSheet());
  dir.Write("Levels.Dat", support::Levels());
  // A table of a single line is short of the usual ten, yet it must be reported as found and left
  // alone: at start-up its presence is what counts.
  dir.Write("Top 10.dat", "SOMEONE 00000001\r\n");
  dir.Write("SPEED.DAT", "25");
  StartUp();
  EXPECT_EQ(Runs(), Report("Looking for TOP 10.DAT... found!\nCalculating Sprites...\nCalculating Levels...\n"));
  EXPECT_EQ(dir.Read("Top 10.dat"), "SOMEONE 00000001\r\n");
  EXPECT_EQ(dir.Read("SPEED.DAT"), "25");
  EXPECT_EQ(GameSpeedSetting, 25);
  EXPECT_EQ(StepDelay, 276);
  // The exact listing shows that nothing was created beside the files found, and that their
  // mixed-case names were kept.
  EXPECT_EQ(dir.List(), "Levels.Dat\nSPEED.DAT\nTop 10.dat\nsprites.dat\n");
}

struct FailureCase {
  const char* what;
  // Fills the empty work folder for the case; it runs after the reset, so settings it makes on the
  // scripted machine are still in force when StartUp runs.
  void (*prepare)(const support::Folder& dir);
  std::string consoleEnd;  // how the plain text ends
  int exitCode;
  bool graphicsAskedFor;  // only after both data files are read
};

void NoSprites(const support::Folder& dir) { dir.Write("LEVELS.DAT", support::Levels()); }
void NoLevels(const support::Folder& dir) { dir.Write("SPRITES.DAT", support::FlatSpriteSheet()); }
// The full set is written first and the sheet then replaced by a shortened one, so the sprite file
// is the one thing that differs from a good start.
void ShortSprites(const support::Folder& dir) {
  support::WriteDataFiles(dir);
  dir.Write("SPRITES.DAT", support::FlatSpriteSheet().substr(0, 26078));
}
void ShortLevels(const support::Folder& dir) {
  support::WriteDataFiles(dir);
  dir.Write("LEVELS.DAT", support::Levels().substr(0, 12686));
}
// A folder under the table's name cannot be read or replaced as a file: the search reports it as
// not found, and creating the table then fails too.
void TableFolder(const support::Folder& dir) {
  support::WriteDataFiles(dir);
  mkdir((dir.Path() + "/TOP 10.DAT").c_str(), 0755);
}
void SpeedFolder(const support::Folder& dir) {
  support::WriteDataFiles(dir);
  mkdir((dir.Path() + "/SPEED.DAT").c_str(), 0755);
}
void NoGraphics(const support::Folder& dir) {
  support::WriteDataFiles(dir);
  scripted::SetGraphicsAvailable(false);
}

TEST(StartUp, FailuresContinueTheirStatusLine) {
  const std::string found = "Looking for TOP 10.DAT... NOT found! Creating a new one.\n";
  // The cases fail at the table, the sprites, the levels, the graphics mode and the speed file,
  // and the text printed before each failure shows that order. A missing data file adds a message
  // to its status line and ends with 1; a short one ends with 100 and leaves the status line as it
  // stands.
  const std::vector<FailureCase> cases = {
      {"table cannot be created", TableFolder, found + "Cannot create TOP 10.DAT!\n", 1, false},
      {"no SPRITES.DAT", NoSprites, found + "Calculating Sprites... File error: SPRITES.DAT\n", 1, false},
      {"no LEVELS.DAT", NoLevels,
       found + "Calculating Sprites...\nCalculating Levels... File error: LEVELS.DAT\n", 1, false},
      {"short SPRITES.DAT", ShortSprites, found + "Calculating Sprites...", 100, false},
      {"short LEVELS.DAT", ShortLevels, found + "Calculating Sprites...\nCalculating Levels...", 100, false},
      {"no graphics mode", NoGraphics,
       found + "Calculating Sprites...\nCalculating Levels...\nGraphics error: VGA or MCGA required.\n", 1, true},
      {"speed file cannot be created", SpeedFolder,
       found + "Calculating Sprites...\nCalculating Levels...\nFile error: SPEED.DAT\n", 1, true},
  };
  for (const auto& c : cases) {
    scripted::Reset();
    ForgetGridFiles();  // each case brings its own data files
    support::WorkFolder dir;
    c.prepare(dir);
    EXPECT_EQ(ExitCodeOf([] { StartUp(); }), c.exitCode) << c.what;
    std::string text = scripted::ConsoleText();
    // This must be fatal: if the text were shorter than the expected end, the unsigned subtraction
    // below would wrap round and substr would throw.
    ASSERT_GE(text.size(), c.consoleEnd.size()) << c.what << ": " << text;
    EXPECT_EQ(text.substr(text.size() - c.consoleEnd.size()), c.consoleEnd) << c.what;
    EXPECT_EQ(CurrentVideoMode(), TextMode) << c.what;
    // The count also rises when graphics mode is asked for and refused, as in the case without
    // graphics, so it tells whether start-up got that far and not whether the switch worked.
    EXPECT_EQ(scripted::VideoModeChanges() > 0, c.graphicsAskedFor) << c.what;
    for (const auto& run : Runs()) {
      // Runs are joined by colour, so the run checked here may hold the status lines along with
      // the message; a message in other colours would form a run of its own and fail.
      if (run.text.find("error") != std::string::npos || run.text.find("Cannot") != std::string::npos) {
        EXPECT_EQ(run.foreground, 7) << c.what << ": failure messages in the normal colours";
      }
    }
  }
}

TEST(StartUp, WithoutGraphicsTheTableIsThereButNoSpeedFile) {
  scripted::Reset();
  support::WorkFolder dir;
  NoGraphics(dir);
  EXPECT_EQ(ExitCodeOf([] { StartUp(); }), 1);
  // The table is created before graphics mode is asked for and the speed file after it, so a
  // refused mode leaves the first without the second. The listing puts capitals before small
  // letters.
  EXPECT_EQ(dir.List(), "LEVELS.DAT\nSPRITES.DAT\ntop 10.dat\n") << "no speed file yet";
  EXPECT_EQ(dir.Read("top 10.dat"), DefaultTable());
}

TEST(StartUp, BringsAStoredSpeedIntoRange) {
  // Stored values are brought into 0 to 300 before use, which keeps the delay between 1 and 301:
  // "999" becomes 300 and gives 1, while "-20" and "x" become 0 and give 301.
  const std::vector<std::pair<std::string, int16_t>> cases = {{"999", 300}, {"-20", 0}, {"x", 0}, {"300", 300}};
  for (const auto& [content, speed] : cases) {
    scripted::Reset();
    support::WorkFolder dir;
    support::WriteDataFiles(dir);
    dir.Write("SPEED.DAT", content);
    StartUp();
    EXPECT_EQ(GameSpeedSetting, speed) << content;
    EXPECT_EQ(StepDelay, 301 - speed) << content;
    EXPECT_EQ(dir.Read("SPEED.DAT"), content) << content << ": read, not rewritten";
  }
}

}  // namespace
