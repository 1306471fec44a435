// The command lines of both programs: --help, --version and mistakes
// answer at once and touch no file; the game's --user-folder moves its
// files into the player's own folder, and so does the tool's.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "harness.h"
#include "startup_report.h"
#include "support/file_bytes.h"
#include "support/game_data.h"

namespace {

namespace fs = std::filesystem;

using report::Created;
using report::DefaultTable;
using report::LoadedNoGraphics;
using report::Title;

// Every file below a folder with its bytes, folders as "name/".
std::map<std::string, std::string> Contents(const std::string& folder) {
  // Keyed by the path relative to the folder and kept sorted, so two snapshots compare equal
  // whatever order the directory is read in. A folder that does not exist makes the iterator
  // throw.
  std::map<std::string, std::string> contents;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    std::string name = fs::relative(entry.path(), folder);
    if (entry.is_directory()) {
      // Folders get an entry of their own, with no bytes, so that a newly made empty folder also
      // changes the map.
      contents[name + "/"] = "";
    } else {
      contents[name] = support::ReadBytes(entry.path());
    }
  }
  return contents;
}

// One command line and what it must give. An empty outputStart means that stdout must be wholly
// empty, not that it goes unchecked.
struct Answer {
  std::vector<std::string> arguments;
  int exitCode;
  std::string outputStart;  // what stdout starts with
  std::string errors;       // all of stderr
};

// The whole of stderr for a refused command line. Mistake("glimbos", "extra operand 'level1'")
// gives "glimbos: extra operand 'level1'", then the line "Try 'glimbos --help' for more
// information."
std::string Mistake(const std::string& program, const std::string& what) {
  return program + ": " + what + "\nTry '" + program + " --help' for more information.\n";
}

// Runs the program on each command line in a folder holding a game's
// files and in a home whose player's folder is empty, and checks that
// neither changed.
void CheckAnswers(const char* binary, const std::string& program, const std::vector<Answer>& answers) {
  for (const Answer& a : answers) {
    std::string line;
    for (const std::string& word : a.arguments) line += " [" + word + "]";
    // Fresh folders for each command line, so a file one run leaves behind cannot end up in the
    // next run's snapshot.
    harness::Folder dir, home;
    harness::CopyGameData(dir);
    // A table of one short line, not the default one: a tool that went on to its reset would
    // rewrite it, and the comparison of the folder's bytes would show that.
    dir.Write("TOP 10.DAT", "ME      00000001\r\n");
    dir.Write("SPEED.DAT", "42");
    // Made beforehand and left empty, so the snapshot holds ".local/share/glimbos/" and a file put
    // there shows up as a difference.
    fs::create_directories(home.File(".local/share/glimbos"));
    std::map<std::string, std::string> before = Contents(dir.Path()), homeBefore = Contents(home.Path());

    harness::Process process;
    // HOME leads to the temporary home, and the empty XDG_DATA_HOME keeps a setting of the
    // developer's own from moving the player's folder elsewhere. A failed start returns from this
    // function, so the remaining command lines are not tried.
    ASSERT_TRUE(process.Start({binary, dir.Path(), "", false, {"HOME=" + home.Path(), "XDG_DATA_HOME="}, a.arguments}));
    EXPECT_EQ(process.Wait(), a.exitCode) << program << line;
    EXPECT_EQ(process.Output().substr(0, a.outputStart.size()), a.outputStart) << program << line;
    // An empty start matches whatever was printed, so a run that must print nothing needs this
    // second check.
    if (a.outputStart.empty()) {
      EXPECT_EQ(process.Output(), "") << program << line;
    }
    EXPECT_EQ(process.Errors(), a.errors) << program << line;
    EXPECT_EQ(Contents(dir.Path()), before) << program << line << ": the current folder is untouched";
    EXPECT_EQ(Contents(home.Path()), homeBefore) << program << line << ": the player's folder is untouched";
  }
}

