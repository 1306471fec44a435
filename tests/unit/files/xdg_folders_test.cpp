// Where the game's folders are by the XDG base directories: each variable
// set, unset, relative, or too long, and the pictures folder's own steps.
#include "platform/files/xdg_folders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "support/folder.h"

namespace {

// Sets the environment variables to known values and checks which folder paths the platform code
// builds from them. The first two tests go through FolderOf, which turns a lookup's outcome into
// one string, so that a path and a failure compare alike; the third collects the installed folders
// index by index. Each case in these three builds an XdgEnvironment before it asks and drops it at
// the end of its pass, so no case sees another's variables. The last test leaves the environment
// alone and makes real folders below a temporary one.
const char* const XdgVariables[] = {"HOME",           "XDG_DATA_HOME",    "XDG_CONFIG_HOME",
                                    "XDG_STATE_HOME", "XDG_PICTURES_DIR", "XDG_DATA_DIRS"};

// The environment as a case sets it: the variables it names, the others
// unset; put back as it was afterwards.
class XdgEnvironment {
 public:
  // Clears every listed variable before setting the case's own, so that nothing from the user's
  // session decides a result. The old value is copied before unsetenv, since the pointer from
  // getenv need not stay good after it. A name missing from XdgVariables would be set here but
  // never put back.
  explicit XdgEnvironment(const std::map<std::string, std::string>& set) {
    for (const char* name : XdgVariables) {
      const char* value = std::getenv(name);
      if (value != nullptr) before_[name] = value;
      unsetenv(name);
    }
    for (const auto& [name, value] : set) setenv(name.c_str(), value.c_str(), 1);
  }
  // Unsets first, because a variable the case set may have been unset before and then has no entry
  // in before_ to overwrite it.
  ~XdgEnvironment() {
    for (const char* name : XdgVariables) unsetenv(name);
    for (const auto& [name, value] : before_) setenv(name.c_str(), value.c_str(), 1);
  }

