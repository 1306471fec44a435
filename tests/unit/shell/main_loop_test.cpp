// The main loop: the menu's choices dispatched to the games, the speed
// screen, the table and the way out, with the table entries after a game.
#include "shell/program.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/game_speed.h"
#include "gfx/pixels.h"
#include "gfx/sprites.h"
#include "levels/level_store.h"
#include "scripted.h"
#include "support/folder.h"
#include "support/game_fixture.h"
#include "support/text_lines.h"

namespace {

using support::DefaultTable;

// Each key (an extended key's two bytes together) becomes readable a
// second after the one before, so the table screen, which takes every
// waiting key in one pause, sees them one at a time.
void PushTimed(const std::vector<std::string>& keys) {
  int64_t at = 1000;
  for (const auto& key : keys) {
    for (char b : key) scripted::PushKeyAt(at, static_cast<uint8_t>(b));
    at += 1000;
  }
}

const std::string F1 = std::string(1, '\0') + char(59);
const std::string F2 = std::string(1, '\0') + char(60);
const std::string F3 = std::string(1, '\0') + char(61);
const std::string F4 = std::string(1, '\0') + char(62);
const std::string Esc = "\x1b";
const std::string Enter = "\r";

std::string Table(const std::vector<std::string>& lines) { return support::CrLfLines(lines); }

// A table that any final score of 0 enters.
const std::vector<std::string> LowLines(10, "LOW     -0000001");

struct LoopCase {
  const char* what;
  std::string table;
  int16_t speed;  // GameSpeedSetting when the loop starts
  std::vector<std::string> keys;
  std::string tableAfter;
  std::string speedFileAfter;
  int16_t stepDelayAfter;
};

TEST(MainLoop, DispatchesEachChoice) {
  std::vector<std::string> low = LowLines;
  std::vector<std::string> oneEntered = {"me      00000000"};
  oneEntered.insert(oneEntered.end(), LowLines.begin(), LowLines.end() - 1);
  std::vector<std::string> twoEntered = {"ONE     00000000", "TWO     00000000"};
  twoEntered.insert(twoEntered.end(), LowLines.begin(), LowLines.end() - 2);

  const std::vector<LoopCase> cases = {
      {"Esc quits at once", DefaultTable(), 170, {Esc}, DefaultTable(), "0170", 200},
      {"digit 5 quits", DefaultTable(), 170, {"5"}, DefaultTable(), "0170", 200},
      {"F3 and two pluses", DefaultTable(), 170, {F3, "+", "+", Enter, Esc}, DefaultTable(), "172", 129},
      {"F3 without a change rewrites the file and undoes a raise", DefaultTable(), 170, {F3, Enter, Esc},
       DefaultTable(), "170", 131},
      {"F4 shows the table until Enter; other keys stay on it", DefaultTable(), 170, {F4, "2", Enter, Esc},
       DefaultTable(), "0170", 200},
      {"F1, Esc in the selection, then the table", DefaultTable(), 170, {F1, Esc, "1", Enter, Esc},
       DefaultTable(), "0170", 200},
      {"F1 with a score that enters the table", Table(low), 170, {F1, Esc, "m", "e", Enter, "2", Enter, Esc},
       Table(oneEntered), "0170", 200},
      {"F2: both players enter, player two below player one", Table(low), 170,
       {F2, Esc, "O", "N", "E", Enter, "T", "W", "O", Enter, "1", Esc, "5"}, Table(twoEntered), "0170", 200},
      {"F2 with a score of 0 against the default table", DefaultTable(), 170, {F2, Esc, Enter, Esc},
       DefaultTable(), "0170", 200},
  };
  for (const auto& c : cases) {
    scripted::Reset();
    support::WorkFolder dir;
    support::WriteDataFiles(dir);
    LoadSprites();
    LoadLevels();
    dir.Write("TOP 10.DAT", c.table);
    dir.Write("SPEED.DAT", "0170");
    SetGraphicsMode();
    GameSpeedSetting = c.speed;
    SetGameSpeed(101);  // as if a game had raised the speed
    PushTimed(c.keys);
    MainLoop();
    EXPECT_EQ(MenuChoice, '5') << c.what;
    EXPECT_EQ(scripted::KeysLeft(), 0u) << c.what;
    EXPECT_EQ(dir.Read("TOP 10.DAT"), c.tableAfter) << c.what;
    EXPECT_EQ(dir.Read("SPEED.DAT"), c.speedFileAfter) << c.what;
    EXPECT_EQ(StepDelay, c.stepDelayAfter) << c.what;
  }
}

TEST(MainLoop, QuitsThroughTheCreditsWithZero) {
  scripted::Reset();
  support::WorkFolder dir;
  support::WriteDataFiles(dir);
  PushTimed({Esc});
  EXPECT_EQ(support::ExitCodeOf([] { RunGame(); }), 0);
  EXPECT_EQ(CurrentVideoMode(), TextMode);
  const std::string text = scripted::ConsoleText();
  EXPECT_NE(text.find("Calculating Levels...\nPROGRAMMING:  "), std::string::npos) << text;
  EXPECT_EQ(dir.Read("speed.dat"), "170");
}

}  // namespace
