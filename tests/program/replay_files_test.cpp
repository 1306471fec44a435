// A replay touches none of the player's files and plays with the data
// files it checked: --user-folder takes it to the player's folder, whose
// data files (none here) it leaves alone, and the window a replay shows
// keeps no place for the next start.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "harness.h"

namespace {

namespace fs = std::filesystem;

const std::string Golden = SOURCE_DIR "/tests/recordings/1.18/pause_speed_give_up.rec";

class ReplayFiles : public harness::XTest {};

TEST_F(ReplayFiles, AUserFolderCheckPlaysWithTheDataFilesItChecked) {
  harness::Folder dir, data;
  harness::CopyGameData(dir);
  const harness::Launch launch{
      GLIMBOS_BINARY, dir.Path(), "", false, {"XDG_DATA_HOME=" + data.Path()}, {"--user-folder", "--check", Golden}};
  harness::Process game;
  ASSERT_TRUE(game.Start(launch));
  EXPECT_EQ(game.Wait(), 0) << game.Errors();
  EXPECT_NE(game.Output().find(": as recorded ("), std::string::npos) << game.Output();
  // The player's folder is made, and nothing is put in it.
  ASSERT_EQ(data.List(), "glimbos\n");
  EXPECT_TRUE(fs::is_empty(data.File("glimbos")));
}

TEST_F(ReplayFiles, AReplayInTheWindowKeepsNoWindowPlace) {
  harness::Folder dir, state;
  harness::CopyGameData(dir);
  const std::string kept = state.File("glimbos/window");
  // A game keeps its window's place, which shows that it would be seen;
  // then the replay, with the place taken away, keeps none.
  for (const bool replay : {false, true}) {
    SCOPED_TRACE(replay ? "a replay" : "a game");
    harness::Launch launch{GLIMBOS_BINARY, dir.Path(), Display(), false, {"XDG_STATE_HOME=" + state.Path()},
                           {"--window"}};
    if (replay) launch.arguments = {"--window", "--replay", Golden};
    harness::Process game;
    ASSERT_TRUE(game.Start(launch));
    const std::string window = game.FindWindow();
    ASSERT_FALSE(window.empty());
    harness::Sleep(0.5);
    game.Key(window, "Escape");
    EXPECT_EQ(game.Wait(), 0) << game.Errors();
    EXPECT_EQ(fs::exists(kept), !replay);
    fs::remove(kept);
  }
}

}  // namespace
