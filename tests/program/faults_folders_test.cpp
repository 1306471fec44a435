// What a folder may hold or lack, on the real programs: FIFOs and devices
// under the data files' names, no /proc (some containers and chroots), a
// shared install whose folder the player may not write, links to the text
// files, and the umask for new files. The game and scorereset write where
// they can and refuse the rest at once, with the messages they always gave.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "faults.h"
#include "support/file_kinds.h"

namespace {

using faults::FaultTest;

using report::Done;
using report::NotDone;

struct Outcome {
  int exitCode;
  std::string output;
};

// Runs a program in the folder through a shell wrapper that ends by
// exec'ing "$0" (the program), on pipes, without a display.
Outcome RunIn(const harness::Folder& dir, const char* binary, const std::string& wrapper = "exec \"$0\"") {
  harness::Process program;
  EXPECT_TRUE(program.Start({"/bin/sh", dir.Path(), "", false, {}, {"-c", wrapper, binary}}));
  const int code = program.Wait(10);
  return {code, program.Output() + program.Errors()};
}

// A private mount namespace in which /proc is unmounted; the host keeps its own.
const std::string WithoutProc =
    "exec unshare --mount --propagation private sh -c 'umount -l /proc && exec \"$0\"' \"$0\"";
// The unprivileged user nobody.
const std::string AsNobody = "exec setpriv --reuid=65534 --regid=65534 --clear-groups \"$0\"";

bool CanRunWithoutProc() {
  return harness::RunCommand(
      {"unshare", "--mount", "--propagation", "private", "sh", "-c", "umount -l /proc && test ! -e /proc/self"}, {},
      nullptr);
}

bool CanRunAsNobody() {
  return geteuid() == 0 &&
         harness::RunCommand({"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "true"}, {}, nullptr);
}

using support::IsFifo;
using support::IsLink;
using support::ModeOf;

enum class NotRegular { Fifo, Device, Folder };

void Make(const harness::Folder& dir, const std::string& name, NotRegular kind) {
  const std::string path = dir.File(name);
  std::filesystem::remove(path);
  bool made = kind == NotRegular::Fifo     ? mkfifo(path.c_str(), 0666) == 0
              : kind == NotRegular::Device ? symlink("/dev/null", path.c_str()) == 0
                                           : std::filesystem::create_directory(path);
  ASSERT_TRUE(made) << path;
}

// A FIFO used to hold the start-up in open() for ever. Now it, and a
// device, end the start-up as a folder in the file's place always did.
TEST(NotARegularFile, EndsTheStartUpAsAFileThatCannotBeOpened) {
  struct Case {
    const char* file;
    const char* message;
  };
  const Case cases[] = {
      {"TOP 10.DAT", "Cannot create TOP 10.DAT!"},
      {"SPRITES.DAT", "File error: SPRITES.DAT"},
      {"LEVELS.DAT", "File error: LEVELS.DAT"},
  };
  for (const Case& c : cases) {
    harness::Folder reference;
    harness::CopyGameData(reference);
    reference.Write("TOP 10.DAT", faults::DefaultTable);
    Make(reference, c.file, NotRegular::Folder);
    const Outcome expected = RunIn(reference, GLIMBOS_BINARY);
    EXPECT_NE(expected.output.find(std::string(c.message) + "\n"), std::string::npos) << expected.output;
    EXPECT_EQ(expected.exitCode, 1);
    for (NotRegular kind : {NotRegular::Fifo, NotRegular::Device}) {
      SCOPED_TRACE(std::string(c.file) + (kind == NotRegular::Fifo ? " a FIFO" : " a link to a device"));
      harness::Folder dir;
      harness::CopyGameData(dir);
      dir.Write("TOP 10.DAT", faults::DefaultTable);
      Make(dir, c.file, kind);
      const Outcome run = RunIn(dir, GLIMBOS_BINARY);
      EXPECT_EQ(run.exitCode, expected.exitCode);
      EXPECT_EQ(run.output, expected.output);
      if (kind == NotRegular::Fifo) {
        EXPECT_TRUE(IsFifo(dir.File(c.file))) << "left as it was";
      }
    }
  }
}

TEST(NotARegularFile, IsNotResetByScorereset) {
  for (NotRegular kind : {NotRegular::Fifo, NotRegular::Device}) {
    harness::Folder dir;
    Make(dir, "TOP 10.DAT", kind);
    const Outcome run = RunIn(dir, SCORERESET_BINARY);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, NotDone);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"TOP 10.DAT"});
  }
}

