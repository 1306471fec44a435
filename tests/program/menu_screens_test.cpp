// The real game under a private X server, driven with real key presses:
// the title menu, the speed screen, the table screen and the way out, each
// screenshot held against the reference pictures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"
#include "menu_pictures.h"
#include "play_pictures.h"
#include "startup_report.h"
#include "support/game_data.h"

namespace {

using pictures::Picture;

using report::DefaultTable;

using pictures::WithoutLetters;

class MenuScreens : public play::PlayTest {
 protected:
  // Starts the game in a fresh folder with the built data (and SPEED.DAT
  // when given); gives its window.
  std::string StartWithSpeed(const std::string& speedFile) {
    if (!speedFile.empty()) dir_.Write("SPEED.DAT", speedFile);
    return Start();
  }
};

TEST_F(MenuScreens, TitleMenuIgnoresOtherKeysAndEscQuitsWithTheCredits) {
  std::string window = Start();
  ASSERT_FALSE(window.empty());
  const Picture title = pictures::TitleScreen();
  Expect(window, {title}, "title menu");

  // Refused keys, then F4: once the table shows, the keys before F4 were
  // read (the buffer keeps their order), and they led nowhere.
  game_.Key(window, {"F5", "a", "Up", "Return", "6", "F4"});
  const Picture table = pictures::TableScreen(DefaultTable);
  const Picture shot = WaitFor(window, {table}, 10, true);
  EXPECT_TRUE(shot == table) << "after rejected keys: " << pictures::Differences(shot, table);
  EXPECT_TRUE(game_.Running());
  game_.Key(window, "Return");
  Expect(window, {title}, "back on the title menu");

  game_.Key(window, "Escape");
  EXPECT_EQ(game_.Wait(), 0);
  const std::string out = game_.Output();
  size_t credits = out.find("PROGRAMMING:  ");
  ASSERT_NE(credits, std::string::npos) << out;
  EXPECT_EQ(out.substr(0, credits).find("Calculating Levels...\n"), credits - 22) << "credits follow the report";
  int lines = 0;
  for (size_t i = credits; i < out.size(); ++i) lines += out[i] == '\n';
  EXPECT_EQ(lines, 11) << out.substr(credits);
  EXPECT_EQ(dir_.Read("speed.dat"), "170") << "created on the first run";
}

TEST_F(MenuScreens, SpeedScreenStepsAndRewritesTheFile) {
  std::string window = StartWithSpeed(" 99");  // read as 99; written back without the space
  ASSERT_FALSE(window.empty());
  Expect(window, {pictures::TitleScreen()}, "title menu");

  game_.Key(window, "F3");
  Expect(window, {pictures::SpeedScreen(99)}, "speed screen");
  game_.Key(window, {"plus", "plus", "minus", "plus"});
  Expect(window, {pictures::SpeedScreen(101)}, "after + + - +");
  EXPECT_EQ(dir_.Read("SPEED.DAT"), " 99") << "written only when the screen is left";
  game_.Key(window, "Return");
  Expect(window, {pictures::TitleScreen()}, "back on the title menu");
  EXPECT_EQ(dir_.Read("SPEED.DAT"), "101");

  dir_.Write("SPEED.DAT", "0101");  // the same value, spelt otherwise
  game_.Key(window, std::vector<std::string>{"F3", "Return"});
  Expect(window, {pictures::TitleScreen()}, "back again");
  EXPECT_EQ(dir_.Read("SPEED.DAT"), "101") << "rewritten even without a change";

  game_.Key(window, "Escape");
  EXPECT_EQ(game_.Wait(), 0);
}

TEST_F(MenuScreens, TableScreenShowsTheEntriesUnderChangingLetters) {
  std::string window = Start();
  ASSERT_FALSE(window.empty());
  Expect(window, {pictures::TitleScreen()}, "title menu");

  game_.Key(window, "F4");
  const Picture table = pictures::TableScreen(DefaultTable);
  Picture shot = WaitFor(window, {table}, 10, true);
  EXPECT_TRUE(shot == table) << pictures::Differences(shot, table);
  std::string why;
  EXPECT_TRUE(pictures::LettersAreWallTiles(Shot(window), &why)) << why;

  // Other keys keep the table, then Esc leaves it: once the title menu
  // shows, they were read. Had one of them left the table, the Esc would
  // have ended the program on the title menu.
  game_.Key(window, std::vector<std::string>{"a", "space", "Escape"});
  Expect(window, {pictures::TitleScreen()}, "other keys keep the table, then Esc leaves it");
  EXPECT_TRUE(game_.Running());

  // A game left in the character selection still ends on the table.
  game_.Key(window, std::vector<std::string>{"F1", "Escape"});
  shot = WaitFor(window, {table}, 10, true);
  EXPECT_TRUE(WithoutLetters(shot) == table) << pictures::Differences(WithoutLetters(shot), table);
  game_.Key(window, "Return");
  Expect(window, {pictures::TitleScreen()}, "back after the game");
  game_.Key(window, "Escape");
  EXPECT_EQ(game_.Wait(), 0);
  EXPECT_EQ(dir_.Read("top 10.dat"), DefaultTable);
}

// Enter and another key that come in one burst are read in one look at
// the keyboard, as two keys typed within one pass over the letters were
// on the PC: the later key counts, and the table stays. Had the look come
// between them, Enter would have left the table and the Esc after it
// ended the program on the title menu.
TEST_F(MenuScreens, TableScreenStaysForEnterAndAKeyTogether) {
  std::string window = Start();
  ASSERT_FALSE(window.empty());
  Expect(window, {pictures::TitleScreen()}, "title menu");
  game_.Key(window, "F4");
  const Picture table = pictures::TableScreen(DefaultTable);
  Picture shot = WaitFor(window, {table}, 10, true);
  ASSERT_TRUE(shot == table) << pictures::Differences(shot, table);

  for (int round = 0; round < 3; ++round) {
    ASSERT_TRUE(game_.Xdotool({"key", "--clearmodifiers", "--delay", "0", "Return", "x"})) << "xdotool key failed";
    harness::Sleep(0.3);
    ASSERT_TRUE(game_.Running()) << "round " << round;
    shot = WithoutLetters(Shot(window));
    ASSERT_TRUE(shot == table) << "round " << round << ": " << pictures::Differences(shot, table);
  }
  game_.Key(window, "Escape");
  Expect(window, {pictures::TitleScreen()}, "Esc alone leaves the table");
  EXPECT_TRUE(game_.Running());
  game_.Key(window, "Escape");
  EXPECT_EQ(game_.Wait(), 0);
}

}  // namespace
