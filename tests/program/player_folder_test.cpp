// The player's own folder (--user-folder) when it stands there already but
// others could change the files in it: made by another user beforehand, or
// open for others to write. Both programs refuse it with the reason, exit
// code 1, and leave it as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "harness.h"
#include "startup_report.h"
#include "support/other_user.h"

namespace {

namespace fs = std::filesystem;

TEST(ScoreReset, RefusesAPlayerFolderOthersCouldChange) {
  if (!support::CanActAsOthers()) GTEST_SKIP() << "needs root to make a folder another user's";
  struct Case {
    const char* what;
    uid_t owner;
    mode_t mode;
    const char* reason;  // "" for a folder that is used
  };
  const Case cases[] = {
      {"another user's folder", support::Stranger, 0700, "it belongs to another user"},
      {"another user's folder open to all", support::Stranger, 0777, "it belongs to another user"},
      {"the player's folder, open to all", 0, 0777, "others may write in it"},
      {"the player's folder, open to the group", 0, 0770, "others may write in it"},
      {"the player's folder, private", 0, 0700, ""},
      {"the player's folder, readable by all", 0, 0755, ""},
  };
  for (const Case& c : cases) {
    for (const char* binary : {SCORERESET_BINARY, GLIMBOS_BINARY}) {
      const std::string name = fs::path(binary).filename();
      SCOPED_TRACE(std::string(c.what) + ", " + name);
      harness::Folder data, here;
      const std::string folder = data.File("glimbos");
      ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
      ASSERT_EQ(chmod(folder.c_str(), c.mode), 0);
      ASSERT_TRUE(support::GiveTo(folder, c.owner));
      harness::Process program;
      ASSERT_TRUE(program.Start({binary, here.Path(), "", false, {"XDG_DATA_HOME=" + data.Path()}, {"-u"}}));
      const int code = program.Wait();
      if (c.reason[0] != '\0') {
        EXPECT_EQ(code, 1);
        EXPECT_EQ(program.Output(), "");
        EXPECT_EQ(program.Errors(), name + ": cannot use the folder " + folder + ": " + c.reason + "\n");
        EXPECT_TRUE(fs::is_empty(folder)) << "nothing made in it";
      } else if (binary == std::string(SCORERESET_BINARY)) {
        EXPECT_EQ(code, 0);
        EXPECT_EQ(program.Output(), report::Done);
        EXPECT_TRUE(fs::exists(folder + "/top 10.dat"));
      } else {
        EXPECT_EQ(program.Errors().find("cannot use the folder"), std::string::npos) << program.Errors();
      }
      EXPECT_TRUE(fs::is_empty(here.Path())) << "the current folder left alone";
    }
  }
}

}  // namespace
