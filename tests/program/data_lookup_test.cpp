// Where the game finds SPRITES.DAT and LEVELS.DAT: a copy in the current
// folder first, then the installed one in <prefix>/share/glimbos of the
// prefix it runs from, wherever that prefix was moved, then glimbos/ in
// each folder of $XDG_DATA_DIRS. The two text files stay in the current
// folder.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "harness.h"
#include "startup_report.h"
#include "support/file_bytes.h"
#include "support/work_folder.h"

namespace {

namespace fs = std::filesystem;

using report::Created;
using report::Title;
// Both data files found and read: the run goes on to want a display.
const std::string& Found = report::LoadedNoGraphics;
const std::string NoSprites = "Calculating Sprites... File error: SPRITES.DAT\n";
const std::string NoLevels = "Calculating Sprites...\nCalculating Levels... File error: LEVELS.DAT\n";
const std::string ShortSprites = "Calculating Sprites...";

enum Kind { Whole, Short, AFolder, AFifo };  // Short: one byte too few

// One data file put somewhere: "." is the current folder, "prefix" the
// installed data folder, anything else a folder of the test's own whose
// glimbos/ subfolder gets the file.
struct Put {
  const char* place;
  const char* name;
  Kind kind;
};

struct LookupCase {
  const char* what;
  bool installed;        // the prefix keeps the data files it was installed with
  std::vector<Put> put;
  std::string dataDirs;  // XDG_DATA_DIRS; "@" stands for the test's folder
  std::string outputEnd;
  int exitCode;
};

// Installs the build into a prefix and moves the prefix elsewhere, so only
// the program's own location can lead it to its data.
std::string InstallMoved(const harness::Folder& top) {
  std::string output;
  EXPECT_TRUE(harness::RunCommand({CMAKE_COMMAND, "--install", BINARY_DIR, "--prefix", top.File("built")}, {},
                                  &output, 60))
      << output;
  fs::rename(top.File("built"), top.File("moved"));
  return top.File("moved");
}

void PutFile(const std::string& folder, const Put& put) {
  fs::create_directories(folder);
  std::string path = folder + "/" + put.name;
  fs::remove_all(path);
  if (put.kind == AFolder) {
    fs::create_directory(path);
    return;
  }
  if (put.kind == AFifo) {
    EXPECT_EQ(mkfifo(path.c_str(), 0644), 0) << path;
    return;
  }
  bool sprites = put.name[0] == 'S' || put.name[0] == 's';
  std::string bytes = support::BuiltDataFile(sprites ? "SPRITES.DAT" : "LEVELS.DAT");
  // One byte less than the game reads of each.
  if (put.kind == Short) bytes.resize(sprites ? 26078 : 12686);
  support::WriteBytes(path, bytes);
}

std::string Replaced(std::string text, const std::string& with) {
  for (size_t at; (at = text.find('@')) != std::string::npos;) text.replace(at, 1, with);
  return text;
}

TEST(DataLookup, CurrentFolderThenInstalledThenDataDirs) {
  const std::vector<LookupCase> cases = {
      {"installed in a prefix that was moved", true, {}, "/nonexistent", Found, 1},
      {"the current folder's copy wins", true, {{".", "SPRITES.DAT", Short}}, "/nonexistent", ShortSprites, 100},
      {"also under another case", true, {{".", "sprites.dat", Short}}, "/nonexistent", ShortSprites, 100},
      {"even one that cannot be read", true, {{".", "SPRITES.DAT", AFolder}}, "/nonexistent", NoSprites, 1},
      {"the installed copy before the data folders", true, {{"a", "SPRITES.DAT", Short}}, "@/a", Found, 1},
      {"the data folders in order, each file on its own", false,
       {{"a", "SPRITES.DAT", Whole}, {"b", "SPRITES.DAT", Short}, {"b", "LEVELS.DAT", Whole}}, "@/a:@/b", Found, 1},
      {"empty and relative entries skipped", false,
       {{"rel", "SPRITES.DAT", Short}, {"a", "SPRITES.DAT", Whole}, {"a", "LEVELS.DAT", Whole}},
       ":rel::./rel:@/nowhere:@/a:", Found, 1},
      {"a folder in a data folder's way passed over", false,
       {{"a", "SPRITES.DAT", AFolder}, {"b", "SPRITES.DAT", Whole}, {"a", "LEVELS.DAT", Whole}}, "@/a:@/b", Found,
       1},
      {"a FIFO in a data folder's way passed over without waiting", false,
       {{"a", "SPRITES.DAT", AFifo}, {"b", "SPRITES.DAT", Whole}, {"a", "LEVELS.DAT", Whole}}, "@/a:@/b", Found, 1},
      {"a trailing slash", false, {{"a", "SPRITES.DAT", Whole}, {"a", "LEVELS.DAT", Whole}}, "@/a/", Found, 1},
      {"nothing anywhere", false, {}, "@/a:@/b", NoSprites, 1},
      {"no levels anywhere", false, {{"a", "SPRITES.DAT", Whole}}, "@/a", NoLevels, 1},
  };
  for (const LookupCase& c : cases) {
    harness::Folder top;
    std::string prefix = InstallMoved(top);
    std::string installed = prefix + "/share/glimbos";
    if (!c.installed) {
      fs::remove(installed + "/SPRITES.DAT");
      fs::remove(installed + "/LEVELS.DAT");
    }
    fs::create_directory(top.File("here"));
    for (const Put& put : c.put) {
      std::string place = put.place;
      PutFile(place == "." ? top.File("here") : top.File("here/" + place + "/glimbos"), put);
    }
    // The data folders are named from the test's folder, "rel" from the current one.
    std::string dataDirs = Replaced(c.dataDirs, top.File("here"));

    harness::Process game;
    ASSERT_TRUE(game.Start({prefix + "/bin/glimbos", top.File("here"), "", false, {"XDG_DATA_DIRS=" + dataDirs}, {}}));
    EXPECT_EQ(game.Wait(), c.exitCode) << c.what;
    EXPECT_EQ(game.Output(), Title + Created + c.outputEnd) << c.what;
    EXPECT_TRUE(fs::exists(top.File("here/top 10.dat"))) << c.what << ": the table is made in the current folder";
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(installed)) left.push_back(entry.path().filename());
    std::sort(left.begin(), left.end());
    const std::vector<std::string> data = {"LEVELS.DAT", "SPRITES.DAT"};
    EXPECT_EQ(left, c.installed ? data : std::vector<std::string>()) << c.what << ": nothing written beside them";
  }
}