 private:
  // Holds only the variables that were set, an empty value included; a missing name means unset.
  std::map<std::string, std::string> before_;
};

// The path is read only when the folder was found, and is copied into the string before the local
// buffer goes.
std::string FolderOf(XdgFolder kind) {
  FolderPath folder;
  const FolderFound found = GameFolder(kind, folder);
  return found == FolderFound::Found ? folder : found == FolderFound::NoHome ? "(no home)" : "(too long)";
}

struct XdgCase {
  const char* what;
  std::map<std::string, std::string> set;
  XdgFolder kind;
  std::string expected;
};

TEST(XdgFolders, EachKindFromItsVariableOrUnderTheHome) {
  // 5001 characters, more than a FolderPath takes: the lookup must report this, not hand back a
  // shortened path.
  const std::string tooLong = "/" + std::string(5000, 'a');
  const std::vector<XdgCase> cases = {
      {"data under the home", {{"HOME", "/h"}}, XdgFolder::Data, "/h/.local/share/glimbos"},
      {"config under the home", {{"HOME", "/h"}}, XdgFolder::Config, "/h/.config/glimbos"},
      {"state under the home", {{"HOME", "/h"}}, XdgFolder::State, "/h/.local/state/glimbos"},
      {"pictures under the home", {{"HOME", "/h"}}, XdgFolder::Pictures, "/h/Pictures/glimbos"},
      {"data set", {{"HOME", "/h"}, {"XDG_DATA_HOME", "/d"}}, XdgFolder::Data, "/d/glimbos"},
      {"config set", {{"HOME", "/h"}, {"XDG_CONFIG_HOME", "/c"}}, XdgFolder::Config, "/c/glimbos"},
      {"state set", {{"HOME", "/h"}, {"XDG_STATE_HOME", "/s"}}, XdgFolder::State, "/s/glimbos"},
      {"pictures set", {{"HOME", "/h"}, {"XDG_PICTURES_DIR", "/p"}}, XdgFolder::Pictures, "/p/glimbos"},
      {"a relative folder does not count",
       {{"HOME", "/h"}, {"XDG_STATE_HOME", "s"}},
       XdgFolder::State,
       "/h/.local/state/glimbos"},
      {"an empty one neither", {{"HOME", "/h"}, {"XDG_CONFIG_HOME", ""}}, XdgFolder::Config, "/h/.config/glimbos"},
      {"set without a home", {{"XDG_DATA_HOME", "/d"}}, XdgFolder::Data, "/d/glimbos"},
      {"too long", {{"HOME", "/h"}, {"XDG_STATE_HOME", tooLong}}, XdgFolder::State, "(too long)"},
      {"a home too long", {{"HOME", tooLong}}, XdgFolder::Config, "(too long)"},
  };
  for (const XdgCase& c : cases) {
    XdgEnvironment environment(c.set);
    EXPECT_EQ(FolderOf(c.kind), c.expected) << c.what;
  }
}

TEST(XdgFolders, PicturesFromTheUserDirsFileUnlessSet) {
  support::Folder config;
  struct PicturesCase {
    const char* what;
    std::string lines;
    // When true, /p is set beside the file's line and must come out instead of it.
    bool set;  // XDG_PICTURES_DIR set too
    std::string expected;
  };
  const std::vector<PicturesCase> cases = {
      {"under $HOME", "# a comment\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n", false, "/h/Bilder/glimbos"},
      {"absolute", "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"/photos\"\n", false, "/photos/glimbos"},
      {"relative lines pass", "XDG_PICTURES_DIR=\"Bilder\"\nXDG_PICTURES_DIR=\"/later\"\n", false, "/later/glimbos"},
      {"an unclosed line passes", "XDG_PICTURES_DIR=\"/open\n", false, "/h/Pictures/glimbos"},
      {"the variable wins", "XDG_PICTURES_DIR=\"/photos\"\n", true, "/p/glimbos"},
  };
  for (const PicturesCase& c : cases) {
    config.Write("user-dirs.dirs", c.lines);
    // The file just written is found because XDG_CONFIG_HOME names its folder; HOME is what $HOME
    // in a line stands for, so "$HOME/Bilder" gives /h/Bilder/glimbos.
    std::map<std::string, std::string> set = {{"HOME", "/h"}, {"XDG_CONFIG_HOME", config.Path()}};
    if (c.set) set["XDG_PICTURES_DIR"] = "/p";
    XdgEnvironment environment(set);
    EXPECT_EQ(FolderOf(XdgFolder::Pictures), c.expected) << c.what;
  }
}

TEST(XdgFolders, InstalledFoldersInTheDataDirsOrder) {
  struct DirsCase {
    const char* what;
    bool set;
    std::string dirs;
    std::vector<std::string> expected;
  };
  // Skipped entries take no index: "/a::rel:/b/:" gives /a at 0 and /b/ at 1, whose own slash
  // stays and makes /b//glimbos. An entry too long does keep its index, with an empty path, so the
  // folders after it are still reached.
  const std::vector<DirsCase> cases = {
      {"unset", false, "", {"/usr/local/share/glimbos", "/usr/share/glimbos"}},
      {"empty", true, "", {"/usr/local/share/glimbos", "/usr/share/glimbos"}},
      {"empty and relative entries skipped", true, "/a::rel:/b/:", {"/a/glimbos", "/b//glimbos"}},
      {"one", true, "/opt/share", {"/opt/share/glimbos"}},
      {"one too long", true, "/" + std::string(5000, 'x') + ":/next", {"", "/next/glimbos"}},
  };
  for (const DirsCase& c : cases) {
    std::map<std::string, std::string> set;
    if (c.set) set["XDG_DATA_DIRS"] = c.dirs;
    XdgEnvironment environment(set);
    std::vector<std::string> found;
    FolderPath folder;
    // InstalledFolder returns false past the last folder; the bound of 10 ends the loop should it
    // never do so.
    for (int index = 0; index < 10 && InstalledFolder(index, folder); ++index) found.emplace_back(folder);
    EXPECT_EQ(found, c.expected) << c.what;
  }
}

TEST(XdgFolders, MakesEachMissingFolderAlongThePath) {
  support::Folder base;
  FolderPath path;
  std::snprintf(path, sizeof path, "%s/one/two/three", base.Path().c_str());
  EXPECT_TRUE(MakeFolders(path, 0700));
  EXPECT_TRUE(base.Exists("one/two/three"));
  EXPECT_TRUE(MakeFolders(path, 0700)) << "made already";
  base.Write("file", "x");
  std::snprintf(path, sizeof path, "%s/file/below", base.Path().c_str());
  EXPECT_FALSE(MakeFolders(path, 0700)) << "a file in the way";
}

}  // namespace
