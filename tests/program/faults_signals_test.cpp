// SIGINT and SIGTERM on every screen of the real game: it ends with the
// platform's code for the signal, the terminal has its own colours back,
// the window is gone, and the files are as they were.
#include <gtest/gtest.h>
#include <signal.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "faults.h"
#include "tone_stream.h"

namespace {

using faults::FaultTest;
using pictures::Picture;

// The crash's buzz and the fanfare's first note, as the PC timer sounds them.
constexpr double CrashTone = 1193182.0 / (1193182 / 50);
constexpr double FanfareTone = 1193182.0 / (1193182 / 100);

struct ScreenCase {
  const char* name;
  std::vector<std::string> keys;  // from the title menu
  // What the game is seen to be on that screen by, one of: the screen as
  // it shows; a rule its pictures keep (the screen moves); a tone it
  // sounds (the screen is over too soon for a picture).
  std::vector<Picture> (*pictures)();
  bool (*shows)(const Picture& shot);
  double tone;
  bool everyoneEnters;
};

std::vector<Picture> TitlePictures() { return {pictures::TitleScreen()}; }
std::vector<Picture> SpeedPictures() { return {pictures::SpeedScreen(170)}; }
std::vector<Picture> TablePictures() { return {pictures::WithoutLetters(pictures::TableScreen(faults::DefaultTable))}; }
std::vector<Picture> SoloSelection() { return {play::SelectionScreen(false)}; }
std::vector<Picture> DuoSelection() { return {play::SelectionScreen(true, 1)}; }
std::vector<Picture> SoloGetReady() { return play::AttemptStarts(1, {2, 7, 0}); }
std::vector<Picture> DuoGetReady() {
  const play::Player two{2, 7, 0};
  return play::AttemptStarts(1, {1, 7, 0}, &two);
}
std::vector<Picture> NameTyped() { return play::NameEntry(1, {0}, "B"); }

struct HeadStart {
  const char* sprite;
  int column, row;  // where the attempt starts
};

// The worms run: each head shows, away from where its attempt started.
bool Running(const Picture& shot, std::vector<HeadStart> (*heads)()) {
  for (const HeadStart& head : heads()) {
    int column = 0, row = 0;
    if (!play::FindSprite(shot, head.sprite, column, row) || (column == head.column && row == head.row)) return false;
  }
  return true;
}

std::vector<HeadStart> StartsOf(const Picture& start, std::vector<const char*> sprites) {
  std::vector<HeadStart> heads;
  for (const char* sprite : sprites) {
    HeadStart head{sprite, -1, -1};
    EXPECT_TRUE(play::FindSprite(start, sprite, head.column, head.row)) << sprite << " is not on the get-ready screen";
    heads.push_back(head);
  }
  return heads;
}

std::vector<HeadStart> SoloHeads() {
  static const std::vector<HeadStart> heads = StartsOf(SoloGetReady().front(), {"bobbydirr"});
  return heads;
}
std::vector<HeadStart> DuoHeads() {
  static const std::vector<HeadStart> heads = StartsOf(DuoGetReady().front(), {"tracydirr", "bobbydirl"});
  return heads;
}
bool SoloRunning(const Picture& shot) { return Running(shot, SoloHeads); }
bool DuoRunning(const Picture& shot) { return Running(shot, DuoHeads); }

const ScreenCase Screens[] = {
    {"TitleMenu", {}, TitlePictures, nullptr, 0, false},
    {"SpeedScreen", {"F3"}, SpeedPictures, nullptr, 0, false},
    {"TableScreen", {"F4"}, TablePictures, nullptr, 0, false},
    {"OnePlayerSelection", {"F1"}, SoloSelection, nullptr, 0, false},
    {"TwoPlayerSelection", {"F2", "F1"}, DuoSelection, nullptr, 0, false},
    {"OnePlayerGetReady", {"F1", "F2"}, SoloGetReady, nullptr, 0, false},
    {"TwoPlayerGetReady", {"F2", "F1", "F2"}, DuoGetReady, nullptr, 0, false},
    {"OnePlayerInPlay", {"F1", "F2", "space"}, nullptr, SoloRunning, 0, false},
    {"TwoPlayerInPlay", {"F2", "F1", "F2", "space"}, nullptr, DuoRunning, 0, false},
    {"Paused", {"F1", "F2", "space", "p"}, nullptr, play::StopSignShows, 0, false},
    // The worm runs from its start into the wall: the crash sounds for
    // 300 ms and holds 500 ms more.
    {"Crash", {"F1", "F2", "space"}, nullptr, nullptr, CrashTone, false},
    // Giving up at once enters the table: the fanfare sounds for 500 ms
    // before the name entry shows.
    {"Fanfare", {"F1", "Escape"}, nullptr, nullptr, FanfareTone, true},
    {"NameEntry", {"F1", "Escape", "B"}, NameTyped, nullptr, 0, true},
};

void PrintTo(const ScreenCase& screen, std::ostream* out) { *out << screen.name; }

class SignalOnEveryScreen : public FaultTest, public ::testing::WithParamInterface<std::tuple<ScreenCase, int>> {
 protected:
  // Waits until the game shows the screen; false (and a test failure) otherwise.
  bool WaitForScreen(const ScreenCase& screen, const std::string& window, tones::ToneStream& stream) {
    const double until = harness::Now() + 10;
    if (screen.pictures) {
      const std::vector<Picture> expected = screen.pictures();
      const Picture shot = WaitFor(window, expected, 10, screen.pictures == TablePictures);
      EXPECT_TRUE(play::OneOf(shot, expected)) << screen.name << ": " << pictures::Differences(shot, expected.front());
      return play::OneOf(shot, expected);
    }
    if (screen.shows) {
      for (Picture shot = Shot(window); !shot.empty(); shot = Shot(window)) {
        if (screen.shows(shot)) return true;
        if (harness::Now() > until) break;
      }
      ADD_FAILURE() << "no picture of " << screen.name << " came";
      return false;
    }
    while (!stream.Heard(screen.tone)) {
      if (harness::Now() > until || !game_.Running()) {
        ADD_FAILURE() << "no " << std::lround(screen.tone) << " Hz tone of " << screen.name
                      << " was heard; the tones were: " << stream.HeardSoFar();
        return false;
      }
      harness::Sleep(0.005);
    }
    return true;
  }
};

TEST_P(SignalOnEveryScreen, EndsCleanly) {
  const ScreenCase& screen = std::get<0>(GetParam());
  const int signalNumber = std::get<1>(GetParam());
  const std::string table = screen.everyoneEnters ? faults::EveryoneEnters : faults::DefaultTable;
  harness::Folder sound;
  tones::ToneStream stream(sound.File("tones.raw"));
  faults::GameSetup setup{table, ""};
  setup.environment = stream.Environment();
  const std::string window = StartGame(setup);
  ASSERT_FALSE(window.empty());
  if (!screen.keys.empty()) game_.Key(window, screen.keys);
  ASSERT_TRUE(WaitForScreen(screen, window, stream));
  ASSERT_TRUE(game_.Running());
  game_.Signal(signalNumber);
  EXPECT_EQ(game_.Wait(5), 128 + signalNumber);
  // The game came no further than the screen: no worm crashed before it.
  EXPECT_EQ(stream.Heard(CrashTone), screen.tone == CrashTone) << "the tones were: " << stream.HeardSoFar();
  const std::string& output = game_.Output();
  EXPECT_TRUE(faults::ColoursRestored(output)) << output;
  EXPECT_TRUE(WindowGone());
  EXPECT_EQ(dir_.Read("TOP 10.DAT"), table);
  EXPECT_EQ(dir_.Read("SPEED.DAT"), "170");
  EXPECT_EQ(faults::DataNames(dir_), faults::Names({"LEVELS.DAT", "SPEED.DAT", "SPRITES.DAT", "TOP 10.DAT"}));
}

INSTANTIATE_TEST_SUITE_P(Screens, SignalOnEveryScreen,
                         ::testing::Combine(::testing::ValuesIn(Screens), ::testing::Values(SIGINT, SIGTERM)),
                         [](const ::testing::TestParamInfo<std::tuple<ScreenCase, int>>& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) == SIGINT ? "Sigint" : "Sigterm");
                         });

}  // namespace
