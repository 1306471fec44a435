// A whole game on the scripted machine: any keys, at any pace, over any
// level map laid on all fourteen levels, from any speed, with a table that
// every score enters or the default one. Whatever is pressed, the game
// ends only by quitting (or, for a map without start cells, with its
// message at start-up), and leaves a whole table and a valid speed file.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "engine/game_speed.h"
#include "support/file_bytes.h"
#include "support/fresh_state.h"
#include "support/level_file.h"
#include "support/run.h"
#include "support/screens.h"
#include "support/game_data.h"
#include "support/whole_files.h"
#include "support/work_folder.h"

using namespace support;

namespace {

bool Playable() {
  for (const LevelMap& map : LevelMaps)
    if (!std::memchr(map.cells, CellStartOne, sizeof map.cells) || !std::memchr(map.cells, CellStartTwo, sizeof map.cells))
      return false;
  return true;
}

// Hands the game the input's keys the way a player would press them. In
// play at most burst keys reach one key poll (0: all of them at once),
// and then none for gap milliseconds; the table screen, which reads keys
// between two paintings of its letters without any time passing, gets one
// key per painting; every other screen waits for its key and gets the next
// one at once. When the keys are used up the input is over.
struct KeyFeeder {
  const std::string& keys;
  int burst, gap;
  size_t next = 0;
  size_t cycle = 0;       // the delay log's length at the last key poll seen
  int released = 0;       // keys handed to that poll
  int64_t quietUntil = 0;
  bool tablePainted = false;

  void operator()() {
    if (next >= keys.size()) throw scripted::OutOfKeys{};
    if (InPlay()) {
      if (scripted::DelayLog().size() != cycle) cycle = scripted::DelayLog().size(), released = 0;
      if ((burst > 0 && released >= burst) || scripted::NowMs() < quietUntil) return;
      ++released;
      quietUntil = scripted::NowMs() + gap;
    } else if (OnTableScreen()) {
      tablePainted = !tablePainted;
      if (!tablePainted) return;
    }
    const uint8_t key = static_cast<uint8_t>(keys[next++]);
    scripted::PushKey(key);
    if (key == 0 && next < keys.size()) scripted::PushKey(static_cast<uint8_t>(keys[next++]));
  }

  // A key poll of a level comes right after the step delay, with no sound
  // since; every other screen is reached through a click, a sound or a
  // longer wait.
  static bool InPlay() {
    const auto& delays = scripted::DelayLog();
    const auto& tones = scripted::ToneLog();
    return !delays.empty() && delays.back() == StepDelay && (tones.empty() || tones.back().atMs < scripted::NowMs());
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  EnterWorkFolder();
  FreshGame();
  const int descriptors = OpenDescriptors();

  FuzzedDataProvider input(data, size);
  const bool everyoneEnters = input.ConsumeBool();
  const std::string speed = std::to_string(input.ConsumeIntegralInRange<int>(0, 999));
  const int burst = input.ConsumeIntegralInRange<int>(0, 4);
  const int gap = input.ConsumeIntegralInRange<int>(0, 400);
  const std::string map = input.ConsumeBytesAsString(input.ConsumeIntegralInRange<size_t>(0, BoardCells));
  const std::string keys = input.ConsumeRemainingBytesAsString();

  // Each file is written whole over what the last input left, which is
  // these four files alone (checked below); the sprite sheet, which the
  // game only reads, stays as built from the first input on.
  static const std::string& sheet = BuiltDataFile("SPRITES.DAT");
  static const std::string& builtLevels = BuiltDataFile("LEVELS.DAT");
  static const std::string tables[2] = {support::DefaultTable(), support::EveryoneEnters()};
  static bool sheetWritten = false;
  if (!sheetWritten) WriteFile("SPRITES.DAT", sheet);
  sheetWritten = true;
  static std::string levels;  // its buffer kept from one input to the next
  levels = builtLevels;
  LayMapEverywhere(levels, map);
  WriteFile("LEVELS.DAT", levels);
  WriteFile("SPEED.DAT", speed);
  WriteFile("TOP 10.DAT", tables[everyoneEnters]);

  KeyFeeder feeder{keys, burst, gap};
  scripted::SetKeyFeeder([&feeder] { feeder(); });
  Outcome outcome = RunToEnd([] { RunGame(); });
  scripted::SetKeyFeeder(nullptr);

  if (!Playable()) {
    if (!outcome.halted || outcome.exitCode != 1) Fail("a level without a start cell was not refused");
  } else if (outcome.halted && outcome.exitCode != 0) {
    Fail("the game ended with exit code " + std::to_string(outcome.exitCode));
  }
  if (!TableIsWhole(ReadBytes("TOP 10.DAT"))) Fail("TOP 10.DAT is not ten whole lines");
  const std::string speedAfter = ReadBytes("SPEED.DAT");
  if (speedAfter != speed && !SpeedAsWritten(speedAfter)) Fail("SPEED.DAT holds \"" + speedAfter + "\"");
  if (!FileHolds("SPRITES.DAT", sheet)) Fail("SPRITES.DAT was changed");
  if (!FolderHolds({"LEVELS.DAT", "SPEED.DAT", "SPRITES.DAT", "TOP 10.DAT"}))
    Fail("the folder holds other files:\n" + FolderListing());
  if (OpenDescriptors() != descriptors) Fail("a file was left open");
  EndInput();
  return 0;
}
