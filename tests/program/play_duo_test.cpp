// Two players under a private X server, both key sets pressed at once,
// through the pause and giving up to both names in the table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"
#include "play_pictures.h"

namespace {

using play::Picture;

// Every old entry below any score of 0 or more, so both players enter it.
std::string LowTable() {
  std::string table;
  for (int place = 1; place <= 10; ++place) table += "LOW" + std::to_string(place) + (place < 10 ? "    " : "   ") + "-0000001\r\n";
  return table;
}

using PlayDuo = play::PlayTest;

TEST_F(PlayDuo, BothKeySetsAtOnceThenBothNamesInTheTable) {
  const std::string window = Start(LowTable());
  ASSERT_FALSE(window.empty());
  Expect(window, {pictures::TitleScreen()}, "title menu");

  game_.Key(window, "F2");
  Expect(window, {play::SelectionScreen(true)}, "player one chooses");
  game_.Key(window, "F1");
  Expect(window, {play::SelectionScreen(true, 1)}, "player two chooses");
  game_.Key(window, "F1");  // TRACY is taken
  harness::Sleep(0.2);
  Expect(window, {play::SelectionScreen(true, 1)}, "a taken character is refused");

  const play::Player one = {1, 7, 0}, two = {3, 7, 0};
  game_.Key(window, "F3");
  Expect(window, play::AttemptStarts(1, one, &two), "both worms on level 1");

  // Worm one turns down with the arrow and worm two up with w, in the same
  // moment; a little later the pause holds them both.
  game_.Key(window, std::vector<std::string>{"space", "Down", "w"});
  harness::Sleep(0.6);
  game_.Key(window, "p");
  harness::Sleep(0.3);
  const Picture paused = Shot(window);
  ASSERT_FALSE(paused.empty());
  int column = 0, row = 0;
  ASSERT_TRUE(play::FindSprite(paused, "tracydird", column, row)) << "worm one heads down";
  EXPECT_GT(row, 6);
  EXPECT_GE(column, 5);
  ASSERT_TRUE(play::FindSprite(paused, "louisdiru", column, row)) << "worm two heads up";
  EXPECT_LT(row, 18);
  EXPECT_LE(column, 27);
  harness::Sleep(0.5);
  EXPECT_EQ(Shot(window), paused) << "nothing moves during the pause";

  // On again, into the walls: the level starts over for both.
  game_.Key(window, "p");
  const play::Player oneAfter = {1, 6, 0}, twoAfter = {3, 6, 0}, twoUntouched = {3, 7, 0}, oneUntouched = {1, 7, 0};
  std::vector<Picture> restarts = play::AttemptStarts(1, oneAfter, &twoAfter);
  for (const Picture& p : play::AttemptStarts(1, oneAfter, &twoUntouched)) restarts.push_back(p);
  for (const Picture& p : play::AttemptStarts(1, oneUntouched, &twoAfter)) restarts.push_back(p);
  Expect(window, restarts, "a new attempt after the crash", 15);

  // Esc ends the game for both; both scores enter the table, player one's first.
  game_.Key(window, std::vector<std::string>{"space", "Escape"});
  harness::Sleep(1.5);
  game_.Type(window, "Ann");
  game_.Key(window, "Return");
  harness::Sleep(1.0);
  game_.Type(window, "Bob");
  game_.Key(window, "Return");
  std::string table = "Ann     00000000\r\nBob     00000000\r\n";
  const std::string low = LowTable();
  table += low.substr(0, 8 * 18);
  Expect(window, {pictures::TableScreen(table)}, "both names in the table", 10, true);
  EXPECT_EQ(dir_.Read("TOP 10.DAT"), table) << "rewritten under the name it had";
  game_.Key(window, "Return");
  Expect(window, {pictures::TitleScreen()}, "back on the title menu");
  game_.Key(window, "Escape");
  EXPECT_EQ(game_.Wait(), 0);
}

}  // namespace