TEST(Options, TheGameAnswersAndTouchesNothing) {
  const std::string usage = "Usage: glimbos [OPTION]...\n";
  const std::string version = "glimbos (GLIMBOS) 1.18\n";
  // Words count from left to right and the first one that settles the matter wins: "--help
  // --bogus" answers with 0, "--bogus --help" is refused with 2. A long option may be shortened
  // ("--he"), short ones may share a dash ("-wV"), and after "--" even "--help" is an operand. The
  // volume of twenty nines does not fit in 64 bits and must be refused, not wrapped into the
  // range.
  const std::vector<Answer> answers = {
      {{"--help"}, 0, usage, ""},
      {{"-h"}, 0, usage, ""},
      {{"--he"}, 0, usage, ""},
      {{"--window", "--user-folder", "--help"}, 0, usage, ""},
      {{"--help", "--bogus"}, 0, usage, ""},
      {{"--version"}, 0, version, ""},
      {{"-V"}, 0, version, ""},
      {{"-wV"}, 0, version, ""},
      {{"--bogus"}, 2, "", Mistake("glimbos", "unrecognized option '--bogus'")},
      {{"-x"}, 2, "", Mistake("glimbos", "invalid option -- 'x'")},
      {{"level1"}, 2, "", Mistake("glimbos", "extra operand 'level1'")},
      {{"--", "--help"}, 2, "", Mistake("glimbos", "extra operand '--help'")},
      {{"--window=no"}, 2, "", Mistake("glimbos", "option '--window' doesn't allow an argument")},
      {{"--user-folder", "--nope"}, 2, "", Mistake("glimbos", "unrecognized option '--nope'")},
      {{"--bogus", "--help"}, 2, "", Mistake("glimbos", "unrecognized option '--bogus'")},
      {{"--volume", "0", "-i", "--no-sleep", "--help"}, 0, usage, ""},
      {{"--no-sleep=yes"}, 2, "", Mistake("glimbos", "option '--no-sleep' doesn't allow an argument")},
      {{"--volume=100", "--version"}, 0, version, ""},
      {{"--volume"}, 2, "", Mistake("glimbos", "option '--volume' requires an argument")},
      {{"--volume", "101"}, 2, "", Mistake("glimbos", "the volume is a whole number from 0 to 100, not '101'")},
      {{"--volume=-1"}, 2, "", Mistake("glimbos", "the volume is a whole number from 0 to 100, not '-1'")},
      {{"--volume", "5x"}, 2, "", Mistake("glimbos", "the volume is a whole number from 0 to 100, not '5x'")},
      {{"--volume", ""}, 2, "", Mistake("glimbos", "the volume is a whole number from 0 to 100, not ''")},
      {{"--volume", "99999999999999999999"}, 2, "",
       Mistake("glimbos", "the volume is a whole number from 0 to 100, not '99999999999999999999'")},
      {{"--integer-scale=yes"}, 2, "", Mistake("glimbos", "option '--integer-scale' doesn't allow an argument")},
  };
  CheckAnswers(GLIMBOS_BINARY, "glimbos", answers);
}

TEST(Options, TheToolAnswersAndTouchesNothing) {
  const std::string usage = "Usage: scorereset [OPTION]...\n";
  // The tool shares the game's wording but not its options, so --window is unknown here. -u takes
  // no value: in "-u now" the second word is an operand, and the tool must stop before it resets a
  // table.
  const std::vector<Answer> answers = {
      {{"--help"}, 0, usage, ""},
      {{"-h"}, 0, usage, ""},
      {{"--user-folder", "--help"}, 0, usage, ""},
      {{"--version"}, 0, "scorereset (GLIMBOS) 1.18\n", ""},
      {{"-V"}, 0, "scorereset (GLIMBOS) 1.18\n", ""},
      {{"--window"}, 2, "", Mistake("scorereset", "unrecognized option '--window'")},
      {{"-y"}, 2, "", Mistake("scorereset", "invalid option -- 'y'")},
      {{"yes"}, 2, "", Mistake("scorereset", "extra operand 'yes'")},
      {{"-u", "now"}, 2, "", Mistake("scorereset", "extra operand 'now'")},
  };
  CheckAnswers(SCORERESET_BINARY, "scorereset", answers);
}

TEST(Options, HelpNamesEveryOptionTheKeysAndTheFiles) {
  struct Expected {
    const char* binary;
    std::vector<std::string> words;
  };
  // Each word is looked for as plain text anywhere in the help. The comma in "-h," ties it to the
  // short option, as "--help" alone would not contain it.
  const std::vector<Expected> programs = {
      {GLIMBOS_BINARY,
       {"--window", "--full-screen", "--user-folder", "--integer-scale", "--volume N", "--no-sleep", "--help",
        "--version", "-w,", "-f,", "-u,", "-i,", "-h,", "-V,", "Keys:", "F1", "Esc", "digits 1 to 5", "arrow keys",
        "w a s d", "Caps Lock", "P, H, K and M", "p no longer pauses", "--keys", "glimbos.conf", "Alt+Enter", "Alt+F4 ends the game at once", "Files:", "SPRITES.DAT", "LEVELS.DAT",
        "SPEED.DAT", "TOP 10.DAT", "XDG_DATA_DIRS", ".local/share/glimbos"}},
      {SCORERESET_BINARY,
       {"--user-folder", "--help", "--version", "-u,", "-h,", "-V,", "TOP 10.DAT", ".local/share/glimbos"}},
  };
  for (const Expected& p : programs) {
    harness::Folder dir;
    harness::Process process;
    // The folder is empty, so --help must work without the game's data files.
    ASSERT_TRUE(process.Start({p.binary, dir.Path(), "", false, {}, {"--help"}}));
    EXPECT_EQ(process.Wait(), 0);
    for (const std::string& word : p.words)
      EXPECT_NE(process.Output().find(word), std::string::npos) << p.binary << " --help lacks " << word;
    size_t longest = 0;
    // Each newline found ends a line, and end - start is that line's length in bytes without the
    // newline. The next search starts one past it; text after the last newline is not measured.
    // The longest may have 79 bytes.
    for (size_t start = 0, end; (end = process.Output().find('\n', start)) != std::string::npos; start = end + 1)
      longest = std::max(longest, end - start);
    EXPECT_LT(longest, 80u) << p.binary << ": every line fits a terminal";
  }
}

