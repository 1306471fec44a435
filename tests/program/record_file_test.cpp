// --record FILE on the real program writes FILE under exactly that name:
// a file whose name differs only in case stays as it was.
#include <gtest/gtest.h>

#include <string>

#include "harness.h"

namespace {

TEST(RecordFile, IsTheNameGivenNotAnotherCasesFile) {
  harness::Folder dir;
  harness::CopyGameData(dir);
  const std::string notes = "The player's own notes.\n";
  dir.Write("README", notes);
  harness::Process game;
  // No display: the game ends at once, and its recording is written then.
  ASSERT_TRUE(game.Start({GLIMBOS_BINARY, dir.Path(), "", false, {}, {"--record", "readme"}}));
  EXPECT_EQ(game.Wait(), 1) << game.Errors();
  EXPECT_EQ(dir.Read("README"), notes);
  EXPECT_EQ(dir.Read("readme").rfind("GLIMBOS RECORDING 1\n", 0), 0u) << dir.Read("readme").substr(0, 80);
}

}  // namespace
