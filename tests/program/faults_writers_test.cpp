// Many writers of one table at once: four scorereset loops in one folder
// (with a reader watching the table all the while), two games that both
// enter a name, and a reset while a game waits in its name entry. Every
// run succeeds, the table is always whole, and no entry is lost.
#include <gtest/gtest.h>
#include <signal.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "faults.h"

namespace {

using faults::FaultTest;

using report::Done;

// Runs scorereset once in the folder; true when it reset the table.
bool Reset(const harness::Folder& dir, std::string* output = nullptr) {
  harness::Process tool;
  if (!tool.Start({SCORERESET_BINARY, dir.Path(), "", false, {}, {}})) return false;
  const int code = tool.Wait();
  if (output != nullptr) *output = tool.Output() + tool.Errors();
  return code == 0 && tool.Output() == Done;
}

constexpr int Loops = 4;
constexpr int RunsPerLoop = 400;

TEST(ManyWriters, FourResetLoopsInOneFolderAllSucceedAndNeverLoseTheTable) {
  harness::Folder dir;
  dir.Write("TOP 10.DAT", faults::EveryoneEnters);
  std::atomic<int> failures{0}, reads{0}, lost{0};
  std::atomic<bool> running{true};
  std::string firstFailure;
  // Reads as another player's game would, all the while: the old table or
  // the default, whole, every time.
  std::thread reader([&] {
    while (running) {
      const std::string table = dir.Read("TOP 10.DAT");
      ++reads;
      if (table != faults::EveryoneEnters && table != faults::DefaultTable) ++lost;
    }
  });
  std::vector<std::thread> loops;
  for (int loop = 0; loop < Loops; ++loop) {
    loops.emplace_back([&] {
      for (int run = 0; run < RunsPerLoop; ++run) {
        std::string output;
        if (!Reset(dir, &output) && failures++ == 0) firstFailure = output;
      }
    });
  }
  for (std::thread& loop : loops) loop.join();
  running = false;
  reader.join();
  const int runs = Loops * RunsPerLoop;
  std::printf("%d scorereset runs in %d loops at once: %d failed; %d reads of the table, %d not whole (tables lost)\n",
              runs, Loops, failures.load(), reads.load(), lost.load());
  RecordProperty("runs", runs);
  RecordProperty("failures", failures.load());
  RecordProperty("tables_lost", lost.load());
  EXPECT_EQ(failures, 0) << firstFailure;
  EXPECT_EQ(lost, 0);
  EXPECT_EQ(dir.Read("TOP 10.DAT"), faults::DefaultTable);
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"TOP 10.DAT"}) << "no temporary left";
}

class Writers : public FaultTest {
 protected:
  // Waits until the table in the folder holds the line, up to twenty seconds.
  bool WaitForLine(const harness::Folder& dir, const std::string& line) {
    const double until = harness::Now() + 20;
    while (harness::Now() < until) {
      if (dir.Read("TOP 10.DAT").find(line + "\r\n") != std::string::npos) return true;
      harness::Sleep(0.05);
    }
    return false;
  }
  // From the table screen: Esc closes it, and Esc on the title quits once
  // a screenshot shows the title.
  int Quit(harness::Process& game, const std::string& window) {
    game.Key(window, "Escape");
    const pictures::Picture title = pictures::TitleScreen();
    EXPECT_TRUE(play::WaitFor(game, window, {title}) == title) << "no title menu after the table";
    game.Key(window, "Escape");
    return game.Wait();
  }
};

// The second game reads the table before the first one's entry is written
// and writes only after it: both entries are there, in score order (the
// same score, so the earlier entry stays above).
TEST_F(Writers, TwoGamesInOneFolderBothEnterTheirNames) {
  harness::VirtualDisplay other;
  ASSERT_TRUE(other.Start());
  faults::GameSetup setup{faults::EveryoneEnters, ""};
  const std::string second = StartGame(setup);
  ASSERT_FALSE(second.empty());
  game_.Key(second, std::vector<std::string>{"F1", "Escape"});
  ASSERT_TRUE(WaitForNameEntry(second));

  harness::Process firstGame;
  const std::string first = StartGame(setup, dir_, firstGame, other.Name());
  ASSERT_FALSE(first.empty());
  firstGame.Key(first, std::vector<std::string>{"F1", "Escape"});
  ASSERT_TRUE(WaitForNameEntry(firstGame, first));
  firstGame.Type(first, "ONE");
  firstGame.Key(first, "Return");
  ASSERT_TRUE(WaitForLine(dir_, "ONE     00000000"));

  game_.Type(second, "TWO");
  game_.Key(second, "Return");
  ASSERT_TRUE(WaitForLine(dir_, "TWO     00000000"));
  EXPECT_EQ(dir_.Read("TOP 10.DAT"),
            "ONE     00000000\r\nTWO     00000000\r\n" + faults::EveryoneEnters.substr(0, 8 * 18));
  EXPECT_EQ(Quit(firstGame, first), 0);
  EXPECT_EQ(Quit(game_, second), 0);
  EXPECT_EQ(faults::DataNames(dir_), faults::Names({"LEVELS.DAT", "SPEED.DAT", "SPRITES.DAT", "TOP 10.DAT"}));
}

// The reset comes while the name is typed; the game's score (0) does not
// enter the default table, so the table stays as the reset left it.
TEST_F(Writers, AResetWhileTheNameIsTypedStays) {
  const std::string window = StartGame({faults::EveryoneEnters, ""});
  ASSERT_FALSE(window.empty());
  game_.Key(window, std::vector<std::string>{"F1", "Escape"});
  ASSERT_TRUE(WaitForNameEntry(window));
  std::string output;
  ASSERT_TRUE(Reset(dir_, &output)) << output;
  game_.Type(window, "LATE");
  game_.Key(window, "Return");
  const pictures::Picture table = pictures::TableScreen(faults::DefaultTable);
  EXPECT_TRUE(WaitFor(window, {table}, 10, true) == pictures::WithoutLetters(table)) << "the default table shown";
  EXPECT_EQ(dir_.Read("TOP 10.DAT"), faults::DefaultTable);
  EXPECT_EQ(Quit(game_, window), 0);
  EXPECT_EQ(faults::DataNames(dir_), faults::Names({"LEVELS.DAT", "SPEED.DAT", "SPRITES.DAT", "TOP 10.DAT"}));
}

}  // namespace
