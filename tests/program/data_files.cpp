// The built SPRITES.DAT and LEVELS.DAT, read back the way the game reads
// them: by grid offset.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "gfx/grid_files.h"
#include "levels/level_store.h"
#include "support/work_folder.h"

namespace {

// A built file's bytes.
std::vector<uint8_t> Built(const char* name) {
  const std::string& bytes = support::BuiltDataFile(name);
  // The string holds plain char, which may be signed; the copy turns each one into 0 to 255, so
  // colours and cell codes compare as the numbers they are.
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

const std::vector<uint8_t>& Sheet() {
  // Built once, on first use, and shared by the later tests, which get it as const and so cannot
  // disturb each other.
  static const std::vector<uint8_t> bytes = Built("SPRITES.DAT");
  return bytes;
}

const std::vector<uint8_t>& LevelsFile() {
  static const std::vector<uint8_t> bytes = Built("LEVELS.DAT");
  return bytes;
}

// Row-major lookup. at() throws past the end, so a short file fails the test instead of reading
// stray memory. An x of GridStride or more is not caught: it lands in a following row.
uint8_t GridByte(const std::vector<uint8_t>& grid, int x, int y) { return grid.at(static_cast<size_t>(x + GridStride * y)); }

TEST(DataFiles, HaveTheirExactSizes) {
  // 105 rows of 249 bytes, 26145 in all; a missing or an extra byte fails as well.
  EXPECT_EQ(Sheet().size(), 105u * 249u);
  EXPECT_EQ(LevelsFile().size(), 51u * 249u);
}

// --- the sprite sheet ---

struct KnownPixel {
  const char* what;
  // Written below as sprite corner plus offset where that helps: 33 + 27, 10 is the pixel 27
  // columns into the sprite that starts at column 33.
  int x, y;  // sheet position
  uint8_t colour;
};

// Pixels that follow from the layout and the art: wrong sheet positions or
// a shifted row would move them.
const KnownPixel KnownPixels[] = {
    {"stop: corner lets the board through", 0, 0, 21},
    {"stop: red face", 16, 8, 40},
    {"crash: corner lets the board through", 33, 0, 21},
    {"crash: pale heart of the burst", 33 + 27, 10, 14},
    {"getready: corner lets the board through", 88, 0, 21},
    {"getready: dark blue panel", 88 + 5, 5, 1},
    {"cross: red centre", 195 + 10, 6, 40},
    {"tracypart: TRACY's panel colour", 120 + 4, 79 + 5, 13},
    {"bobbypart: BOBBY's panel colour", 120 + 4, 88 + 5, 2},
    {"louispart: LOUIS's panel colour", 120 + 4, 97 + 5, 32},
    {"coin: floor in the corner", 112, 70, 21},
    {"bomb: black body", 184 + 3, 70 + 4, 0},
    {"mtracy: black shows through in the corner", 159 + 23, 79 + 0, 21},
};

TEST(DataFiles, SheetHasKnownPixelsAtTheirPositions) {
  for (const KnownPixel& pixel : KnownPixels)
    EXPECT_EQ(GridByte(Sheet(), pixel.x, pixel.y), pixel.colour) << pixel.what;
}

TEST(DataFiles, EveryHeadHasItsMouthOnTheSideItHeads) {
  // The red mouth is drawn on the middle of the leading edge, so a head
  // looks where it goes; the opposite edge has none.
  struct Heading {
    const char* name;
    // The same for all three characters, whose tiles differ only in their row.
    int tileX;           // sheet column of the head tile
    // Each pair is {x, y} inside the 8 by 8 tile, 0 to 7, and is added to the tile's corner:
    // tracy's dirr looks at (128 + 7, 79 + 3), which is (135, 82).
    int front[2][2];     // two pixels of the leading edge
    int back[2][2];      // the same two on the trailing edge
  };
  const Heading headings[] = {
      {"dirr", 128, {{7, 3}, {7, 4}}, {{0, 3}, {0, 4}}},
      {"dird", 136, {{3, 7}, {4, 7}}, {{3, 0}, {4, 0}}},
      {"dirl", 144, {{0, 3}, {0, 4}}, {{7, 3}, {7, 4}}},
      {"diru", 152, {{3, 0}, {4, 0}}, {{3, 7}, {4, 7}}},
  };
  const struct {
    const char* name;
    int tileY;
  } characters[] = {{"tracy", 79}, {"bobby", 88}, {"louis", 97}};
  for (const auto& character : characters)
    for (const Heading& heading : headings)
      for (int i = 0; i < 2; ++i) {
        const std::string head = std::string(character.name) + heading.name;
        EXPECT_EQ(GridByte(Sheet(), heading.tileX + heading.front[i][0], character.tileY + heading.front[i][1]), 40)
            << head << " front";
        // Without this half, a tile painted in colour 40 on both edges would pass for every
        // heading.
        EXPECT_NE(GridByte(Sheet(), heading.tileX + heading.back[i][0], character.tileY + heading.back[i][1]), 40)
            << head << " back";
      }
}

TEST(DataFiles, EveryTileDiffersFromEveryOther) {
  struct TileRow {
    // Tiles in a row stand side by side, 8 columns each: the tenth of the row at y 70 starts at
    // 112 + 8 * 9 = 184.
    int y, firstX, count;
  };
  const TileRow rows[] = {{52, 112, 6}, {61, 112, 6}, {70, 112, 10}, {79, 112, 6}, {88, 112, 6}, {97, 112, 6}};
  // One set for all the rows, so a wall tile that equals an item tile is found too, not just twins
  // within a row.
  std::set<std::vector<uint8_t>> seen;
  for (const TileRow& row : rows)
    for (int i = 0; i < row.count; ++i) {
      std::vector<uint8_t> tile;
      for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) tile.push_back(GridByte(Sheet(), row.firstX + 8 * i + x, row.y + y));
      // insert reports false when the same 64 bytes are already there. The message names the later
      // tile of the two; the earlier one has to be looked for.
      EXPECT_TRUE(seen.insert(tile).second) << "the tile at (" << row.firstX + 8 * i << ", " << row.y << ")";
    }
}

TEST(DataFiles, WallTilesFillTheirWholeCell) {
  // Walls are drawn opaque over the board: no floor colour inside a tile.
  for (int row : {52, 61})
    for (int x = 112; x < 160; ++x)
      for (int y = row; y < row + 8; ++y) EXPECT_NE(GridByte(Sheet(), x, y), 21) << "wall pixel " << x << ", " << y;
}

TEST(DataFiles, SheetBytesOutsideTheSpritesAreZero) {
  struct Area {
    const char* what;
    // Both corners belong to the area, so a single spare line has y0 equal to y1: tiles from row
    // 52 end at 59, the next start at 61, and row 60 is left between them.
    int x0, y0, x1, y1;
  };
  const Area spare[] = {
      {"right of the pictures", 216, 0, 248, 104},
      {"below the pictures", 0, 34, 215, 51},
      {"below crash", 33, 20, 87, 33},
      {"below cross", 195, 12, 215, 33},
      {"left of the tiles", 0, 52, 111, 104},
      {"between tile rows", 112, 60, 191, 60},
      {"between wall and item rows", 112, 69, 191, 69},
      {"between item and worm rows", 112, 78, 191, 78},
      {"right of the walls", 160, 52, 215, 68},
      {"right of the items", 192, 70, 215, 77},
      {"right of the portraits", 183, 79, 215, 104},
  };
  for (const Area& area : spare)
    for (int y = area.y0; y <= area.y1; ++y)
      for (int x = area.x0; x <= area.x1; ++x)
        if (GridByte(Sheet(), x, y) != 0) {
          // The cast prints the byte as a number, not as a character. The break leaves only the x
          // loop, so an area reports at most one byte per row.
          ADD_FAILURE() << area.what << ": byte (" << x << ", " << y << ") is " << int(GridByte(Sheet(), x, y));
          break;
        }
}

// --- the level maps ---

struct Map {
  uint8_t cells[BoardCells];
  // Does not check its range; the caller must stay on the board.
  uint8_t At(int c, int r) const { return cells[c + BoardColumns * r]; }
  // Off the board counts as not free, and the range is tested before At reads the cell. Everything
  // but a wall is free, start cells included.
  bool Free(int c, int r) const {
    return c >= 0 && r >= 0 && c < BoardColumns && r < BoardRows && At(c, r) != CellWall;
  }
};

// Levels count from 1. The file holds the maps side by side in one grid, so each cell's place is
// worked out from the level number.
Map ReadLevel(int level) {
  Map map{};
  for (int r = 0; r < BoardRows; ++r)
    for (int c = 0; c < BoardColumns; ++c)
      map.cells[c + BoardColumns * r] = GridByte(LevelsFile(), LevelFileColumn(level, c), LevelFileRow(level, r));
  return map;
}

// The start cell as the game finds it: the last cell holding the code, in
// row order.
bool FindStart(const Map& map, uint8_t code, int& column, int& row) {
  // column and row are left untouched when the code is not found, so callers must check the result
  // before using them.
  bool found = false;
  for (int r = 0; r < BoardRows; ++r)
    for (int c = 0; c < BoardColumns; ++c)
      if (map.At(c, r) == code) column = c, row = r, found = true;
  return found;
}

int CountCode(const Map& map, uint8_t code) {
  int count = 0;
  for (uint8_t cell : map.cells) count += cell == code;
  return count;
}

std::vector<bool> Reachable(const Map& map, int column, int row) {
  std::vector<bool> seen(BoardCells, false);
  std::vector<int> todo{column + BoardColumns * row};
  seen[todo[0]] = true;
  while (!todo.empty()) {
    const int at = todo.back();
    todo.pop_back();
    const int c = at % BoardColumns, r = at / BoardColumns;
    for (const auto& step : {std::pair<int, int>{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      const int nc = c + step.first, nr = r + step.second;
      // Free has to come first: it keeps the index into seen on the board. Marking a cell as it is
      // pushed, not as it is popped, puts it on the stack only once.
      if (map.Free(nc, nr) && !seen[nc + BoardColumns * nr]) {
        seen[nc + BoardColumns * nr] = true;
        todo.push_back(nc + BoardColumns * nr);
      }
    }
  }
  return seen;
}

class EveryLevel : public ::testing::TestWithParam<int> {};

TEST_P(EveryLevel, HoldsOnlyKnownCodes) {
  const Map map = ReadLevel(GetParam());
  // The cells are unsigned, so the one upper bound is the whole range check.
  for (int i = 0; i < BoardCells; ++i) EXPECT_LE(map.cells[i], CellStartTwo) << "cell index " << i;
  // Exactly one: FindStart would silently take the last of several.
  EXPECT_EQ(CountCode(map, CellStartOne), 1);
  EXPECT_EQ(CountCode(map, CellStartTwo), 1);
}

TEST_P(EveryLevel, IsWalledAllRound) {
  const Map map = ReadLevel(GetParam());
  for (int c = 0; c < BoardColumns; ++c) {
    EXPECT_EQ(map.At(c, 0), CellWall) << "column " << c;
    EXPECT_EQ(map.At(c, BoardRows - 1), CellWall) << "column " << c;
  }
  for (int r = 0; r < BoardRows; ++r) {
    EXPECT_EQ(map.At(0, r), CellWall) << "row " << r;
    EXPECT_EQ(map.At(BoardColumns - 1, r), CellWall) << "row " << r;
  }
}

TEST_P(EveryLevel, LeavesRoomBehindAndAheadOfEachStart) {
  const Map map = ReadLevel(GetParam());
  struct Seat {
    const char* worm;
    uint8_t code;
    int behind;  // worm one lies to the left of its start, worm two to the right
  };
  for (const Seat& seat : {Seat{"one", CellStartOne, -1}, Seat{"two", CellStartTwo, 1}}) {
    int column = 0, row = 0;
    // ASSERT, not EXPECT: without a start the cells below would be measured from (0, 0).
    ASSERT_TRUE(FindStart(map, seat.code, column, row)) << "worm " << seat.worm;
    EXPECT_GT(row, 0);
    EXPECT_LT(row, BoardRows - 1);
    for (int k = 1; k <= 3; ++k) {
      // For worm one starting at column 10, the cells behind are 9, 8 and 7, and those ahead 11 to
      // 15. Behind must be empty and inside the border; ahead it is enough that there is no wall.
      const int c = column + k * seat.behind;
      EXPECT_TRUE(c > 0 && c < BoardColumns - 1 && map.At(c, row) == CellEmpty)
          << "worm " << seat.worm << ": cell (" << c << ", " << row << ") behind the start";
    }
    for (int k = 1; k <= 5; ++k) {
      const int c = column - k * seat.behind;
      EXPECT_TRUE(map.Free(c, row)) << "worm " << seat.worm << ": cell (" << c << ", " << row << ") ahead";
    }
  }
}

TEST_P(EveryLevel, EveryFreeCellCanBeReachedFromBothStarts) {
  const Map map = ReadLevel(GetParam());
  for (uint8_t code : {CellStartOne, CellStartTwo}) {
    int column = 0, row = 0;
    ASSERT_TRUE(FindStart(map, code, column, row));
    const std::vector<bool> seen = Reachable(map, column, row);
    // Walls pass unasked; a free cell missing from seen is a pocket cut off from this start.
    for (int r = 0; r < BoardRows; ++r)
      for (int c = 0; c < BoardColumns; ++c)
        EXPECT_TRUE(!map.Free(c, r) || seen[c + BoardColumns * r])
            << "cell (" << c << ", " << r << ") from start code " << int(code);
  }
}

TEST_P(EveryLevel, HasNoDeadEnds) {
  const Map map = ReadLevel(GetParam());
  for (int r = 1; r < BoardRows - 1; ++r)
    for (int c = 1; c < BoardColumns - 1; ++c)
      if (map.Free(c, r)) {
        // The four bools add up to the number of open neighbours; a cell with just one would be a
        // dead end.
        EXPECT_GE(map.Free(c + 1, r) + map.Free(c - 1, r) + map.Free(c, r + 1) + map.Free(c, r - 1), 2)
            << "cell (" << c << ", " << r << ")";
      }
}

TEST_P(EveryLevel, LeavesItemsPlentyOfRoomOutsideTheStartRows) {
  // An item never goes in the row or column a worm has just left, and at
  // the start of an attempt that is its start row.
  const Map map = ReadLevel(GetParam());
  int c1 = 0, r1 = 0, c2 = 0, r2 = 0;
  ASSERT_TRUE(FindStart(map, CellStartOne, c1, r1));
  ASSERT_TRUE(FindStart(map, CellStartTwo, c2, r2));
  // Counts the free cells outside both start rows and outside the columns three cells behind each
  // start, the farthest ones the start test requires empty. With worm one at column 10, column 7
  // is left out.
  int room = 0;
  for (int r = 1; r < BoardRows - 1; ++r)
    for (int c = 1; c < BoardColumns - 1; ++c)
      room += map.Free(c, r) && r != r1 && r != r2 && c != c1 - 3 && c != c2 + 3;
  EXPECT_GE(room, 200);
}

// Range leaves out its end, hence the + 1. The test names number the cases from 0, so the case
// ending in /0 is level 1.
INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, ::testing::Range(1, LevelCount + 1));

TEST(DataFiles, FourteenDifferentLevels) {
  std::set<std::vector<uint8_t>> maps;
  for (int k = 1; k <= LevelCount; ++k) {
    const Map map = ReadLevel(k);
    // Copied into a vector because the set needs an ordering, which Map lacks. Equal maps collapse
    // into one entry and the size falls short of LevelCount.
    maps.insert(std::vector<uint8_t>(std::begin(map.cells), std::end(map.cells)));
  }
  EXPECT_EQ(maps.size(), static_cast<size_t>(LevelCount));
}

TEST(DataFiles, LevelFileSpareBytesAreZero) {
  for (int y = 0; y < 51; ++y)
    for (int x = 0; x < GridStride; ++x) {
      // Maps repeat every 34 columns with the last one spare: 33, 67 and so on up to 237, which
      // makes seven across. Row 25 parts the upper seven from the lower seven.
      const bool spareColumn = x >= 237 || (x % 34) == 33;
      if (spareColumn || y == 25) {
        EXPECT_EQ(GridByte(LevelsFile(), x, y), 0) << "byte (" << x << ", " << y << ")";
      }
    }
}

}  // namespace
