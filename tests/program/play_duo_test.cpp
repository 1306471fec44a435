// Two players under a private X server, both key sets pressed at once,
// through the pause and giving up to both names in the table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"
#include "play_pictures.h"

namespace {

using play::LowTable;
using play::Picture;

using PlayDuo = play::PlayTest;

TEST_F(PlayDuo, BothKeySetsAtOnceThenBothNamesInTheTable) {
  const std::string window = Start(LowTable());
  ASSERT_FALSE(window.empty());
  Expect(window, {pictures::TitleScreen()}, "title menu");

  game_.Key(window, "F2");
  Expect(window, {play::SelectionScreen(true)}, "player one chooses");
  game_.Key(window, "F1");
  Expect(window, {play::SelectionScreen(true, 1)}, "player two chooses");
  // TRACY is taken, so F1 is refused and F3 takes LOUIS: once both worms
  // show, F1 was read, and chose no one.
  const play::Player one = {1, 7, 0}, two = {3, 7, 0};
  game_.Key(window, std::vector<std::string>{"F1", "F3"});
  Expect(window, play::AttemptStarts(1, one, &two), "a taken character refused, then both worms on level 1");

  // Worm one turns down with the arrow and worm two up with w, in the same
  // moment; once both are seen on their new ways, the pause holds them.
  game_.Key(window, std::vector<std::string>{"space", "Down", "w"});
  int column = 0, row = 0;
  const double until = harness::Now() + 10;
  for (Picture moving = Shot(window); harness::Now() < until; moving = Shot(window))
    if (play::FindSprite(moving, "tracydird", column, row) && play::FindSprite(moving, "louisdiru", column, row)) break;
  game_.Key(window, "p");
  // Held once two screenshots some steps apart are alike.
  Picture paused = Shot(window);
  for (Picture later; harness::Now() < until; paused = later) {
    harness::Sleep(0.4);
    later = Shot(window);
    if (later == paused) break;
  }
  ASSERT_FALSE(paused.empty());
  ASSERT_TRUE(play::FindSprite(paused, "tracydird", column, row)) << "worm one heads down";
  EXPECT_GT(row, 6);
  EXPECT_GE(column, 5);
  ASSERT_TRUE(play::FindSprite(paused, "louisdiru", column, row)) << "worm two heads up";
  EXPECT_LT(row, 18);
  EXPECT_LE(column, 27);
  harness::Sleep(0.5);
  EXPECT_EQ(Shot(window), paused) << "nothing moves during the pause";

  // On again, into the walls: the level starts over for both. An item may
  // lie on a worm's way there, so either may have eaten the first one.
  game_.Key(window, "p");
  std::vector<Picture> restarts;
  for (int32_t scoreOne : {0, 100})
    for (int32_t scoreTwo : {0, 100}) {
      if (scoreOne + scoreTwo > 100) continue;  // one item between them before a crash
      for (uint8_t livesOne : {6, 7})
        for (uint8_t livesTwo : {6, 7}) {
          if (livesOne + livesTwo == 14) continue;  // at least one of them crashed
          const play::Player oneAfter = {1, livesOne, scoreOne}, twoAfter = {3, livesTwo, scoreTwo};
          for (const Picture& p : play::AttemptStarts(1, oneAfter, &twoAfter)) restarts.push_back(p);
        }
    }
  Expect(window, restarts, "a new attempt after the crash", 15);

  // Esc ends the game for both; both scores enter the table, player one's
  // first unless player two's is higher.
  game_.Key(window, std::vector<std::string>{"space", "Escape"});
  Expect(window, play::NameEntry(1, {0, 100}), "player one's name entry");
  game_.Type(window, "Ann");
  Expect(window, play::NameEntry(1, {0, 100}, "ANN"), "player one's name typed");
  game_.Key(window, "Return");
  Expect(window, play::NameEntry(2, {0, 100}), "player two's name entry");
  game_.Type(window, "Bob");
  game_.Key(window, "Return");
  const std::string low = LowTable();
  const std::vector<std::string> tables = {
      "Ann     00000000\r\nBob     00000000\r\n" + low.substr(0, 8 * 18),
      "Ann     00000100\r\nBob     00000000\r\n" + low.substr(0, 8 * 18),
      "Bob     00000100\r\nAnn     00000000\r\n" + low.substr(0, 8 * 18),
  };
  std::vector<Picture> tableScreens;
  for (const std::string& t : tables) tableScreens.push_back(pictures::TableScreen(t));
  Expect(window, tableScreens, "both names in the table", 10, true);
  const std::string written = dir_.Read("TOP 10.DAT");
  EXPECT_TRUE(written == tables[0] || written == tables[1] || written == tables[2])
      << "rewritten under the name it had, both entries in order:\n" << written;
  game_.Key(window, "Return");
  Expect(window, {pictures::TitleScreen()}, "back on the title menu");
  game_.Key(window, "Escape");
  EXPECT_EQ(game_.Wait(), 0);
}

}  // namespace
