// --record FILE on the real game: a file that cannot be written is refused
// before the game starts, with one line naming it; one that turns out not
// to fit at the end (a full disk) is told in one line naming it, with
// exit code 1, and the rest of the way out is as clean as ever.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "faults.h"
#include "harness.h"
#include "support/other_user.h"

namespace {

struct RefusedCase {
  const char* name;
  const char* target;  // as the command line gives it, from the game's folder
  // Makes what the target meets in the game's folder.
  std::function<void(const harness::Folder&)> prepare;
  bool asPlayer;       // run as another user than the folders' owner
  const char* reason;  // what the line says after the target
};

const RefusedCase RefusedCases[] = {
    {"MissingFolder", "gone/game.rec", [](const harness::Folder&) {}, false,
     "cannot record there: No such file or directory"},
    // A folder all may write in, like /tmp, where another user has put a
    // link under the name.
    {"PlantedLink", "shared/game.rec",
     [](const harness::Folder& dir) {
       ASSERT_EQ(mkdir(dir.File("shared").c_str(), 01777), 0);
       ASSERT_EQ(chmod(dir.File("shared").c_str(), 01777), 0);
       ASSERT_EQ(symlink(dir.File("victim").c_str(), dir.File("shared/game.rec").c_str()), 0);
       ASSERT_EQ(lchown(dir.File("shared/game.rec").c_str(), support::Stranger, support::Stranger), 0);
     },
     false, "cannot be written: a link that another user put there"},
    {"ReadOnlyFolder", "kept/game.rec",
     [](const harness::Folder& dir) { ASSERT_EQ(mkdir(dir.File("kept").c_str(), 0555), 0); }, true,
     "cannot be written: Permission denied"},
};

void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }

class RecordRefused : public harness::XTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RecordRefused, BeforeTheGameStarts) {
  const RefusedCase& c = GetParam();
  if (c.asPlayer && !support::CanActAsOthers()) GTEST_SKIP() << "needs root to act as another user";
  harness::Folder dir;
  harness::CopyGameData(dir);
  ASSERT_NO_FATAL_FAILURE(c.prepare(dir));
  // The player may read the game's folder and its files, and write none.
  ASSERT_EQ(chmod(dir.Path().c_str(), 0755), 0);
  const std::string before = dir.List();
  harness::Launch launch{GLIMBOS_BINARY, dir.Path(), Display(), false, {}, {"--window", "--record", c.target}};
  if (c.asPlayer) {
    const std::string id = std::to_string(support::Player);
    launch = {"/usr/bin/setpriv",
              dir.Path(),
              Display(),
              false,
              {},
              {"--reuid=" + id, "--regid=" + id, "--clear-groups", GLIMBOS_BINARY, "--window", "--record", c.target}};
  }
  harness::Process game;
  ASSERT_TRUE(game.Start(launch));
  EXPECT_EQ(game.Wait(), 1);
  // Refused before the start-up report: the game printed nothing.
  EXPECT_EQ(game.Output(), "");
  EXPECT_EQ(game.Errors(), std::string("glimbos: ") + c.target + ": " + c.reason + "\n");
  EXPECT_EQ(dir.List(), before);
  EXPECT_FALSE(dir.Exists("victim"));
}

INSTANTIATE_TEST_SUITE_P(Targets, RecordRefused, ::testing::ValuesIn(RefusedCases),
                         [](const ::testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

// The disk is full when the game ends: the game runs with no room for a
// byte of a file (a file-size limit, SIGXFSZ ignored so that the write
// fails instead), which only the recording needs on a game quit at once.
class RecordOnAFullDisk : public faults::FaultTest {};

TEST_F(RecordOnAFullDisk, SaysSoInOneLineAndEndsCleanly) {
  faults::GameSetup setup;
  setup.wrapper = "trap '' XFSZ; exec prlimit --fsize=0 \"$0\" --window --record game.rec";
  setup.screenshots = false;
  const std::string window = StartGame(setup);
  ASSERT_FALSE(window.empty());
  game_.Key(window, "Escape");
  EXPECT_EQ(game_.Wait(), 1);
  const std::string& output = game_.Output();
  // On the terminal: the start-up report, the credits, and one line of
  // the game's own about the recording.
  size_t lines = 0;
  for (size_t at = output.find("glimbos: "); at != std::string::npos; at = output.find("glimbos: ", at + 1)) ++lines;
  EXPECT_EQ(lines, 1u) << output;
  EXPECT_NE(output.find("glimbos: game.rec: the recording cannot be written: File too large\r\n"), std::string::npos)
      << output;
  EXPECT_NE(output.find("Thank you for playing!"), std::string::npos) << output;
  EXPECT_EQ(output.find("Runtime error"), std::string::npos) << output;
  EXPECT_TRUE(faults::ColoursRestored(output)) << output;
  EXPECT_TRUE(WindowGone());
  EXPECT_EQ(faults::DataNames(dir_), faults::Names({"LEVELS.DAT", "SPEED.DAT", "SPRITES.DAT", "TOP 10.DAT"}));
  EXPECT_EQ(dir_.Read("TOP 10.DAT"), faults::DefaultTable);
}

}  // namespace
