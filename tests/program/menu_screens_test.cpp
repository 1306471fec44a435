// The real game under a private X server, driven with real key presses:
// the title menu, the speed screen, the table screen and the way out, each
// screenshot held against the same screen drawn by the game's own code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"
#include "menu_pictures.h"
#include "support/game_data.h"

namespace {

using pictures::Picture;

const std::string DefaultTable = support::DefaultTable();

Picture Indices(const harness::Png& png) { return png.indices; }

using pictures::WithoutLetters;

class MenuScreens : public harness::XTest {
 protected:
  // Starts the game in a fresh folder with the built data; gives its window.
  std::string Start(const std::string& speedFile = "") {
    harness::CopyGameData(dir_);
    if (!speedFile.empty()) dir_.Write("SPEED.DAT", speedFile);
    EXPECT_TRUE(game_.Start({GLIMBOS_BINARY, dir_.Path(), Display(), false, {}, {}}));
    // The first window seen may be replaced while the picture is set up:
    // take the one that stays.
    std::string window = game_.FindWindow();
    for (int i = 0; i < 20 && !window.empty(); ++i) {
      harness::Sleep(0.3);
      std::string again = game_.FindWindow();
      if (again == window) break;
      window = again;
    }
    return window;
  }

  // Screenshots until one shows the picture (the game may still be busy
  // with the last key); the last one when none does in time.
  Picture WaitForPicture(const std::string& window, const Picture& expected, bool lettersChange = false) {
    Picture shot;
    double until = harness::Now() + 10;
    do {
      harness::Png png = game_.Screenshot(window);
      if (png.width != 320 || png.height != 200) return shot;
      shot = Indices(png);
      if ((lettersChange ? WithoutLetters(shot) : shot) == expected) return shot;
      harness::Sleep(0.1);
    } while (harness::Now() < until);
    return shot;
  }

  void ExpectScreen(const std::string& window, const Picture& expected, const char* what) {
    Picture shot = WaitForPicture(window, expected);
    EXPECT_EQ(shot == expected, true) << what << ": " << pictures::Differences(shot, expected);
  }

  harness::Folder dir_;
  harness::Process game_;
};

TEST_F(MenuScreens, TitleMenuIgnoresOtherKeysAndEscQuitsWithTheCredits) {
  std::string window = Start();
  ASSERT_FALSE(window.empty());
  const Picture title = pictures::TitleScreen();
  ExpectScreen(window, title, "title menu");

  game_.Key(window, {"F5", "a", "Up", "Return", "6"});
  harness::Sleep(0.3);
  ExpectScreen(window, title, "after rejected keys");
  EXPECT_TRUE(game_.Running());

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
  std::string window = Start(" 99");  // read as 99; written back without the space
  ASSERT_FALSE(window.empty());
  ExpectScreen(window, pictures::TitleScreen(), "title menu");

  game_.Key(window, "F3");
  ExpectScreen(window, pictures::SpeedScreen(99), "speed screen");
  game_.Key(window, {"plus", "plus", "minus", "plus"});
  ExpectScreen(window, pictures::SpeedScreen(101), "after + + - +");
  EXPECT_EQ(dir_.Read("SPEED.DAT"), " 99") << "written only when the screen is left";
  game_.Key(window, "Return");
  ExpectScreen(window, pictures::TitleScreen(), "back on the title menu");
  EXPECT_EQ(dir_.Read("SPEED.DAT"), "101");

  dir_.Write("SPEED.DAT", "0101");  // the same value, spelt otherwise
  game_.Key(window, std::vector<std::string>{"F3", "Return"});
  ExpectScreen(window, pictures::TitleScreen(), "back again");
  EXPECT_EQ(dir_.Read("SPEED.DAT"), "101") << "rewritten even without a change";

  game_.Key(window, "Escape");
  EXPECT_EQ(game_.Wait(), 0);
}

TEST_F(MenuScreens, TableScreenShowsTheEntriesUnderChangingLetters) {
  std::string window = Start();
  ASSERT_FALSE(window.empty());
  ExpectScreen(window, pictures::TitleScreen(), "title menu");

  game_.Key(window, "F4");
  const Picture table = pictures::TableScreen(DefaultTable);
  Picture shot = WaitForPicture(window, table, true);
  EXPECT_TRUE(WithoutLetters(shot) == table) << pictures::Differences(WithoutLetters(shot), table);
  std::string why;
  EXPECT_TRUE(pictures::LettersAreWallTiles(shot, &why)) << why;

  game_.Key(window, std::vector<std::string>{"a", "space"});
  harness::Sleep(0.3);
  shot = WaitForPicture(window, table, true);
  EXPECT_TRUE(WithoutLetters(shot) == table) << "other keys keep the table";

  game_.Key(window, "Return");
  ExpectScreen(window, pictures::TitleScreen(), "back on the title menu");

  // A game left in the character selection still ends on the table.
  game_.Key(window, std::vector<std::string>{"F1", "Escape"});
  shot = WaitForPicture(window, table, true);
  EXPECT_TRUE(WithoutLetters(shot) == table) << pictures::Differences(WithoutLetters(shot), table);
  game_.Key(window, "Escape");
  ExpectScreen(window, pictures::TitleScreen(), "back after the game");
  game_.Key(window, "Escape");
  EXPECT_EQ(game_.Wait(), 0);
  EXPECT_EQ(dir_.Read("top 10.dat"), DefaultTable);
}

}  // namespace