TEST(Options, HelpOnAFullDiskIsAWriteError) {
  for (const char* binary : {GLIMBOS_BINARY, SCORERESET_BINARY}) {
    std::string output;
    // The order of the redirections matters: stderr is first joined to the captured stdout, and
    // only then does stdout go to /dev/full, where each write fails for lack of space. The other
    // way round the message would be lost there too. The echo adds the program's exit status as
    // the last line.
    std::string command = std::string(binary) + " --help 2>&1 >/dev/full; echo $?";
    EXPECT_TRUE(harness::RunCommand({"sh", "-c", command}, {}, &output)) << binary;
    std::string name = fs::path(binary).filename();
    EXPECT_EQ(output, name + ": write error: No space left on device\n1\n") << binary;
  }
}

// The player's own folder: where --user-folder puts it for each setting of
// XDG_DATA_HOME, made when missing, with the game's files inside and the
// current folder left alone.
TEST(Options, UserFolderKeepsTheFilesInThePlayersFolder) {
  struct FolderCase {
    const char* what;
    std::string dataHome;  // XDG_DATA_HOME; "@" stands for the test's folder
    std::string folder;    // where the files go, below the test's folder
  };
  // A relative XDG_DATA_HOME is ignored, as the XDG standard asks, and the default below HOME is
  // used. If it were followed from the current folder, "here" would no longer be empty at the end.
  const std::vector<FolderCase> cases = {
      {"XDG_DATA_HOME not set", "", "home/.local/share/glimbos"},
      {"XDG_DATA_HOME set", "@/data", "data/glimbos"},
      {"XDG_DATA_HOME relative, so not counted", "data", "home/.local/share/glimbos"},
  };
  for (const FolderCase& c : cases) {
    harness::Folder top, data;
    fs::create_directories(top.File("here"));
    // Only the home itself is made; the programs have to make the folders below it.
    fs::create_directories(top.File("home"));
    fs::create_directories(data.File("glimbos"));
    harness::CopyGameData(data);
    // The data files go where XDG_DATA_DIRS leads, in its "glimbos" folder, so the game finds them
    // although neither the current folder nor the player's has them.
    fs::rename(data.File("SPRITES.DAT"), data.File("glimbos/SPRITES.DAT"));
    fs::rename(data.File("LEVELS.DAT"), data.File("glimbos/LEVELS.DAT"));
    std::string dataHome = c.dataHome;
    // "@/data" becomes the test folder's path followed by "/data", known only once the folder
    // exists.
    if (!dataHome.empty() && dataHome[0] == '@') dataHome = top.Path() + dataHome.substr(1);
    const std::vector<std::string> environment = {"HOME=" + top.File("home"), "XDG_DATA_HOME=" + dataHome,
                                                  "XDG_DATA_DIRS=" + data.Path()};

    harness::Process game;
    ASSERT_TRUE(game.Start({GLIMBOS_BINARY, top.File("here"), "", false, environment, {"--user-folder"}}));
    EXPECT_EQ(game.Wait(), 1) << c.what << ": no display here";
    EXPECT_EQ(game.Output(), Title + Created + LoadedNoGraphics) << c.what;
    std::string folder = top.File(c.folder);
    // The whole map is compared: the table must be there, and nothing else, such as a copy of the
    // data files.
    EXPECT_EQ(Contents(folder), (std::map<std::string, std::string>{{"top 10.dat", DefaultTable}})) << c.what;
    struct stat info;
    ASSERT_EQ(stat(folder.c_str(), &info), 0);
    // st_mode also holds the file type, so only the permission bits are compared.
    EXPECT_EQ(info.st_mode & 0777, 0700u) << c.what << ": made private to the player";
    EXPECT_TRUE(fs::is_empty(top.File("here"))) << c.what;

    // The tool resets that table, not one in its current folder.
    fs::remove(folder + "/top 10.dat");
    // The table comes back under its upper-case name with other contents. The tool must rewrite
    // this very file: a second table in lower case beside it would fail the comparison below.
    support::WriteBytes(folder + "/TOP 10.DAT", "ME      00000001\r\n");
    harness::Process tool;
    ASSERT_TRUE(tool.Start({SCORERESET_BINARY, top.File("here"), "", false, environment, {"-u"}}));
    EXPECT_EQ(tool.Wait(), 0) << c.what;
    EXPECT_EQ(tool.Output(), report::Done) << c.what;
    EXPECT_EQ(Contents(folder), (std::map<std::string, std::string>{{"TOP 10.DAT", DefaultTable}})) << c.what;
    EXPECT_TRUE(fs::is_empty(top.File("here"))) << c.what;
  }
}

