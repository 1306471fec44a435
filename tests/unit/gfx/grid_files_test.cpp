#include "gfx/grid_files.h"

#include <gtest/gtest.h>

#include <string>

#include "scripted.h"
#include "support/exit_code.h"
#include "support/folder.h"
#include "support/surface.h"

namespace {

// A byte that differs between neighbouring columns and rows.
uint8_t Pattern(int offset) { return static_cast<uint8_t>(offset % 251); }

std::string PatternFile(int size) {
  std::string bytes;
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(Pattern(i));
  return bytes;
}

int ExitCodeOfRead(const char* name, int16_t x, int16_t y) {
  return support::ExitCodeOf([&] { ReadGridByte(name, x, y); });
}

class GridFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scripted::Reset();
    ForgetGridFiles();
  }
  support::WorkFolder dir;
};

TEST_F(GridFilesTest, ByteAtColumnAndRowIsAtOffsetXPlus249Y) {
  dir.Write("LEVELS.DAT", PatternFile(32768));
  struct Case {
    int16_t x, y;
    int offset;
  };
  const Case cases[] = {
      {0, 0, 0},       {1, 0, 1},         {248, 0, 248},        {0, 1, 249}, {249, 0, 249},  // no stride check
      {5, 3, 752}, {182, 104, 26078}, {236, 50, 12686}, {148, 131, 32767},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ReadGridByte("LEVELS.DAT", c.x, c.y), Pattern(c.offset)) << "(" << c.x << ", " << c.y << ")";
}

TEST_F(GridFilesTest, MissingFileIsReportedWithTheNameAsPassedAndEndsWithOne) {
  EXPECT_EQ(ExitCodeOfRead("SPRITES.DAT", 0, 0), 1);
  EXPECT_EQ(scripted::ConsoleText(), " File error: SPRITES.DAT\n");
}

TEST_F(GridFilesTest, NameIsFoundWithoutRegardToCase) {
  dir.Write("levels.dat", PatternFile(300));
  EXPECT_EQ(ReadGridByte("LEVELS.DAT", 3, 1), Pattern(252));
}

TEST_F(GridFilesTest, ReadsBeyondTheEndEndWithOneHundred) {
  struct Case {
    int size;
    int16_t x, y;
  };
  const Case cases[] = {
      {0, 0, 0},        // an empty file fails on its first byte
      {1, 1, 0},
      {249, 0, 1},
      {26078, 182, 104},  // one short of the sprite sheet's last byte
      {12686, 236, 50},   // one short of the level file's last byte
      {32768, -1, 0},     // before the start
      {32768, 0, 132},    // 249 * 132 wraps to a negative 16-bit offset
      {40000, 149, 131},  // 32768 wraps too, however long the file is
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.size << " bytes, (" << c.x << ", " << c.y << ")");
    scripted::Reset();
    ForgetGridFiles();
    dir.Write("GRID.DAT", PatternFile(c.size));
    EXPECT_EQ(ExitCodeOfRead("GRID.DAT", c.x, c.y), 100);
    EXPECT_EQ(scripted::ConsoleText(), "");
  }
}

// A run reads what its bytes one at a time would, and ends the program
// with 100 when any one of them would: past the end, before the start,
// across the 16-bit wrap.
TEST_F(GridFilesTest, RunReadsItsBytesInARowOrEndsWithOneHundred) {
  struct Case {
    int size;
    int16_t x, y;
    int count;
    int firstOffset;  // of the bytes read; -1: the run ends the program with 100
  };
  const Case cases[] = {
      {300, 3, 1, 5, 252},
      {300, 0, 0, 300, 0},          // the whole file
      {300, 290, 0, 10, 290},       // columns run on into the next row
      {300, 0, 0, 0, 0},            // nothing asked, nothing read
      {300, 0, 0, 301, -1},         // one past the end
      {300, 296, 0, 5, -1},
      {300, -2, 0, 5, -1},          // starts before the file
      {32768, 140, 131, 9, 32759},  // ends on the last byte a 16-bit offset reaches
      {40000, 140, 131, 10, -1},    // one more wraps negative, however long the file is
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.size << " bytes, " << c.count << " from (" << c.x << ", " << c.y << ")");
    scripted::Reset();
    ForgetGridFiles();
    dir.Write("GRID.DAT", PatternFile(c.size));
    std::string bytes(static_cast<size_t>(c.count), '\xAA');
    const int exitCode = support::ExitCodeOf(
        [&] { ReadGridRun(ViewGridFile("GRID.DAT"), c.x, c.y, c.count, reinterpret_cast<uint8_t*>(bytes.data())); });
    if (c.firstOffset < 0) {
      EXPECT_EQ(exitCode, 100);
      continue;
    }
    EXPECT_EQ(exitCode, -1);
    EXPECT_EQ(bytes, PatternFile(c.firstOffset + c.count).substr(static_cast<size_t>(c.firstOffset)));
  }
}

TEST_F(GridFilesTest, LastByteOfAFileIsReadable) {
  const int sizes[] = {1, 249, 12687, 26079, 32768, 40000};
  for (int size : sizes) {
    std::string name = "G" + std::to_string(size) + ".DAT";
    dir.Write(name, PatternFile(size));
    int last = size < 32768 ? size - 1 : 32767;
    EXPECT_EQ(ReadGridByte(name.c_str(), static_cast<int16_t>(last % 249), static_cast<int16_t>(last / 249)),
              Pattern(last))
        << size;
  }
}

TEST_F(GridFilesTest, FilesReadInTurnKeepTheirOwnBytes) {
  // More names than the reader keeps at once, read round and round.
  const int fileCount = 7;
  for (int f = 0; f < fileCount; ++f) dir.Write("F" + std::to_string(f) + ".DAT", std::string(500, char('a' + f)));
  for (int pass = 0; pass < 3; ++pass)
    for (int f = 0; f < fileCount; ++f) {
      std::string name = "F" + std::to_string(f) + ".DAT";
      EXPECT_EQ(ReadGridByte(name.c_str(), static_cast<int16_t>(pass), 1), 'a' + f) << name;
    }
  // Then back and forth between two of them, as the game's loaders never do.
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(ReadGridByte("F0.DAT", 0, 0), 'a');
    EXPECT_EQ(ReadGridByte("F6.DAT", 0, 0), 'g');
  }
}

TEST_F(GridFilesTest, ForgottenFilesAreReadAgain) {
  dir.Write("SPRITES.DAT", std::string(10, 'a'));
  EXPECT_EQ(ReadGridByte("SPRITES.DAT", 9, 0), 'a');
  dir.Write("SPRITES.DAT", std::string(5, 'b'));
  ForgetGridFiles();
  EXPECT_EQ(ReadGridByte("SPRITES.DAT", 4, 0), 'b');
  EXPECT_EQ(ExitCodeOfRead("SPRITES.DAT", 9, 0), 100);
}

}  // namespace
