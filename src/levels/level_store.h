#pragma once
// The fourteen level maps, read once from LEVELS.DAT.
#include <cstdint>

constexpr int BoardColumns = 33;
constexpr int BoardRows = 25;
constexpr int BoardCells = BoardColumns * BoardRows;
constexpr int LevelCount = 14;

constexpr uint8_t CellEmpty = 0;
constexpr uint8_t CellWall = 1;
constexpr uint8_t CellStartOne = 2;
constexpr uint8_t CellStartTwo = 3;

struct LevelMap {
  uint8_t cells[BoardCells];  // cell (c, r) at c + 33 * r
};

// Level k is LevelMaps[k - 1].
extern LevelMap LevelMaps[LevelCount];

// Where cell (c, r) of a level lies in LEVELS.DAT.
constexpr int LevelFileColumn(int level, int column) { return column + 34 * ((level - 1) % 7); }
constexpr int LevelFileRow(int level, int row) { return row + 26 * ((level - 1) / 7); }

// The map of level 1 to 14. Any other number is a programming fault: it
// goes back to text mode, says "Level error: level N does not exist." and
// ends the program with 1.
const LevelMap& LevelMapOf(uint8_t level);

// Fills LevelMaps from LEVELS.DAT. A level without a start cell for
// either worm is reported on the console and ends the program with 1.
void LoadLevels();
// Every map all 0 again, as before LoadLevels.
void ResetLevelMaps();
