// SPRITES.DAT or LEVELS.DAT of any length with any bytes at its start, and
// any level map laid on all fourteen levels of a file of the right size: the loaders take exactly the bytes of the layout or
// stop with 100 when the file is too short, and every map that loads can
// be drawn and have its worms laid out, stepped and given items without
// a read or write outside the board (every map the input changed, and
// one of those it left as built).
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/board.h"
#include "engine/items.h"
#include "engine/level_drawing.h"
#include "engine/side_panel.h"
#include "engine/worm_drawing.h"
#include "engine/worm_step.h"
#include "engine/worms.h"
#include "gfx/sprite_table.h"
#include "levels/start_cells.h"
#include "support/fresh_state.h"
#include "support/level_file.h"
#include "support/run.h"
#include "support/work_folder.h"

using namespace support;

namespace {

// The target's own checks run over every cell and byte of every input, and
// where they branch says nothing about the input: no coverage for them.
#define CHECK_ONLY __attribute__((no_sanitize("coverage")))

constexpr size_t SpritesNeeded = 26079;  // the last byte read is at 26,078
constexpr size_t LevelsNeeded = 12687;   // and at 12,686

// A row of a level's map stands in one run of the file.
CHECK_ONLY const char* LevelRow(const std::string& file, int level, int row) {
  return file.data() + LevelFileColumn(level, 0) + GridStride * LevelFileRow(level, row);
}

CHECK_ONLY bool MapChanged(const std::string& file, const std::string& built, int level) {
  for (int row = 0; row < BoardRows; ++row)
    if (std::memcmp(LevelRow(file, level, row), LevelRow(built, level, row), BoardColumns) != 0) return true;
  return false;
}

CHECK_ONLY void ExpectMaps(const std::string& file) {
  for (int level = 1; level <= LevelCount; ++level)
    for (int row = 0; row < BoardRows; ++row)
      if (std::memcmp(LevelMaps[level - 1].cells + BoardColumns * row, LevelRow(file, level, row), BoardColumns) != 0)
        Fail("a map cell was read wrongly");
}

CHECK_ONLY void ExpectSprites(const std::string& file) {
  const uint8_t* at = SpriteBank;
  for (const SpriteInfo& info : SheetSprites)
    for (int r = 0; r < info.height; ++r, at += info.width)
      if (std::memcmp(at, file.data() + info.sheetX + GridStride * (info.sheetY + r), static_cast<size_t>(info.width)) != 0)
        Fail(std::string("sprite ") + info.name + " was cut wrongly");
}

CHECK_ONLY bool Holds(int level, uint8_t code) {
  return std::memchr(LevelMaps[level - 1].cells, code, sizeof LevelMaps[level - 1].cells) != nullptr;
}

CHECK_ONLY void ExpectBoardOf(int level) {
  for (int cell = 0; cell < BoardCells; ++cell)
    if (Board[cell] != (LevelMaps[level - 1].cells[cell] == CellWall ? BoardSolid : BoardEmpty))
      Fail("the board does not follow the map of level " + std::to_string(level));
}

// The last cell in row order holding the code.
CHECK_ONLY bool LastCell(int level, uint8_t code, int& column, int& row) {
  bool found = false;
  for (int cell = 0; cell < BoardCells; ++cell)
    if (LevelMaps[level - 1].cells[cell] == code) column = cell % BoardColumns, row = cell / BoardColumns, found = true;
  return found;
}

CHECK_ONLY void CheckItem() {
  int items = 0;
  for (int cell = 0; cell < BoardCells; ++cell) {
    if (Board[cell] > BoardItem) Fail("a board cell holds " + std::to_string(Board[cell]));
    if (Board[cell] != BoardItem) continue;
    ++items;
    const int c = cell % BoardColumns, r = cell / BoardColumns;
    if (c < 1 || c > 31 || r < 1 || r > 23) Fail("an item on the outer ring");
  }
  if (items > 1) Fail("more than one item on the board");
}

// Draws the level, lays out both worms, places an item and runs a few
// steps with the headings the input asks for.
void PlayAround(int level, FuzzedDataProvider& input) {
  DrawLevel(static_cast<uint8_t>(level), "wgr1");
  ExpectBoardOf(level);
  int column = 0, row = 0;
  LastCell(level, CellStartOne, column, row);
  if (StartColumnOne(static_cast<uint8_t>(level)) != column || StartRowOne(static_cast<uint8_t>(level)) != row)
    Fail("worm one's start cell is not the last cell with code 2");
  column = row = 0;
  LastCell(level, CellStartTwo, column, row);
  if (StartColumnTwo(static_cast<uint8_t>(level)) != column || StartRowTwo(static_cast<uint8_t>(level)) != row)
    Fail("worm two's start cell is not the last cell with code 3");

  WormOne.Character = input.ConsumeIntegralInRange<uint8_t>(1, 3);
  WormTwo.Character = input.ConsumeIntegralInRange<uint8_t>(1, 3);
  WormOne.Lives = WormTwo.Lives = 3;
  PlaceWormAtStart(WormOne, static_cast<uint8_t>(level), Seat::PlayerOne);
  PlaceWormAtStart(WormTwo, static_cast<uint8_t>(level), Seat::PlayerTwo);
  DrawWorm(WormOne);
  DrawWorm(WormTwo);
  ItemsEaten = input.ConsumeIntegralInRange<uint8_t>(0, 10);
  PlaceItem();
  CheckItem();
  const int8_t headings[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  for (int step = input.ConsumeIntegralInRange<int>(0, 40); step > 0; --step) {
    Worm& worm = input.ConsumeBool() ? WormOne : WormTwo;
    const int8_t* heading = headings[input.ConsumeIntegralInRange<int>(0, 3)];
    worm.DeltaX = heading[0];
    worm.DeltaY = heading[1];
    StepWorm(worm, 13, &worm == &WormOne ? PanelTopOne : PanelTopTwo, &worm == &WormOne ? Seat::PlayerOne : Seat::PlayerTwo);
    CheckItem();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  EnterWorkFolder();
  FreshGame();
  const int descriptors = OpenDescriptors();
  FuzzedDataProvider input(data, size);
  const int mode = input.ConsumeIntegralInRange<int>(0, 2);
  std::string sprites = BuiltDataFile("SPRITES.DAT");
  std::string levels = BuiltDataFile("LEVELS.DAT");
  // The built file cut or stretched to any length, with any bytes over its start.
  auto reshaped = [&](std::string file) {
    file.resize(input.ConsumeIntegralInRange<size_t>(0, 40000), '\0');
    const std::string over = input.ConsumeBytesAsString(input.ConsumeIntegralInRange<size_t>(0, 4096));
    return over.size() >= file.size() ? over.substr(0, file.size()) : over + file.substr(over.size());
  };
  if (mode == 0) {
    sprites = reshaped(sprites);
  } else if (mode == 1) {
    levels = reshaped(levels);
  } else {
    // One map for all fourteen levels, over the built file's cells.
    LayMapEverywhere(levels, input.ConsumeBytesAsString(input.ConsumeIntegralInRange<size_t>(0, BoardCells)));
  }
  WriteFile("SPRITES.DAT", sprites);
  WriteFile("LEVELS.DAT", levels);

  Outcome sheet = RunToEnd(LoadSprites);
  if (sheet.halted != (sprites.size() < SpritesNeeded) || (sheet.halted && sheet.exitCode != 100))
    Fail("a sprite sheet of " + std::to_string(sprites.size()) + " bytes ended with " + std::to_string(sheet.exitCode));
  if (!sheet.halted) ExpectSprites(sprites);

  Outcome maps = RunToEnd(LoadLevels);
  if (levels.size() < LevelsNeeded) {
    if (!maps.halted || maps.exitCode != 100)
      Fail("a level file of " + std::to_string(levels.size()) + " bytes did not end with 100");
  } else {
    ExpectMaps(levels);
    bool playable = true;
    for (int level = 1; level <= LevelCount; ++level)
      playable = playable && Holds(level, CellStartOne) && Holds(level, CellStartTwo);
    // A map without a start cell is refused with a message; every other one loads.
    if (maps.halted != !playable || (maps.halted && maps.exitCode != 1))
      Fail("the level file ended with " + std::to_string(maps.exitCode));
    if (playable) {
      // The built file's maps are the same in every input: of the levels the
      // input left as built one is played, the one it picks, and every
      // level whose map it changed.
      const std::string built = BuiltDataFile("LEVELS.DAT");
      const int pick = input.ConsumeIntegralInRange<int>(1, LevelCount);
      Outcome play = RunToEnd([&] {
        for (int level = 1; level <= LevelCount; ++level)
          if (level == pick || MapChanged(levels, built, level)) PlayAround(level, input);
      });
      if (play.halted || play.outOfKeys) Fail("laying out a loaded level stopped the program");
    }
  }
  if (OpenDescriptors() != descriptors) Fail("a file was left open");
  EndInput();
  return 0;
}
