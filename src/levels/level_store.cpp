#include "levels/level_store.h"

#include <cstring>

#include "base/short_string.h"
#include "gfx/grid_files.h"
#include "gfx/pixels.h"
#include "platform/console.h"
#include "platform/halt.h"

LevelMap LevelMaps[LevelCount];

void ResetLevelMaps() {
  for (LevelMap& map : LevelMaps) map = LevelMap();
}

namespace {

bool HoldsCode(const LevelMap& map, uint8_t code) { return std::memchr(map.cells, code, sizeof map.cells) != nullptr; }

// Still on the "Calculating Levels..." line, hence the leading blank.
[[noreturn]] void MissingStartCell(int level, const char* worm) {
  ConsoleWrite(ShortString(" Level error: level ") + DecimalText(level) + " has no start cell for worm " +
               worm + ".");
  ConsoleEndLine();
  Halt(1);
}

}  // namespace

const LevelMap& LevelMapOf(uint8_t level) {
  if (level < 1 || level > LevelCount) {
    SetTextMode();
    ConsoleWrite(ShortString("Level error: level ") + DecimalText(level) + " does not exist.");
    ConsoleEndLine();
    Halt(1);
  }
  return LevelMaps[level - 1];
}

void LoadLevels() {
  // Looked up once: the first read would load the file, so errors come as before.
  const GridView file = ViewGridFile("LEVELS.DAT");
  // A map's row lies in a row of the file; any byte missing ends the
  // program the same way, whichever is read first.
  for (int k = 1; k <= LevelCount; ++k)
    for (int r = 0; r < BoardRows; ++r)
      ReadGridRun(file, static_cast<int16_t>(LevelFileColumn(k, 0)), static_cast<int16_t>(LevelFileRow(k, r)),
                  BoardColumns, LevelMaps[k - 1].cells + BoardColumns * r);
  // The worms are laid out from these cells; a map without them cannot be played.
  for (int k = 1; k <= LevelCount; ++k) {
    if (!HoldsCode(LevelMaps[k - 1], CellStartOne)) MissingStartCell(k, "one");
    if (!HoldsCode(LevelMaps[k - 1], CellStartTwo)) MissingStartCell(k, "two");
  }
}