// Without /proc the program cannot tell where it lies, so it looks in the
// share folder it was built for. Shown in a private mount namespace where
// /proc is gone and that folder is, or is not, covered by the test's own.
TEST(DataLookup, WithoutProcTheShareFolderItWasBuiltFor) {
  const std::string share = BUILT_SHARE_FOLDER;
  const char* const wrapper =
      "exec unshare --mount --propagation private sh -c "
      "'umount -l /proc && test ! -e /proc/self && { test -z \"$1\" || mount --bind \"$1\" \"$2\"; } && exec \"$0\"' "
      "\"$0\" \"$1\" \"$2\"";
  if (!fs::is_directory(share) || !harness::RunCommand({"sh", "-c", wrapper, "true", "", ""}, {}, nullptr))
    GTEST_SKIP() << "no private mount namespace without /proc here, or no " << share;
  struct Case {
    const char* what;
    bool covered;
    std::string outputEnd;
  };
  const std::vector<Case> cases = {
      {"the built-for folder holds the data", true, Found},
      {"the moved prefix cannot be told, nor the built-for folder used", false, NoSprites},
  };
  for (const Case& c : cases) {
    harness::Folder top;
    std::string prefix = InstallMoved(top);
    PutFile(top.File("share/glimbos"), {"", "SPRITES.DAT", Whole});
    PutFile(top.File("share/glimbos"), {"", "LEVELS.DAT", Whole});
    fs::create_directory(top.File("here"));
    harness::Process game;
    ASSERT_TRUE(game.Start({"/bin/sh", top.File("here"), "", false, {},
                            {"-c", wrapper, prefix + "/bin/glimbos", c.covered ? top.File("share") : "", share}}));
    EXPECT_EQ(game.Wait(), 1) << c.what;
    EXPECT_EQ(game.Output(), Title + Created + c.outputEnd) << c.what << game.Errors();
  }
}