class FolderFaults : public FaultTest {};

// The speed file is first needed once the window is open.
TEST_F(FolderFaults, ASpeedFileThatIsAFifoEndsTheStartUpWithItsFileError) {
  harness::CopyGameData(dir_);
  dir_.Write("TOP 10.DAT", faults::DefaultTable);
  Make(dir_, "SPEED.DAT", NotRegular::Fifo);
  ASSERT_TRUE(game_.Start({GLIMBOS_BINARY, dir_.Path(), Display(), true, {}, {}}));
  EXPECT_EQ(game_.Wait(10), 1);
  EXPECT_NE(game_.Output().find("File error: SPEED.DAT\r\n"), std::string::npos) << game_.Output();
  EXPECT_TRUE(faults::ColoursRestored(game_.Output()));
  EXPECT_TRUE(IsFifo(dir_.File("SPEED.DAT")));
}

// Each way of reaching the files: the game writes the speed and a typed
// name, scorereset then puts the default back, and each lands where the
// files really are.
struct Where {
  const char* name;
  std::string wrapper;
  std::function<bool()> available;
  std::function<void(const harness::Folder&)> prepare;
  const char* table;  // where the table and the speed are, in the folder
  const char* speed;
  std::function<void(const harness::Folder&)> check;
};

void PrintTo(const Where& where, std::ostream* out) { *out << where.name; }

const Where Places[] = {
    {"WithoutProc", WithoutProc, CanRunWithoutProc, nullptr, "TOP 10.DAT", "SPEED.DAT",
     [](const harness::Folder& dir) {
       EXPECT_EQ(faults::DataNames(dir), faults::Names({"LEVELS.DAT", "SPEED.DAT", "SPRITES.DAT", "TOP 10.DAT"}));
     }},
    // A shared install: the folder is root's, the two files may be written by all.
    {"AFolderThePlayerMayNotWrite", AsNobody, CanRunAsNobody,
     [](const harness::Folder& dir) {
       ASSERT_EQ(chmod(dir.Path().c_str(), 0755), 0);
       ASSERT_EQ(chmod(dir.File("TOP 10.DAT").c_str(), 0666), 0);
       ASSERT_EQ(chmod(dir.File("SPEED.DAT").c_str(), 0666), 0);
     },
     "TOP 10.DAT", "SPEED.DAT",
     [](const harness::Folder& dir) {
       EXPECT_EQ(faults::DataNames(dir), faults::Names({"LEVELS.DAT", "SPEED.DAT", "SPRITES.DAT", "TOP 10.DAT"}));
       EXPECT_EQ(ModeOf(dir.File("TOP 10.DAT")), 0666u);
       EXPECT_EQ(ModeOf(dir.File("SPEED.DAT")), 0666u);
     }},
    // The table by a relative link, the speed by an absolute one, both into
    // a folder of their own.
    {"Links", "exec \"$0\"", [] { return true; },
     [](const harness::Folder& dir) {
       std::filesystem::create_directory(dir.File("shared"));
       std::filesystem::rename(dir.File("TOP 10.DAT"), dir.File("shared/table"));
       std::filesystem::rename(dir.File("SPEED.DAT"), dir.File("shared/speed"));
       ASSERT_EQ(symlink("shared/table", dir.File("TOP 10.DAT").c_str()), 0);
       ASSERT_EQ(symlink(dir.File("shared/speed").c_str(), dir.File("SPEED.DAT").c_str()), 0);
     },
     "shared/table", "shared/speed",
     [](const harness::Folder& dir) {
       EXPECT_TRUE(IsLink(dir.File("TOP 10.DAT")) && IsLink(dir.File("SPEED.DAT"))) << "the links stay";
       EXPECT_EQ(faults::DataNames(dir),
                 faults::Names({"LEVELS.DAT", "SPEED.DAT", "SPRITES.DAT", "TOP 10.DAT", "shared"}));
       EXPECT_EQ(support::NamesIn(dir.File("shared")), faults::Names({"speed", "table"}))
           << "nothing beside the targets";
     }},
};

