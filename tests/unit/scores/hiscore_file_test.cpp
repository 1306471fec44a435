// TOP 10.DAT: creation, the eight-digit score text and its reading, one
// entry by the file's reading rules, and the qualification test.
#include "scores/hiscore_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>
#include <string>
#include <vector>

#include "base/score_text.h"
#include "gfx/pixels.h"
#include "platform/display.h"
#include "scripted.h"
#include "support/folder.h"
#include "support/game_fixture.h"

namespace {

using support::DefaultTable;
using support::ExitCodeOf;

// The bar keeps the two fields apart, and their padding spaces stay in the text, so a case can
// check that a short name or score really is filled up to eight characters. Places count from 1.
std::string Entry(uint8_t place) {
  ShortString name, score;
  ReadHiScoreEntry(place, name, score);
  return std::string(name.CStr(), name.Length()) + "|" + std::string(score.CStr(), score.Length());
}

// Three separate work folders, so the file from one case cannot answer for the next. An empty file
// is enough: existence says nothing about the content being a usable table.
TEST(HiScoreFileExists, NeedsAReadableRegularFile) {
  scripted::Reset();
  {
    support::WorkFolder dir;
    EXPECT_FALSE(HiScoreFileExists());
  }
  {
    support::WorkFolder dir;
    dir.Write("Top 10.Dat", "");
    EXPECT_TRUE(HiScoreFileExists()) << "names are matched without regard to case";
  }
  {
    support::WorkFolder dir;
    // A folder can be opened for reading too, so a check of access alone would take it for the
    // table; it is the kind of file that has to decide.
    mkdir((dir.Path() + "/TOP 10.DAT").c_str(), 0755);
    EXPECT_FALSE(HiScoreFileExists()) << "a folder is not the table";
  }
}

// The second half starts from a table already on disk, under the lower-case name the first call
// created, to show that creating replaces what is there and does not add to it.
TEST(CreateDefaultHiScores, WritesTheTenDefaultLines) {
  scripted::Reset();
  support::WorkFolder dir;
  CreateDefaultHiScores();
  EXPECT_EQ(dir.Read("top 10.dat"), DefaultTable());
  // Ten lines of 18 bytes: eight of name, eight of score, then CR LF. Code that cuts out a line by
  // position relies on this size.
  EXPECT_EQ(DefaultTable().size(), 180u);

  dir.Write("top 10.dat", "SOMEONE 99999999\r\nextra line that is long\r\n");
  CreateDefaultHiScores();
  EXPECT_EQ(dir.Read("top 10.dat"), DefaultTable()) << "an existing table is replaced whole";
  // The listing also shows that the file keeps its lower-case name and that no second one in
  // capitals appears.
  EXPECT_EQ(dir.List(), "top 10.dat\n") << "nothing left beside it";
  EXPECT_EQ(scripted::ConsoleText(), "");
}

TEST(CreateDefaultHiScores, StopsWhenTheFileCannotBeCreated) {
  scripted::Reset();
  support::WorkFolder dir;
  // A folder standing under the file's name makes creation fail whoever runs the tests, where
  // permission bits would not stop a privileged user.
  mkdir((dir.Path() + "/TOP 10.DAT").c_str(), 0755);
  EXPECT_EQ(ExitCodeOf([] { CreateDefaultHiScores(); }), 1);
  EXPECT_EQ(scripted::ConsoleText(), "Cannot create TOP 10.DAT!\n");
  // The failed call must leave the obstacle alone: it may neither delete the folder nor put a file
  // in its place.
  struct stat info;
  ASSERT_EQ(stat((dir.Path() + "/TOP 10.DAT").c_str(), &info), 0);
  EXPECT_TRUE(S_ISDIR(info.st_mode));
}

TEST(ScoreText, IsEightDigitsUpToTheLimit) {
  // The score field is eight characters wide, so 100000000, which needs nine digits, is held at
  // 99999999; shorter numbers are filled with zeros from the left, 123 giving 00000123.
  const std::vector<std::pair<int32_t, const char*>> cases = {
      {0, "00000000"},         {123, "00000123"},        {200000, "00200000"},
      {12345678, "12345678"},  {99999999, "99999999"}, {100000000, "99999999"},
      {INT32_MAX, "99999999"},
  };
  for (const auto& [score, text] : cases) EXPECT_EQ(std::string(ScoreText(score).CStr()), text) << score;
}

TEST(ScoreValue, ReadsAWholeNumberOrGivesZero) {
  // Leading spaces and one sign are accepted, trailing spaces are not, and a number just outside
  // the 32-bit range gives 0 instead of the nearest limit. A damaged score therefore counts as the
  // lowest ordinary one.
  const std::vector<std::pair<const char*, int32_t>> cases = {
      {"00200000", 200000},       {"99999999", 99999999},   {"   12345", 12345},
      {"+0000042", 42},           {"-0000042", -42},        {"0", 0},
      {"2147483647", INT32_MAX},  {"-2147483648", INT32_MIN},
      // everything else is 0
      {"2147483648", 0},          {"-2147483649", 0},       {"99999999999", 0},
      {"12345   ", 0},            {"        ", 0},          {"", 0},
      {"0012a456", 0},            {"1 2", 0},               {"+", 0},
      {"-", 0},                   {"+-1", 0},               {"$FF", 0},
      {"1.5", 0},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(ScoreValue(text), value) << "\"" << text << "\"";
}

// The expected entry is written as Entry gives it: eight characters of name, the bar, eight
// characters of score.
struct EntryCase {
  const char* what;
  std::string content;
  uint8_t place;
  std::string entry;  // name|score
};

TEST(ReadHiScoreEntry, FollowsTheReadingRules) {
  const std::string ten = DefaultTable();
  // A line ends at CR, and an LF right after it belongs to that ending. An LF by itself ends
  // nothing, so in the third LF case the A and B texts are one line and place 2 is the C line.
  // Columns 1 to 8 are the name and 9 to 16 the score, whatever they hold: "BOB 123" has seven
  // characters, so the name gets one space and the score is eight spaces.
  const std::vector<EntryCase> cases = {
      {"first line", ten, 1, "TRACY   |00200000"},
      {"last line", ten, 10, "TRACY   |00020000"},
      {"a middle line", ten, 5, "BOBBY   |00120000"},
      {"lines ended by CR alone", "AAAAAAAA00000001\rBBBBBBBB00000002\r", 2, "BBBBBBBB|00000002"},
      {"LF alone does not end a line", "AAAAAAAA00000001\nBBBBBBBB00000002\r\n", 1, "AAAAAAAA|00000001"},
      {"LF alone, the next line", "AAAAAAAA00000001\nBBBBBBBB00000002\r\nCCCCCCCC00000003\r\n", 2,
       "CCCCCCCC|00000003"},
      {"characters after column 16", "NAME    00001234EXTRA TEXT\r\n", 1, "NAME    |00001234"},
      {"a short line is filled with spaces", "BOB 123\r\n", 1, "BOB 123 |        "},
      {"a name-only line", "ALICE\r\n", 1, "ALICE   |        "},
      {"an empty line", "\r\nX\r\n", 1, "        |        "},
      {"a line past the end", "ONE     00000001\r\n", 4, "        |        "},
      {"an empty file", "", 1, "        |        "},
      {"byte 26 ends the content", "ONE     00000001\r\nTWO \x1a" "    00000002\r\n", 2, "TWO     |        "},
      {"nothing after byte 26", "ONE     00000001\r\n\x1aTWO     00000002\r\n", 2, "        |        "},
      {"lines after the tenth", ten + "ELEVEN  99999999\r\n", 10, "TRACY   |00020000"},
      {"the score is not converted", "X       12 4abc \r\n", 1, "X       |12 4abc "},
      {"code page 437 bytes as they are", "Zo\x89 M\x81\xe1!00000100\r\n", 1, "Zo\x89 M\x81\xe1!|00000100"},
  };
  scripted::Reset();
  for (const auto& c : cases) {
    support::WorkFolder dir;
    dir.Write("TOP 10.DAT", c.content);
    EXPECT_EQ(Entry(c.place), c.entry) << c.what;
    EXPECT_EQ(dir.Read("TOP 10.DAT"), c.content) << c.what << ": reading changes nothing";
  }
}

TEST(ReadHiScoreEntry, StopsInTextModeWhenTheFileIsMissing) {
  scripted::Reset();
  support::WorkFolder dir;
  // Graphics mode is set first so that the check for text mode below proves a switch; the message
  // would otherwise be written to a graphics screen.
  SetGraphicsMode();
  EXPECT_EQ(ExitCodeOf([] { Entry(1); }), 1);
  EXPECT_EQ(CurrentVideoMode(), TextMode);
  EXPECT_EQ(scripted::ConsoleText(), "File error: TOP 10.DAT\n");
}

struct PlaceCase {
  const char* what;
  int32_t score;
  bool qualifies;
  uint8_t place;  // when it qualifies
};

void ExpectPlaces(const std::vector<PlaceCase>& cases, const char* table) {
  for (const auto& c : cases) {
    // 77 is no place in a table of ten, so it shows whether a refused score leaves the caller's
    // variable untouched.
    uint8_t place = 77;
    EXPECT_EQ(HiScorePlace(c.score, place), c.qualifies) << table << ": " << c.what;
    EXPECT_EQ(place, c.qualifies ? c.place : 77) << table << ": " << c.what;
  }
}

TEST(HiScorePlace, FindsTheFirstStrictlyLowerLine) {
  scripted::Reset();
  {
    support::WorkFolder dir;
    dir.Write("TOP 10.DAT", DefaultTable());
    // Only a strictly lower line gives way. 140000 equals place 4, so the first lower line is
    // place 5 with 120000, while 140001 already beats place 4. An equal newcomer thus stands below
    // the older entry.
    ExpectPlaces(
        {
            {"zero", 0, false, 0},
            {"negative", -5, false, 0},
            {"equal to place 10", 20000, false, 0},
            {"one more than place 10", 20001, true, 10},
            {"equal to place 4 lands below it", 140000, true, 5},
            {"one more than place 4", 140001, true, 4},
            {"equal to place 1", 200000, true, 2},
            {"one more than place 1", 200001, true, 1},
            {"the largest score", INT32_MAX, true, 1},
        },
        "default table");
  }
  {
    support::WorkFolder dir;
    std::string table = DefaultTable();
    // The table's last ten bytes are the score of place 10 and its CR LF, so this overwrites just
    // the eight digits. The text then reads as 0, and a score of 1 is enough for place 10.
    table.replace(table.size() - 10, 8, "0002x000");  // place 10's score is not a number
    dir.Write("TOP 10.DAT", table);
    ExpectPlaces(
        {
            {"zero", 0, false, 0},
            {"any positive score", 1, true, 10},
            {"still higher lines first", 50000, true, 9},
        },
        "non-numeric place 10");
  }
  {
    support::WorkFolder dir;
    dir.Write("TOP 10.DAT", "A       00000100\r\nB       00000500\r\nC       00000300\r\n");
    ExpectPlaces(
        {
            {"out of order: the first lower line wins", 200, true, 1},
            {"missing lines count as 0", 100, true, 4},
            {"zero never beats a missing line", 0, false, 0},
        },
        "short table out of order");
  }
}

}  // namespace
