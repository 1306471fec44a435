// The real game's start-up report and its failures, on a pipe and on a
// terminal, before any key is pressed.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "harness.h"
#include "shell/main_menu.h"
#include "startup_console.h"
#include "startup_report.h"
#include "support/game_data.h"

namespace {

using report::DefaultTable;

using report::Created;
using report::LoadedNoGraphics;
using report::Title;

// What is left of a run once it is over. On a terminal the stderr text is expected within output,
// as the colour test shows.
struct Ended {
  int exitCode;
  std::string output, errors;
};

// Runs the game in the folder to its end and gathers what it said. With the default empty display
// it ends by itself at the graphics error, so Wait needs no key press. A failed start is an EXPECT
// because gtest's ASSERT macros cannot be used in a function that returns a value.
Ended RunGame(const harness::Folder& dir, const std::string& display = "", bool terminal = false) {
  harness::Process game;
  EXPECT_TRUE(game.Start({GLIMBOS_BINARY, dir.Path(), display, terminal, {}, {}}));
  int code = game.Wait();
  return {code, game.Output(), game.Errors()};
}

TEST(StartUpReport, OnAPipeIsPlainText) {
  harness::Folder dir;
  harness::CopyGameData(dir);
  Ended first = RunGame(dir);
  EXPECT_EQ(first.output, Title + Created + LoadedNoGraphics);
  EXPECT_EQ(first.exitCode, 1);
  EXPECT_EQ(dir.Read("top 10.dat"), DefaultTable) << "created before the graphics mode is asked for";
  EXPECT_FALSE(dir.Exists("SPEED.DAT")) << "the speed file comes only after the graphics mode";
  EXPECT_FALSE(dir.Exists("speed.dat"));

  // The same folder again: the table the first run created is now found, so only that line of the
  // report changes.
  Ended second = RunGame(dir);
  EXPECT_EQ(second.output, Title + "Looking for TOP 10.DAT... found!\n" + LoadedNoGraphics);
  EXPECT_EQ(second.exitCode, 1);
}

// The game's own line names no cause; one line on stderr gives the one
// SDL reports.
TEST(StartUpReport, WithoutGraphicsStderrNamesTheCause) {
  struct CauseCase {
    const char* what;
    std::string display;
    std::vector<std::string> environment;
    std::string errors;
  };
  // WAYLAND_DISPLAY is emptied so that the tester's own Wayland session cannot supply a display.
  // The last case puts a raw escape byte in the driver's name; stderr must spell it out as the
  // four characters \x1B, or printing the message would clear the terminal.
  const std::vector<CauseCase> cases = {
      {"no display named", "", {"WAYLAND_DISPLAY="}, report::NoDisplayCause},
      {"a display that is not there", ":999999", {"WAYLAND_DISPLAY="},
       "glimbos: no video driver could reach the display: x11,KMSDRM not available\n"},
      {"a video driver SDL lacks", "", {"SDL_VIDEODRIVER=nothing\x1b[2J"},
       "glimbos: SDL_VIDEODRIVER asks for a video driver that cannot start: nothing\\x1B[2J not available\n"},
  };
  // A new folder for each case, so the table is created each time and stdout is the same whatever
  // the cause.
  for (const CauseCase& c : cases) {
    harness::Folder dir;
    harness::CopyGameData(dir);
    harness::Process game;
    ASSERT_TRUE(game.Start({GLIMBOS_BINARY, dir.Path(), c.display, false, c.environment, {}}));
    EXPECT_EQ(game.Wait(), 1) << c.what;
    EXPECT_EQ(game.Output(), Title + Created + LoadedNoGraphics) << c.what;
    EXPECT_EQ(game.Errors(), c.errors) << c.what;
  }
}

TEST(StartUpReport, OnATerminalShowsItsColours) {
  harness::Folder dir;
  harness::CopyGameData(dir);
  Ended result = RunGame(dir, "", true);
  EXPECT_EQ(result.exitCode, 1);
  std::vector<console::Run> runs = console::Parse(result.output);
  // Parse joins neighbours of one attribute, so a run ends only where the colour changes. White on
  // red is 15 on 4: code 97 gives 8 + 7, and code 41 gives PC colour 4. The title's newline is
  // already back in the normal colours. The stderr cause comes before the game's own graphics
  // line.
  const std::vector<console::Run> expected = {
      {"  GLIMBOS  V1.18  ", 15, 4, false},
      {"\n", -1, -1, false},
      {std::string(NoticeLine) + "\n", 15, -1, false},
      {"\n" + Created + report::Loaded + report::NoDisplayCause + report::NoGraphics, -1, -1, false},
  };
  EXPECT_EQ(runs, expected) << result.output;
  // Looked for in the raw output, since Parse drops clearing sequences. First and last match at
  // the same place means there is just one.
  EXPECT_NE(result.output.find("\033[2J"), std::string::npos) << "the screen is cleared first";
  EXPECT_EQ(result.output.rfind("\033[2J"), result.output.find("\033[2J")) << "and only once";
}

// One way to damage the data. Each row sets either remove or shorten; shortSize, the number of
// bytes kept, counts only with shorten.
struct DataCase {
  const char* what;
  const char* remove;        // a data file taken away, or nullptr
  const char* shorten;       // a data file cut short by one byte, or nullptr
  int32_t shortSize;
  std::string outputEnd;
  int exitCode;
};

class StartUpFailure : public harness::XTest {};

// A missing file is named on its status line and ends with exit code 1. A short one leaves that
// line without its newline and ends with 100 and a runtime error on stderr. The table is created
// before either file is read, so Created opens each expected ending.
TEST_F(StartUpFailure, StopsOnItsStatusLineWithoutGraphics) {
  const std::vector<DataCase> cases = {
      {"no SPRITES.DAT", "SPRITES.DAT", nullptr, 0, Created + "Calculating Sprites... File error: SPRITES.DAT\n", 1},
      {"no LEVELS.DAT", "LEVELS.DAT", nullptr, 0,
       Created + "Calculating Sprites...\nCalculating Levels... File error: LEVELS.DAT\n", 1},
      {"short SPRITES.DAT", nullptr, "SPRITES.DAT", 26078, Created + "Calculating Sprites...", 100},
      {"short LEVELS.DAT", nullptr, "LEVELS.DAT", 12686, Created + "Calculating Sprites...\nCalculating Levels...",
       100},
  };
  for (const auto& c : cases) {
    harness::Folder dir;
    harness::CopyGameData(dir);
    if (c.remove) std::remove(dir.File(c.remove).c_str());
    if (c.shorten) dir.Write(c.shorten, dir.Read(c.shorten).substr(0, static_cast<size_t>(c.shortSize)));
    // With a display there, only the failure keeps the window away.
    Ended result = RunGame(dir, Display());
    EXPECT_EQ(result.output, Title + c.outputEnd) << c.what;
    EXPECT_EQ(result.exitCode, c.exitCode) << c.what;
    EXPECT_FALSE(dir.Exists("SPEED.DAT") || dir.Exists("speed.dat")) << c.what << ": the graphics mode never came";
    if (c.exitCode == 100) {
      EXPECT_EQ(result.errors.find("Runtime error 100"), 0u) << c.what << ": " << result.errors;
    }
  }
}

TEST(StartUpReport, FindsLowerCaseDataFiles) {
  harness::Folder dir;
  // The data goes through a second folder so that the first holds only the respelled names.
  // Comparing the whole list of names then shows up a second table created under the usual
  // spelling.
  harness::Folder data;
  harness::CopyGameData(data);
  dir.Write("sprites.dat", data.Read("SPRITES.DAT"));
  dir.Write("Levels.dat", data.Read("LEVELS.DAT"));
  dir.Write("top 10.DAT", DefaultTable);
  Ended result = RunGame(dir);
  EXPECT_EQ(result.output, Title + "Looking for TOP 10.DAT... found!\n" + LoadedNoGraphics);
  std::vector<std::string> names{"Levels.dat", "sprites.dat", "top 10.DAT"};
  EXPECT_EQ(dir.Names(), names) << "nothing created beside them";
}

TEST(StartUpReport, TableThatCannotBeCreated) {
  harness::Folder dir;
  harness::CopyGameData(dir);
  // A folder under the table's name cannot be opened for writing, even by root, which permission
  // bits would not stop. The game reports the table as not found, fails to create it and stops
  // before the sprites.
  ASSERT_EQ(mkdir(dir.File("TOP 10.DAT").c_str(), 0755), 0);
  Ended result = RunGame(dir);
  EXPECT_EQ(result.output, Title + Created + "Cannot create TOP 10.DAT!\n");
  EXPECT_EQ(result.exitCode, 1);
}

}  // namespace