TEST(Options, AUserFolderThatCannotBeMadeEndsWithOne) {
  harness::Folder home, here;
  // With a plain file named .local, no folder can be made below it, and the system reports "Not a
  // directory".
  home.Write(".local", "a file in the way");
  std::string folder = home.File(".local/share/glimbos");
  for (const char* binary : {GLIMBOS_BINARY, SCORERESET_BINARY}) {
    harness::Process process;
    ASSERT_TRUE(process.Start({binary, here.Path(), "", false, {"HOME=" + home.Path(), "XDG_DATA_HOME="}, {"-u"}}));
    EXPECT_EQ(process.Wait(), 1) << binary;
    // Nothing on stdout: the folder is settled before the game prints its title or the tool its
    // result.
    EXPECT_EQ(process.Output(), "") << binary;
    std::string name = fs::path(binary).filename();
    EXPECT_EQ(process.Errors(), name + ": cannot use the folder " + folder + ": Not a directory\n") << binary;
    EXPECT_EQ(here.Names(), std::vector<std::string>{}) << binary;
  }
}

// Words of the command line and the paths it names come back on stderr
// with their control bytes escaped: none of them reaches the terminal.
TEST(Options, NoControlByteOfAWordReachesStderr) {
  // Sequences that set a terminal's title, clear its screen and change its colour, the last begun
  // by the single byte 0x9B. The literal is split after \x9b because a hex escape takes in all hex
  // digits that follow, here the 3 and the 1.
  const std::string escape = "\x1b]0;owned\x07\x1b[2J\x9b" "31m";
  const std::string shown = "\\x1B]0;owned\\x07\\x1B[2J\\x9B31m";
  struct WordCase {
    std::vector<std::string> arguments;
    std::string shownPart;  // how the word appears in the message
  };
  // The word comes back by different routes: an unknown long or short option, an operand, a bad
  // volume, and the path of a recording that does not exist. All of them end with 2.
  const std::vector<WordCase> cases = {
      {{"--bogus" + escape}, "'--bogus" + shown + "'"},
      {{"-\x1b"}, "'\\x1B'"},
      {{"operand" + escape}, "'operand" + shown + "'"},
      {{"--volume", escape}, "not '" + shown + "'"},
      {{"--check", "missing" + escape + ".rec"}, "missing" + shown + ".rec"},
      {{"--replay", "missing" + escape + ".rec"}, "missing" + shown + ".rec"},
  };
  for (const WordCase& c : cases) {
    harness::Folder dir;
    harness::CopyGameData(dir);
    harness::Process game;
    ASSERT_TRUE(game.Start({GLIMBOS_BINARY, dir.Path(), "", false, {}, c.arguments}));
    EXPECT_EQ(game.Wait(), 2) << c.arguments[0];
    const std::string& errors = game.Errors();
    EXPECT_NE(errors.find(c.shownPart), std::string::npos) << errors;
    // Allowed are the newline and printable ASCII, 0x20 to 0x7E. The casts matter where char is
    // signed: 0x9B would otherwise be negative, and it must count as 155 to be refused and shown
    // properly.
    for (char byte : errors)
      EXPECT_TRUE(byte == '\n' || (static_cast<unsigned char>(byte) >= 0x20 && byte != 0x7f &&
                                   static_cast<unsigned char>(byte) < 0x80))
          << c.arguments[0] << ": byte " << int(static_cast<unsigned char>(byte)) << " in " << errors;
  }
}

TEST(Options, EndOfOptionsAloneChangesNothing) {
  harness::Folder dir;
  harness::CopyGameData(dir);
  harness::Process game;
  // The game goes its usual way, so without a display it ends with 1 after making its table and
  // loading its files, with the same output as in the --user-folder test.
  ASSERT_TRUE(game.Start({GLIMBOS_BINARY, dir.Path(), "", false, {}, {"--"}}));
  EXPECT_EQ(game.Wait(), 1);
  EXPECT_EQ(game.Output(), Title + Created + LoadedNoGraphics);
}

}  // namespace
