#pragma once
// What the fault tests on the real game share: starting it on a terminal
// or on pipes (optionally through a wrapper that sets limits), the two
// tables, and the checks that a way out left everything clean.
#include <sys/inotify.h>

#include <functional>
#include <string>
#include <vector>

#include "harness.h"
#include "play_pictures.h"
#include "startup_report.h"
#include "support/game_data.h"

namespace faults {

// The default table, and one that every score (0 included) enters at
// place 1, so that giving up at once leads to the name entry.
using report::DefaultTable;
const std::string EveryoneEnters = support::EveryoneEnters();
// EveryoneEnters after an entry typed as Enter alone: eight spaces, score 0.
const std::string AfterEmptyEntry = "        00000000\r\n" + EveryoneEnters.substr(0, 9 * 18);

struct GameSetup {
  std::string table = DefaultTable;  // TOP 10.DAT, as "TOP 10.DAT"
  // A shell command that ends by exec'ing "$0" (the game); "" for none.
  std::string wrapper;
  std::string speed = "170";  // SPEED.DAT
  bool terminal = true;       // on a pseudo-terminal; otherwise pipes
  // Wait for the title menu on a screenshot; a game that cannot write its
  // screenshots (a file-size limit) is only given time to get there.
  bool screenshots = true;
  // Changes the folder after the files are written, before the game starts.
  std::function<void(const harness::Folder&)> prepare = nullptr;
  std::vector<std::string> environment = {};  // extra "NAME=value" entries for the game
};

class FaultTest : public play::PlayTest {
 protected:
  // Starts the game in dir_ and waits for its title menu; gives the window
  // ("" and a test failure when it does not get there).
  std::string StartGame(const GameSetup& setup) { return StartGame(setup, dir_, game_); }
  // The same in a folder and process of the caller's, on another display
  // when one is given.
  std::string StartGame(const GameSetup& setup, const harness::Folder& dir, harness::Process& game,
                        const std::string& display = "");
  // Screenshots until player one's name entry for a score of 0 shows,
  // with no name typed yet; false after the time.
  bool WaitForNameEntry(const std::string& window, double seconds = 10) {
    return WaitForNameEntry(game_, window, seconds);
  }
  // The same for another game of the caller's.
  bool WaitForNameEntry(harness::Process& game, const std::string& window, double seconds = 10);
  // No window of the program left on the display.
  bool WindowGone();
};

// The terminal's own colours are in force at the end of the output: the
// last colour sequence the program wrote, if any, is the reset.
bool ColoursRestored(const std::string& output);

// The names in the folder but the screenshots, sorted; and the names given, sorted.
std::vector<std::string> DataNames(const harness::Folder& folder);
std::vector<std::string> Names(std::initializer_list<const char*> names);

// Reads the inotify handle's events, in order, until one makes done true
// (then true) or the time is out (then false).
bool AwaitEvent(int watch, double seconds, const std::function<bool(const inotify_event&)>& done);

}  // namespace faults
