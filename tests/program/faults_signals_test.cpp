// SIGINT and SIGTERM on every screen of the real game: it ends with the
// platform's code for the signal, the terminal has its own colours back,
// the window is gone, and the files are as they were.
#include <gtest/gtest.h>
#include <signal.h>

#include <string>
#include <tuple>
#include <vector>

#include "faults.h"

namespace {

using faults::FaultTest;
using pictures::Picture;

struct Screen {
  const char* name;
  std::vector<std::string> keys;  // from the title menu
  // What the screen shows, when a picture of it can be made; none for
  // screens that move or are over quickly.
  std::vector<Picture> (*pictures)();
  double settle;  // seconds to let the game get there otherwise
  bool everyoneEnters;
};

std::vector<Picture> Title() { return {pictures::TitleScreen()}; }
std::vector<Picture> Speed() { return {pictures::SpeedScreen(170)}; }
std::vector<Picture> Table() { return {pictures::WithoutLetters(pictures::TableScreen(faults::DefaultTable))}; }
std::vector<Picture> SoloSelection() { return {play::SelectionScreen(false)}; }
std::vector<Picture> DuoSelection() { return {play::SelectionScreen(true, 1)}; }
std::vector<Picture> SoloGetReady() { return play::AttemptStarts(1, {2, 7, 0}); }
std::vector<Picture> DuoGetReady() {
  const play::Player two{2, 7, 0};
  return play::AttemptStarts(1, {1, 7, 0}, &two);
}
std::vector<Picture> NameTyped() { return play::NameEntry(1, {0}, "B"); }

const Screen Screens[] = {
    {"TitleMenu", {}, Title, 0, false},
    {"SpeedScreen", {"F3"}, Speed, 0, false},
    {"TableScreen", {"F4"}, Table, 0, false},
    {"OnePlayerSelection", {"F1"}, SoloSelection, 0, false},
    {"TwoPlayerSelection", {"F2", "F1"}, DuoSelection, 0, false},
    {"OnePlayerGetReady", {"F1", "F2"}, SoloGetReady, 0, false},
    {"TwoPlayerGetReady", {"F2", "F1", "F2"}, DuoGetReady, 0, false},
    {"OnePlayerInPlay", {"F1", "F2", "space"}, nullptr, 0.5, false},
    {"TwoPlayerInPlay", {"F2", "F1", "F2", "space"}, nullptr, 0.5, false},
    {"Paused", {"F1", "F2", "space", "p"}, nullptr, 0.5, false},
    // The worm runs from column 5 into the wall in 26 steps of 131 ms:
    // the crash sounds for 300 ms and holds 500 ms more.
    {"Crash", {"F1", "F2", "space"}, nullptr, 3.8, false},
    // Giving up at once enters the table: the fanfare sounds for 500 ms,
    // then the name entry waits.
    {"Fanfare", {"F1", "Escape"}, nullptr, 0.15, true},
    {"NameEntry", {"F1", "Escape", "B"}, NameTyped, 0, true},
};

void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }

class SignalOnEveryScreen : public FaultTest, public ::testing::WithParamInterface<std::tuple<Screen, int>> {};

TEST_P(SignalOnEveryScreen, EndsCleanly) {
  const Screen& screen = std::get<0>(GetParam());
  const int signalNumber = std::get<1>(GetParam());
  const std::string table = screen.everyoneEnters ? faults::EveryoneEnters : faults::DefaultTable;
  const std::string window = StartGame({table, ""});
  ASSERT_FALSE(window.empty());
  if (!screen.keys.empty()) game_.Key(window, screen.keys);
  if (screen.pictures) {
    const std::vector<Picture> expected = screen.pictures();
    const bool letters = screen.pictures == Table;
    Picture shot = WaitFor(window, expected, 10, letters);
    ASSERT_TRUE(play::OneOf(shot, expected)) << screen.name << ": " << pictures::Differences(shot, expected.front());
  } else {
    harness::Sleep(screen.settle);
  }
  ASSERT_TRUE(game_.Running());
  game_.Signal(signalNumber);
  EXPECT_EQ(game_.Wait(5), 128 + signalNumber);
  const std::string& output = game_.Output();
  EXPECT_TRUE(faults::ColoursRestored(output)) << output;
  EXPECT_TRUE(WindowGone());
  EXPECT_EQ(dir_.Read("TOP 10.DAT"), table);
  EXPECT_EQ(dir_.Read("SPEED.DAT"), "170");
  EXPECT_EQ(faults::DataNames(dir_), faults::Names({"LEVELS.DAT", "SPEED.DAT", "SPRITES.DAT", "TOP 10.DAT"}));
}

INSTANTIATE_TEST_SUITE_P(Screens, SignalOnEveryScreen,
                         ::testing::Combine(::testing::ValuesIn(Screens), ::testing::Values(SIGINT, SIGTERM)),
                         [](const ::testing::TestParamInfo<std::tuple<Screen, int>>& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) == SIGINT ? "Sigint" : "Sigterm");
                         });

}  // namespace