class WritesWhereTheFilesAre : public FaultTest, public ::testing::WithParamInterface<Where> {};

TEST_P(WritesWhereTheFilesAre, TheSpeedANameAndAReset) {
  const Where& where = GetParam();
  if (!where.available()) GTEST_SKIP() << where.name << " cannot be arranged on this machine";
  faults::GameSetup setup{faults::EveryoneEnters, where.wrapper};
  setup.prepare = where.prepare;
  setup.screenshots = false;  // a folder the player may not write takes none
  const std::string window = StartGame(setup);
  ASSERT_FALSE(window.empty());
  // The keys wait in the keyboard buffer until each screen reads them.
  game_.Key(window, std::vector<std::string>{"F3", "plus", "Return", "F1", "Escape", "A", "B", "Return"});
  const std::string entered = "AB      00000000\r\n" + faults::EveryoneEnters.substr(0, 9 * 18);
  const double until = harness::Now() + 15;
  while (dir_.Read(where.table) != entered && game_.Running() && harness::Now() < until) harness::Sleep(0.05);
  EXPECT_EQ(dir_.Read(where.table), entered);
  EXPECT_EQ(dir_.Read(where.speed), "171");
  ASSERT_TRUE(game_.Running()) << game_.Output();
  game_.Signal(SIGTERM);
  EXPECT_EQ(game_.Wait(), 128 + SIGTERM);
  EXPECT_EQ(game_.Output().find("error"), std::string::npos) << game_.Output();

  const Outcome reset = RunIn(dir_, SCORERESET_BINARY, where.wrapper);
  EXPECT_EQ(reset.exitCode, 0);
  EXPECT_EQ(reset.output, Done);
  EXPECT_EQ(dir_.Read(where.table), faults::DefaultTable);
  where.check(dir_);
}

INSTANTIATE_TEST_SUITE_P(Places, WritesWhereTheFilesAre, ::testing::ValuesIn(Places),
                         [](const ::testing::TestParamInfo<Where>& info) { return std::string(info.param.name); });

TEST(Links, ALinkThatLeadsNowhereIsRefusedAsBefore) {
  harness::Folder dir;
  harness::CopyGameData(dir);
  ASSERT_EQ(symlink("gone/table", dir.File("TOP 10.DAT").c_str()), 0);
  const Outcome reset = RunIn(dir, SCORERESET_BINARY);
  EXPECT_EQ(reset.exitCode, 0);
  EXPECT_EQ(reset.output, NotDone);
  const Outcome game = RunIn(dir, GLIMBOS_BINARY);
  EXPECT_EQ(game.exitCode, 1);
  EXPECT_NE(game.output.find("Cannot create TOP 10.DAT!\n"), std::string::npos) << game.output;
  EXPECT_TRUE(IsLink(dir.File("TOP 10.DAT")));
  EXPECT_EQ(faults::DataNames(dir), faults::Names({"LEVELS.DAT", "SPRITES.DAT", "TOP 10.DAT"}));
}

// The table made by scorereset or by the game's start-up.
TEST(NewFiles, TakeTheModeTheUmaskAllows) {
  struct Case {
    const char* umask;
    mode_t mode;
  };
  const Case cases[] = {{"077", 0600}, {"027", 0640}, {"002", 0664}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("umask ") + c.umask);
    const std::string wrapper = std::string("umask ") + c.umask + "; exec \"$0\"";
    harness::Folder byTool, byGame;
    harness::CopyGameData(byGame);
    EXPECT_EQ(RunIn(byTool, SCORERESET_BINARY, wrapper).exitCode, 0);
    EXPECT_EQ(RunIn(byGame, GLIMBOS_BINARY, wrapper).exitCode, 1);  // no display
    EXPECT_EQ(ModeOf(byTool.File("top 10.dat")), c.mode);
    EXPECT_EQ(ModeOf(byGame.File("top 10.dat")), c.mode);
  }
}

}  // namespace
