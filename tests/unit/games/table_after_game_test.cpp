#include <gtest/gtest.h>

#include <string>

#include "engine/game_speed.h"
#include "shell/program.h"
#include "support/play_fixture.h"

namespace {

// Keys typed after the game, readable only once play is over, so the
// level's key poll never sees them.
constexpr int64_t AfterPlay = 1000000;

void TypeLater(const std::string& keys, int64_t at = AfterPlay) {
  for (char key : keys) scripted::PushKeyAt(at, static_cast<uint8_t>(key));
}

// A two-player game given up at once leaves both players with 0; against a
// table of negative scores both qualify, and the second entry, equal to the
// first, lands one place under it.
TEST(TableAfterAGame, EqualScoresOfBothPlayersStandOneUnderTheOther) {
  scripted::Reset();
  support::WorkFolder dir;
  support::LoadSpriteSheet(dir);
  support::OpenLevels();
  SetGameSpeed(170);
  std::string table;
  for (int line = 1; line <= 10; ++line) table += "OLD" + std::to_string(line) + (line < 10 ? "    " : "   ") + "-0000001\r\n";
  dir.Write("TOP 10.DAT", table);
  SetGraphicsMode();

  scripted::PushExtended(60);  // the menu's F2
  scripted::PushExtended(59);  // player one: TRACY
  scripted::PushExtended(60);  // player two: BOBBY
  scripted::PushKey(' ');      // get ready
  scripted::PushKey(27);       // both give up
  TypeLater("ONE\r");
  TypeLater("TWO\r");
  TypeLater("\r");             // leave the table
  TypeLater("\x1b", 2 * AfterPlay);  // and, once the menu is back, the menu
  try {
    MainLoop();
  } catch (const scripted::HaltCalled& halt) {
    FAIL() << "halted with " << halt.exitCode << " " << scripted::ConsoleText();
  } catch (const scripted::OutOfKeys&) {
    FAIL() << "out of keys, " << scripted::KeysLeft() << " left";
  }

  std::string written = dir.Read("TOP 10.DAT");
  EXPECT_EQ(written.substr(0, 36), "ONE     00000000\r\nTWO     00000000\r\n");
  EXPECT_EQ(written.substr(36, 18), "OLD1    -0000001\r\n");
  EXPECT_EQ(written.size(), 180u);
  EXPECT_EQ(written.find("OLD9"), std::string::npos) << "the last two places fall off";
}

}  // namespace
