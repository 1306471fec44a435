// Links that another user planted under the game's file names in a folder
// others may write (a sticky one like /tmp, a shared install): whatever
// the game or scorereset does there, the file the link leads to and the
// files beside it stay as they were, for the player and for root alike.
// A link the player or the folder's owner made is followed as before.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "scores/default_table.h"
#include "scores/name_entry.h"
#include "scripted.h"
#include "support/file_kinds.h"
#include "support/folder.h"
#include "support/game_data.h"
#include "support/other_user.h"

namespace {

using support::GiveTo;
using support::Player;
using support::Stranger;

const std::string Secret = "PRIVATE LINE ONE\r\nPRIVATE LINE TWO\r\n";
// What stands beside the player's private file: names the game's own
// temporaries have, of every kind.
const std::vector<std::string> Beside = {".secret.new", ".secret.AbC123.new", ".secret.77-1.new"};

// Everything in the private folder, names and bytes.
std::string Contents(const support::Folder& dir) {
  std::string all;
  for (const std::string& name : support::NamesIn(dir.File("private")))
    all += name + ": " + dir.Read("private/" + name) + "\n";
  return all;
}

struct Operation {
  const char* what;
  std::function<int()> run;  // 1 done, 0 refused; a Halt as 100 + its code
  int refused;
};

const Operation Operations[] = {
    {"the table looked for",
     [] {
       TextFile file;
       bool opened = OpenTextRead(file, HiScoreFileName);
       CloseText(file);
       return opened ? 1 : 0;
     },
     0},
    {"the table written",
     [] {
       TextFile file;
       if (!CreateText(file, HiScoreFileName)) return 0;
       WriteText(file, "new");
       WriteTextLineEnd(file);
       CloseText(file);
       return 1;
     },
     0},
    {"the table reset", [] { return WriteDefaultHiScores() ? 1 : 0; }, 0},
    {"a name entered",
     [] {
       scripted::Reset();
       scripted::PushKeys("AB\r");
       InsertHiScore(1, 1, 5);
       return 1;
     },
     101},  // "File error: TOP 10.DAT", exit code 1
    {"the sprites loaded",
     [] {
       uint8_t bytes[8];
       int32_t size = 0;
       return LoadByteFile("SPRITES.DAT", bytes, sizeof bytes, size) ? 1 : 0;
     },
     0},
};

struct LinkCase {
  const char* what;
  mode_t folder;  // the mode of the folder the game runs in, root's
  uid_t link;     // who made the links there
  uid_t playing;  // who runs the game
  bool followed;
};

TEST(OthersLinks, AreNotFollowedInAFolderOthersMayWrite) {
  if (!support::CanActAsOthers()) GTEST_SKIP() << "needs root to act as other users";
  const LinkCase cases[] = {
      {"a stranger's link in a sticky folder, the player plays", 01777, Stranger, Player, false},
      {"a stranger's link in a sticky folder, root plays", 01777, Stranger, 0, false},
      {"a stranger's link in a world-writable folder", 0777, Stranger, Player, false},
      {"the player's own link in a sticky folder", 01777, Player, Player, true},
      {"the folder owner's link in a sticky folder", 01777, 0, Player, true},
  };
  for (const LinkCase& c : cases) {
    for (const Operation& operation : Operations) {
      SCOPED_TRACE(std::string(c.what) + ", " + operation.what);
      support::Folder dir;
      ASSERT_EQ(chmod(dir.Path().c_str(), 0755), 0);
      ASSERT_EQ(mkdir(dir.File("private").c_str(), 0700), 0);
      ASSERT_TRUE(GiveTo(dir.File("private"), Player));
      dir.Write("private/secret", Secret);
      for (const std::string& name : Beside) dir.Write("private/" + name, "the player's " + name);
      for (const std::string& name : support::NamesIn(dir.File("private")))
        ASSERT_TRUE(GiveTo(dir.File("private/" + name), Player));
      ASSERT_EQ(mkdir(dir.File("shared").c_str(), 0755), 0);
      ASSERT_EQ(chmod(dir.File("shared").c_str(), c.folder), 0);
      for (const char* name : {"TOP 10.DAT", "SPRITES.DAT"}) {
        ASSERT_EQ(symlink(dir.File("private/secret").c_str(), dir.File(std::string("shared/") + name).c_str()), 0);
        ASSERT_TRUE(GiveTo(dir.File(std::string("shared/") + name), c.link));
      }
      const std::string before = Contents(dir);
      const std::string shared = dir.File("shared");

      const int code = support::AsUser(c.playing, [&] { return chdir(shared.c_str()) == 0 ? operation.run() : 97; });
      ASSERT_NE(code, -1) << "could not act as the player";
      EXPECT_TRUE(support::IsLink(dir.File("shared/TOP 10.DAT"))) << "the link stays";
      if (c.followed) {
        EXPECT_EQ(code, 1);
      } else {
        EXPECT_EQ(code, operation.refused);
        EXPECT_EQ(Contents(dir), before) << "the target and the files beside it as they were";
        EXPECT_EQ(support::NamesIn(shared), (std::vector<std::string>{"SPRITES.DAT", "TOP 10.DAT"}));
      }
    }
  }
}

// Where the link is followed, the write lands where it leads.
TEST(OthersLinks, ThePlayersOwnLinkInASharedFolderIsWrittenThrough) {
  if (!support::CanActAsOthers()) GTEST_SKIP() << "needs root to act as other users";
  support::Folder dir;
  ASSERT_EQ(chmod(dir.Path().c_str(), 0755), 0);
  ASSERT_EQ(mkdir(dir.File("mine").c_str(), 0700), 0);
  ASSERT_TRUE(GiveTo(dir.File("mine"), Player));
  dir.Write("mine/table", "old\r\n");
  ASSERT_TRUE(GiveTo(dir.File("mine/table"), Player));
  ASSERT_EQ(mkdir(dir.File("shared").c_str(), 01777), 0);
  ASSERT_EQ(chmod(dir.File("shared").c_str(), 01777), 0);
  ASSERT_EQ(symlink("../mine/table", dir.File("shared/TOP 10.DAT").c_str()), 0);
  ASSERT_TRUE(GiveTo(dir.File("shared/TOP 10.DAT"), Player));
  const std::string shared = dir.File("shared");
  EXPECT_EQ(support::AsUser(Player, [&] { return chdir(shared.c_str()) == 0 && WriteDefaultHiScores() ? 0 : 1; }), 0);
  EXPECT_EQ(dir.Read("mine/table"), support::DefaultTable());
  EXPECT_EQ(support::NamesIn(dir.File("mine")), std::vector<std::string>{"table"});
}

// The player's own link to a shared table that is not there yet, and a
// stranger who puts a link of his own in its place.
TEST(OthersLinks, AreNotFollowedFurtherDownTheWay) {
  if (!support::CanActAsOthers()) GTEST_SKIP() << "needs root to act as other users";
  support::Folder dir;
  ASSERT_EQ(chmod(dir.Path().c_str(), 0755), 0);
  ASSERT_EQ(mkdir(dir.File("private").c_str(), 0700), 0);
  dir.Write("private/secret", Secret);
  for (const char* entry : {"private", "private/secret"}) ASSERT_TRUE(GiveTo(dir.File(entry), Player));
  for (const char* folder : {"mine", "sticky"}) {
    ASSERT_EQ(mkdir(dir.File(folder).c_str(), 0700), 0);
    ASSERT_EQ(chmod(dir.File(folder).c_str(), folder[0] == 'm' ? 0700 : 01777), 0);
  }
  ASSERT_TRUE(GiveTo(dir.File("mine"), Player));
  ASSERT_EQ(symlink("../sticky/table", dir.File("mine/TOP 10.DAT").c_str()), 0);
  ASSERT_TRUE(GiveTo(dir.File("mine/TOP 10.DAT"), Player));
  ASSERT_EQ(symlink(dir.File("private/secret").c_str(), dir.File("sticky/table").c_str()), 0);
  ASSERT_TRUE(GiveTo(dir.File("sticky/table"), Stranger));
  const std::string mine = dir.File("mine");
  for (const Operation& operation : Operations) {
    SCOPED_TRACE(operation.what);
    const int code = support::AsUser(Player, [&] { return chdir(mine.c_str()) == 0 ? operation.run() : 97; });
    EXPECT_EQ(code, operation.refused);
    EXPECT_EQ(dir.Read("private/secret"), Secret);
    EXPECT_EQ(support::NamesIn(dir.File("private")), std::vector<std::string>{"secret"});
  }
}

}  // namespace
