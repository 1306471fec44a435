// A whole game of all fourteen levels, played by the bot through the
// whole program on the scripted platform, then recorded and checked:
// what --check costs against the engine's own step cost.
//
//   scripted_replay_check [runs]     (default 5; the best run counts)
//
// The game is played three ways, each from a fresh start: as usual, with
// the recorder on, and checked against its recording in this process;
// then the real program checks the same recording (glimbos --check).
// Every run plays the same game: the clock is virtual, the bot fixed.
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/items.h"
#include "engine/worms.h"
#include "platform/replay/tape.h"
#include "scripted.h"
#include "shell/program.h"
#include "solo_bot.h"
#include "support/file_bytes.h"
#include "support/fresh_state.h"
#include "support/work_folder.h"

namespace {

constexpr int Levels = 14;

struct Game {
  bool playing = false, ending = false;
  int levelsDone = 0, endKeys = 0;
  uint8_t lastItems = 0, lastLives = 0;
  int64_t steps = 0;
};
Game game;

void Feed() {
  if (game.playing && WormOne.Lives == 0) game.ending = true;
  if (game.ending) {
    // The name, the table (whose loop ends on the first test that finds
    // no key), the title.
    if (game.endKeys == 0) scripted::PushKeys("BOT\r");
    if (game.endKeys == 1) scripted::PushKey('\r');
    if (game.endKeys == 3) scripted::PushKey(27);
    if (game.endKeys < 3) ++game.endKeys;
    return;
  }
  if (!bot::ItemOnBoard()) {  // the get-ready picture
    if (game.playing && game.lastItems == ItemsPerAttempt - 1 && WormOne.Lives >= game.lastLives) ++game.levelsDone;
    game.playing = true;
    scripted::PushKey(' ');
    return;
  }
  game.lastItems = ItemsEaten;
  game.lastLives = WormOne.Lives;
  // After the fourteenth level the worm goes straight on until no life is left.
  if (WormOne.TurnTaken || game.levelsDone >= Levels) return;
  ++game.steps;
  if (const uint8_t turn = bot::SoloBotTurn()) scripted::PushExtended(turn);
}

// Plays the whole program once from a fresh start; the seconds it took
// and the exit code it ended with (after the tape's finish).
double Run(Tape tape, int& exitCode) {
  support::EnterWorkFolder();
  support::FreshGame();
  game = Game();
  support::WriteFile("SPRITES.DAT", support::BuiltDataFile("SPRITES.DAT"));
  support::WriteFile("LEVELS.DAT", support::BuiltDataFile("LEVELS.DAT"));
  support::WriteFile("SPEED.DAT", "300");
  // Under both names: the game makes its table as "top 10.dat".
  support::RemoveFile("TOP 10.DAT");
  support::RemoveFile("top 10.dat");
  scripted::PushExtended(59);  // one player
  scripted::PushExtended(59);  // TRACY
  scripted::SetKeyFeeder(Feed);
  const auto start = std::chrono::steady_clock::now();
  try {
    if (tape == Tape::Record) ChooseRecording("game.rec");
    if (tape == Tape::Check) ChooseReplay("game.rec", true);
    StartTape();
    RunGame();
  } catch (const scripted::HaltCalled& halt) {
    exitCode = FinishTape(halt.exitCode);
  } catch (const scripted::OutOfKeys&) {
    std::fprintf(stderr, "the bot ran out of keys after %d levels%s\n", game.levelsDone,
                 game.ending ? ", on its way out" : "");
    std::exit(1);
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::atoi(argv[1]) : 5;
  double play = 1e9, record = 1e9, check = 1e9, real = 1e9;
  int exitCode = -1;
  Game played;
  std::string recording;
  for (int i = 0; i < runs; ++i) {
    play = std::min(play, Run(Tape::Off, exitCode));
    played = game;
    record = std::min(record, Run(Tape::Record, exitCode));
    recording = support::ReadBytes("game.rec");
    check = std::min(check, Run(Tape::Check, exitCode));
    if (exitCode != 0) {
      std::fprintf(stderr, "the game did not check against its own recording\n");
      return 1;
    }
  }
  support::EnterWorkFolder();
  char here[4096];
  if (getcwd(here, sizeof here) == nullptr) return 1;
  const std::string command = std::string("cd '" RUN_DIR "' && '" GLIMBOS_BINARY "' --check '") + here +
                              "/game.rec' >/dev/null";
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    const int status = std::system(command.c_str());
    real = std::min(real, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (status != 0) {
      std::fprintf(stderr, "glimbos --check failed on the recording\n");
      return 1;
    }
  }
  const double steps = static_cast<double>(played.steps);
  std::printf("levels finished    %d, steps %lld, recording %zu bytes\n", played.levelsDone,
              static_cast<long long>(played.steps), recording.size());
  std::printf("played             %.3f s  (%.2f us per step, bot included)\n", play, play * 1e6 / steps);
  std::printf("recorded           %.3f s  (%.2f us per step)\n", record, record * 1e6 / steps);
  std::printf("checked            %.3f s  (%.2f us per step)\n", check, check * 1e6 / steps);
  std::printf("glimbos --check    %.3f s  (the whole program, start to end)\n", real);
  return 0;
}