// With XDG_DATA_DIRS unset or empty the data folders are /usr/local/share,
// then /usr/share. Shown in a private mount namespace where both are
// covered by folders of the test's own, every way the two files can lie
// in them, once with the variable unset and once empty.
TEST(DataLookup, WithoutDataDirsUsrLocalShareThenUsrShare) {
  const char* const wrapper =
      "exec unshare --mount --propagation private sh -c "
      "'mount --bind \"$1\" /usr/local/share && mount --bind \"$2\" /usr/share && "
      "if [ \"$3\" = unset ]; then unset XDG_DATA_DIRS; else export XDG_DATA_DIRS=; fi && exec \"$0\"' "
      "\"$0\" \"$1\" \"$2\" \"$3\"";
  harness::Folder installation;
  if (!harness::RunCommand({"sh", "-c", wrapper, "true", installation.Path(), installation.Path(), "unset"}, {},
                           nullptr))
    GTEST_SKIP() << "no private mount namespace here";
  // An installed prefix without its data, so only the data folders count.
  const std::string prefix = InstallMoved(installation);
  fs::remove(prefix + "/share/glimbos/SPRITES.DAT");
  fs::remove(prefix + "/share/glimbos/LEVELS.DAT");

  struct Case {
    const char* what;
    std::vector<Put> put;  // places: "local" /usr/local/share, "usr" /usr/share
    std::string outputEnd;
    int exitCode;
  };
  const std::vector<Case> cases = {
      {"nothing in either", {}, NoSprites, 1},
      {"both files in /usr/local/share", {{"local", "SPRITES.DAT", Whole}, {"local", "LEVELS.DAT", Whole}}, Found, 1},
      {"both files in /usr/share", {{"usr", "SPRITES.DAT", Whole}, {"usr", "LEVELS.DAT", Whole}}, Found, 1},
      {"/usr/local/share's copy first",
       {{"local", "SPRITES.DAT", Short}, {"usr", "SPRITES.DAT", Whole}, {"usr", "LEVELS.DAT", Whole}}, ShortSprites,
       100},
      {"/usr/share's copy only when /usr/local/share has none",
       {{"local", "SPRITES.DAT", Whole}, {"usr", "SPRITES.DAT", Short}, {"usr", "LEVELS.DAT", Whole}}, Found, 1},
      {"each file on its own", {{"local", "SPRITES.DAT", Whole}, {"usr", "LEVELS.DAT", Whole}}, Found, 1},
      {"no levels in either", {{"usr", "SPRITES.DAT", Whole}}, NoLevels, 1},
  };
  for (const char* dataDirs : {"unset", "empty"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + ", XDG_DATA_DIRS " + dataDirs);
      harness::Folder top;
      for (const char* folder : {"here", "local", "usr"}) fs::create_directory(top.File(folder));
      for (const Put& put : c.put) PutFile(top.File(std::string(put.place) + "/glimbos"), put);
      harness::Process game;
      ASSERT_TRUE(game.Start({"/bin/sh",
                              top.File("here"),
                              "",
                              false,
                              {},
                              {"-c", wrapper, prefix + "/bin/glimbos", top.File("local"), top.File("usr"), dataDirs}}));
      EXPECT_EQ(game.Wait(), c.exitCode);
      EXPECT_EQ(game.Output(), Title + Created + c.outputEnd) << game.Errors();
    }
  }
}

}  // namespace
