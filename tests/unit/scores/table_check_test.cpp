// A table brought in from elsewhere, judged by the game's reading of it.
#include "scores/table_check.h"

#include <gtest/gtest.h>

#include <string>

#include "scripted.h"
#include "support/folder.h"

namespace {

// Ten lines of 18 bytes: eight for the name, eight for the score, then CR and LF. The offsets in
// the test rest on this: substr(18) drops the first line, and substr(0, 9 * 18) keeps the first
// nine.
const std::string Default =
    "TRACY   00200000\r\nBOBBY   00180000\r\nLOUIS   00160000\r\nTRACY   00140000\r\nBOBBY   00120000\r\n"
    "LOUIS   00100000\r\nTRACY   00080000\r\nBOBBY   00060000\r\nLOUIS   00040000\r\nTRACY   00020000\r\n";

// The file, and the first line that is not a table's (0: none).
struct TableCase {
  const char* what;
  std::string file;
  int problem;
};

TEST(TableProblemLine, TellsATableTheGameWroteFromOneItDidNot) {
  const std::string nine = Default.substr(0, 9 * 18);
  // A missing line is reported under its own number: an empty file gives 1 and nine lines give 10.
  // Without a CR nothing ends the line, so the LF text fails at 1. In the last case the score has
  // eight characters, but a plus sign stands in place of a digit.
  const TableCase cases[] = {
      {"the default table", Default, 0},
      {"a name as typed, in code page 437", "Zo\x89 M   00000100\r\n" + Default.substr(18), 0},
      {"the last line without its line end", Default.substr(0, Default.size() - 2), 0},
      {"whatever follows the tenth line", Default + "and more\r\n", 0},
      {"empty", "", 1},
      {"lines ended by LF alone are one line", "TRACY   00200000\nBOBBY   00180000\n", 1},
      {"a line too short", "TRACY  00200000\r\n" + Default.substr(18), 1},
      {"a line too long", "TRACY   002000000\r\n" + Default.substr(18), 1},
      {"a score of seven digits and a space", Default.substr(0, 18) + "BOBBY   0018000 \r\n" + Default.substr(36), 2},
      {"a score with a letter", nine + "TRACY   0002000O\r\n", 10},
      {"nine lines", nine, 10},
      {"byte 26 ends the content", nine + "\x1a" "TRACY   00020000\r\n", 10},
      {"a score past the eight digits' limit", nine + "TRACY   +0020000\r\n", 10},
  };
  for (const TableCase& c : cases) {
    scripted::Reset();
    support::WorkFolder dir;
    dir.Write("TABLE.DAT", c.file);
    // The name is asked for in lower case while the file is stored in capitals, so the lookup must
    // ignore case.
    EXPECT_EQ(TableProblemLine("table.dat"), c.problem) << c.what;
  }
  scripted::Reset();
  support::WorkFolder dir;
  // A missing file must stay distinct from a good table (0) and from an empty file (1).
  EXPECT_EQ(TableProblemLine("table.dat"), -1) << "no file";
}

}  // namespace
