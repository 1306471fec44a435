// The real game when its two text files are taken away under it, made
// unreadable or replaced by a folder while it runs, and when the disk is
// full as it rewrites the table: the message and exit code it ends with,
// the terminal's colours back, and no table lost.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "faults.h"

namespace {

using faults::FaultTest;

enum class Fault { Deleted, Unreadable, Folder };

void Apply(const harness::Folder& dir, const std::string& file, Fault fault) {
  const std::string path = dir.File(file);
  if (fault == Fault::Unreadable) {
    ASSERT_EQ(chmod(path.c_str(), 0), 0);
    return;
  }
  std::filesystem::remove(path);
  if (fault == Fault::Folder) std::filesystem::create_directory(path);
}

struct FileCase {
  const char* name;
  const char* file;
  Fault fault;
  std::vector<std::string> keys;  // what makes the game open the file
  const char* message;            // "" when the game goes on
  int exitCode;
};

const FileCase FileCases[] = {
    // The table screen reads the table; so does the test after a game.
    {"TableDeletedThenShown", "TOP 10.DAT", Fault::Deleted, {"F4"}, "File error: TOP 10.DAT", 1},
    {"TableUnreadableThenShown", "TOP 10.DAT", Fault::Unreadable, {"F4"}, "File error: TOP 10.DAT", 1},
    {"TableAFolderThenShown", "TOP 10.DAT", Fault::Folder, {"F4"}, "File error: TOP 10.DAT", 1},
    {"TableDeletedBeforeTheScoreTest", "TOP 10.DAT", Fault::Deleted, {"F1", "Escape"}, "File error: TOP 10.DAT", 1},
    {"TableAFolderBeforeTheScoreTest", "TOP 10.DAT", Fault::Folder, {"F2", "Escape"}, "File error: TOP 10.DAT", 1},
    // Leaving the speed screen writes the speed file: one that is gone is
    // simply made again; one that cannot be replaced is an error.
    {"SpeedDeletedThenWritten", "SPEED.DAT", Fault::Deleted, {"F3", "plus", "Return"}, "", 0},
    {"SpeedUnreadableThenWritten", "SPEED.DAT", Fault::Unreadable, {"F3", "Return"}, "File error: SPEED.DAT", 1},
    {"SpeedAFolderThenWritten", "SPEED.DAT", Fault::Folder, {"F3", "Return"}, "File error: SPEED.DAT", 1},
};

// Test names say the case; so do the failure messages.
void PrintTo(const FileCase& c, std::ostream* out) { *out << c.name; }

class FileFaults : public FaultTest, public ::testing::WithParamInterface<FileCase> {};

TEST_P(FileFaults, EndWithTheFileErrorOrGoOn) {
  const FileCase& c = GetParam();
  const std::string window = StartGame({});
  ASSERT_FALSE(window.empty());
  Apply(dir_, c.file, c.fault);
  game_.Key(window, c.keys);
  if (c.exitCode == 0) {
    // Back on the title menu with the speed written anew; then quit.
    EXPECT_TRUE(WaitFor(window, {pictures::TitleScreen()}) == pictures::TitleScreen());
    game_.Key(window, "Escape");
  }
  EXPECT_EQ(game_.Wait(), c.exitCode);
  const std::string& output = game_.Output();
  if (c.exitCode != 0) {
    EXPECT_NE(output.find(std::string(c.message) + "\r\n"), std::string::npos) << output;
    EXPECT_EQ(output.find("PROGRAMMING:"), std::string::npos) << "no credits after a file error";
  } else {
    EXPECT_EQ(dir_.Read("speed.dat"), "171");
  }
  EXPECT_TRUE(faults::ColoursRestored(output)) << output;
  EXPECT_TRUE(WindowGone());
}

INSTANTIATE_TEST_SUITE_P(WhileRunning, FileFaults, ::testing::ValuesIn(FileCases),
                         [](const ::testing::TestParamInfo<FileCase>& info) { return std::string(info.param.name); });

// The table is read before the name is typed and written after it: what
// happens to it in between decides how the rewrite ends.
struct EntryCase {
  const char* name;
  Fault fault;
  int exitCode;
  const char* message;
};

const EntryCase EntryCases[] = {
    // Gone: written anew from what was read, and the game goes on.
    {"TableDeleted", Fault::Deleted, 0, ""},
    // Cannot be replaced: the platform's error report, "access denied".
    {"TableUnreadable", Fault::Unreadable, 5, "Runtime error 5"},
    {"TableAFolder", Fault::Folder, 5, "Runtime error 5"},
};

void PrintTo(const EntryCase& c, std::ostream* out) { *out << c.name; }

class EntryFaults : public FaultTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(EntryFaults, DuringTheNameEntry) {
  const EntryCase& c = GetParam();
  const std::string window = StartGame({faults::EveryoneEnters, ""});
  ASSERT_FALSE(window.empty());
  game_.Key(window, std::vector<std::string>{"F1", "Escape"});
  ASSERT_TRUE(WaitForNameEntry(window));
  Apply(dir_, "TOP 10.DAT", c.fault);
  game_.Key(window, "Return");
  if (c.exitCode == 0) {
    Expect(window, {pictures::TableScreen(faults::AfterEmptyEntry)}, "the table", 10, true);
    // The table screen takes only the last key of a pause: Esc for the
    // title waits until the title shows.
    game_.Key(window, "Return");
    Expect(window, {pictures::TitleScreen()}, "the title menu");
    game_.Key(window, "Escape");
  }
  EXPECT_EQ(game_.Wait(), c.exitCode);
  const std::string& output = game_.Output();
  // A table made anew takes the name the game asks for.
  const char* table = c.fault == Fault::Deleted ? "top 10.dat" : "TOP 10.DAT";
  if (c.exitCode == 0) {
    EXPECT_EQ(dir_.Read(table), faults::AfterEmptyEntry);
  } else {
    EXPECT_NE(output.find(std::string(c.message) + "\r\n"), std::string::npos) << output;
  }
  EXPECT_EQ(faults::DataNames(dir_), faults::Names({"LEVELS.DAT", "SPEED.DAT", "SPRITES.DAT", table}));
  EXPECT_TRUE(faults::ColoursRestored(output)) << output;
  EXPECT_TRUE(WindowGone());
}

INSTANTIATE_TEST_SUITE_P(WhileTyping, EntryFaults, ::testing::ValuesIn(EntryCases),
                         [](const ::testing::TestParamInfo<EntryCase>& info) { return std::string(info.param.name); });

// A full disk: the table's rewrite cannot be written. The game is run with
// a file-size limit (SIGXFSZ ignored, so the write fails instead).
class FullDisk : public FaultTest, public ::testing::WithParamInterface<int> {};

TEST_P(FullDisk, EndsWithTheWriteErrorAndKeepsTheOldTable) {
  const int limit = GetParam();
  const std::string wrapper = "trap '' XFSZ; exec prlimit --fsize=" + std::to_string(limit) + " \"$0\"";
  faults::GameSetup setup{faults::EveryoneEnters, wrapper};
  setup.screenshots = false;
  const std::string window = StartGame(setup);
  ASSERT_FALSE(window.empty());
  // Give up at once, which enters the table, and type a name: the keys
  // wait in the keyboard buffer until each screen reads them.
  game_.Key(window, std::vector<std::string>{"F1", "Escape", "A", "Return"});
  EXPECT_EQ(game_.Wait(), 101);
  const std::string& output = game_.Output();
  EXPECT_NE(output.find("Runtime error 101\r\n"), std::string::npos) << output;
  EXPECT_EQ(dir_.Read("TOP 10.DAT"), faults::EveryoneEnters);
  EXPECT_EQ(faults::DataNames(dir_), faults::Names({"LEVELS.DAT", "SPEED.DAT", "SPRITES.DAT", "TOP 10.DAT"}));
  EXPECT_TRUE(faults::ColoursRestored(output)) << output;
  EXPECT_TRUE(WindowGone());
}

// No byte fits, or the first hundred of the 180.
INSTANTIATE_TEST_SUITE_P(Limits, FullDisk, ::testing::Values(0, 100));

}  // namespace
