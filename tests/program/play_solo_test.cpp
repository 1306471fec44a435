// One player under a private X server with real key presses: from the
// title menu's F1 through a crash and giving up to the table and back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"
#include "play_pictures.h"
#include "support/game_data.h"

namespace {

const std::string DefaultTable = support::DefaultTable();

using PlaySolo = play::PlayTest;

TEST_F(PlaySolo, ChooseACharacterCrashGiveUpAndSeeTheTable) {
  const std::string window = Start();
  ASSERT_FALSE(window.empty());
  Expect(window, {pictures::TitleScreen()}, "title menu");

  game_.Key(window, "F1");
  Expect(window, {play::SelectionScreen(false)}, "character selection");
  game_.Key(window, std::vector<std::string>{"F4", "Return"});  // refused
  harness::Sleep(0.2);
  Expect(window, {play::SelectionScreen(false)}, "refused keys change nothing");

  // BOBBY on level 1, seven lives, under the get-ready picture; arrows and
  // Esc there are swallowed.
  game_.Key(window, "F2");
  Expect(window, play::AttemptStarts(1, {2, 7, 0}), "first attempt of level 1");
  game_.Key(window, std::vector<std::string>{"Up", "Escape"});
  harness::Sleep(0.3);
  Expect(window, play::AttemptStarts(1, {2, 7, 0}), "still waiting for the space bar");

  // Straight on to the wall: a crash, and the level starts over with six lives.
  game_.Key(window, "space");
  Expect(window, play::AttemptStarts(1, {2, 6, 0}), "second attempt after the crash", 15);

  // Giving up: the game is over, 0 does not enter the table, the table shows.
  game_.Key(window, std::vector<std::string>{"space", "Escape"});
  Expect(window, {pictures::TableScreen(DefaultTable)}, "table screen", 10, true);
  game_.Key(window, "Return");
  Expect(window, {pictures::TitleScreen()}, "back on the title menu");
  game_.Key(window, "Escape");
  EXPECT_EQ(game_.Wait(), 0);
  EXPECT_EQ(dir_.Read("top 10.dat"), DefaultTable);
}

}  // namespace
