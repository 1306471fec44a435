// One player under a private X server with real key presses: from the
// title menu's F1 through a crash and giving up to the table and back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"
#include "play_pictures.h"
#include "startup_report.h"
#include "support/game_data.h"

namespace {

using report::DefaultTable;

using PlaySolo = play::PlayTest;

TEST_F(PlaySolo, ChooseACharacterCrashGiveUpAndSeeTheTable) {
  const std::string window = Start();
  ASSERT_FALSE(window.empty());
  Expect(window, {pictures::TitleScreen()}, "title menu");

  game_.Key(window, "F1");
  Expect(window, {play::SelectionScreen(false)}, "character selection");

  // F4 and Enter are refused, then F2 takes BOBBY: once his first attempt
  // shows, the keys before F2 were read (the buffer keeps their order),
  // and they chose no one. Level 1, seven lives, under the get-ready
  // picture.
  game_.Key(window, std::vector<std::string>{"F4", "Return", "F2"});
  Expect(window, play::AttemptStarts(1, {2, 7, 0}), "refused keys, then the first attempt of level 1");

  // Arrows and Esc under the get-ready picture are swallowed, then the
  // space bar sets off straight on to the wall: a crash, and the level
  // starts over with six lives (an Esc read in play would end the game).
  game_.Key(window, std::vector<std::string>{"Up", "Escape", "space"});
  Expect(window, play::AttemptStarts(1, {2, 6, 0}), "swallowed keys, then the second attempt after the crash", 15);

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
