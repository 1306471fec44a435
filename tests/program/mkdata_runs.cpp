// mkdata on copies of the data folder: what it builds from good sources,
// and how it refuses bad ones, naming the file, line and what is wrong.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "harness.h"
#include "support/file_bytes.h"
#include "support/text_lines.h"

namespace fs = std::filesystem;

namespace {

// These paths are relative to the copy's folder. mkdata is started there with "--data data", so
// its messages spell them the same way and At can use them unchanged.
const std::string Items = "data/sprites/items.txt";
const std::string Legend = "data/sprites/legend.txt";
const std::string Tracy = "data/sprites/tracy.txt";
const std::string Levels = "data/levels.txt";

// The code is what Process::Wait gives, so a timeout shows as -1 and a signal as 128 or more,
// neither of which a test here accepts.
struct Result {
  int code;
  std::string errors;
};

// A private copy of data/ with helpers to break it in one place.
class DataCopy {
 public:
  // A constructor cannot use the ASSERT macros, so a failed copy is recorded with EXPECT and the
  // test goes on. The out folder is made here because mkdata reports an error when its output
  // folder is missing.
  DataCopy() {
    std::error_code error;
    fs::copy(fs::path(SOURCE_DIR) / "data", folder_.File("data"), fs::copy_options::recursive, error);
    EXPECT_FALSE(error) << error.message();
    fs::create_directory(folder_.File("out"), error);
  }

  const harness::Folder& Folder() const { return folder_; }

  // Runs mkdata inside the copy and waits up to 60 seconds. The extra arguments follow the
  // standard ones, and a second call on the same copy writes over the first call's output.
  Result Run(const std::vector<std::string>& extra = {}) const {
    harness::Launch launch;
    launch.binary = MKDATA_BINARY;
    launch.folder = folder_.Path();
    launch.arguments = {"--data", "data", "--out", "out"};
    launch.arguments.insert(launch.arguments.end(), extra.begin(), extra.end());
    harness::Process process;
    EXPECT_TRUE(process.Start(launch));
    const int code = process.Wait(60);
    return {code, process.Errors()};
  }

  std::vector<std::string> Lines(const std::string& file) const { return support::SplitLines(folder_.Read(file)); }
  // Writes the whole file back with a newline after each line. The edit helpers below all read,
  // change and rewrite the file this way, so line numbers found before an insertion or removal may
  // be out of date after it.
  void SetLines(const std::string& file, const std::vector<std::string>& lines) const {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    folder_.Write(file, text);
  }

  // The number (from 1) of the first line that is the text or starts with
  // it and a blank.
  int LineOf(const std::string& file, const std::string& text) const {
    const std::vector<std::string> lines = Lines(file);
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i] == text || lines[i].rfind(text + " ", 0) == 0) return static_cast<int>(i) + 1;
    ADD_FAILURE() << "no line \"" << text << "\" in " << file;
    return 1;
  }
  // Line numbers count from 1 as in mkdata's messages, hence the - 1 here and in the helpers
  // below; at() throws for a number past the end.
  std::string Line(const std::string& file, int number) const { return Lines(file).at(number - 1); }
  void ReplaceLine(const std::string& file, int number, const std::string& text) const {
    std::vector<std::string> lines = Lines(file);
    lines.at(number - 1) = text;
    SetLines(file, lines);
  }
  // The first inserted line gets the number given as before, and the old line moves down. One more
  // than the number of lines appends to the file.
  void InsertLines(const std::string& file, int before, const std::vector<std::string>& text) const {
    std::vector<std::string> lines = Lines(file);
    lines.insert(lines.begin() + (before - 1), text.begin(), text.end());
    SetLines(file, lines);
  }
  void EraseLines(const std::string& file, int first, int count) const {
    std::vector<std::string> lines = Lines(file);
    lines.erase(lines.begin() + (first - 1), lines.begin() + (first - 1 + count));
    SetLines(file, lines);
  }

  // Levels: row r of level k is the line after its "level k" line plus r.
  int RowLine(int level, int row) const { return LineOf(Levels, "level " + std::to_string(level)) + 1 + row; }
  // Columns and rows count from 0. A column past the end of the line throws instead of making the
  // row longer.
  void SetCell(int level, int column, int row, char cell) const {
    std::string line = Line(Levels, RowLine(level, row));
    line.at(static_cast<size_t>(column)) = cell;
    ReplaceLine(Levels, RowLine(level, row), line);
  }
  // Searches from the top row down and gives the leftmost match in the first row that has one. If
  // there is none, the test fails, column keeps the caller's value and row is left at 25.
  void FindCell(int level, char cell, int& column, int& row) const {
    for (row = 0; row < 25; ++row) {
      const size_t at = Line(Levels, RowLine(level, row)).find(cell);
      if (at != std::string::npos) {
        column = static_cast<int>(at);
        return;
      }
    }
    ADD_FAILURE() << "level " << level << " has no '" << cell << "'";
  }

 private:
  harness::Folder folder_;
};

// The start of a message with a place: At(Levels, 12) gives "data/levels.txt:12: error: ".
std::string At(const std::string& file, int line) { return file + ":" + std::to_string(line) + ": error: "; }
std::string CellName(int column, int row) {
  return "cell (" + std::to_string(column) + ", " + std::to_string(row) + ")";
}

// Each case breaks the copy in one way and gives the messages it expects.
struct Refusal {
  // The title is also turned into the test's name by CaseName, so titles in one table must still
  // differ once punctuation and blanks are dropped.
  const char* title;
  // Edits the copy and returns the expected messages. Line numbers are looked up in the copied
  // file rather than written down, so the cases still hold when art is added above them.
  std::function<std::vector<std::string>(const DataCopy&)> breakIt;
};

const Refusal SpriteRefusals[] = {
    {"a name not in the table, with case",
     [](const DataCopy& data) {
       // One change causes two faults: the new spelling is unknown, and the sprite that should
       // have been there is now missing.
       const int line = data.LineOf(Items, "sprite coin");
       data.ReplaceLine(Items, line, "sprite Coin");
       return std::vector<std::string>{At(Items, line) + "unknown sprite \"Coin\"",
                                       "data/sprites: error: sprite \"coin\" is missing"};
     }},
    {"a row too narrow",
     [](const DataCopy& data) {
       // Sprite rows are counted from 1, so the line three below the heading is row 3. This relies
       // on the coin having no colour line between its heading and its rows.
       const int line = data.LineOf(Items, "sprite coin") + 3;
       data.ReplaceLine(Items, line, data.Line(Items, line).substr(0, 7));
       return std::vector<std::string>{At(Items, line) + "sprite \"coin\": row 3 is 7 pixels wide, it must be 8"};
     }},
    {"a row too few",
     [](const DataCopy& data) {
       // The removed line is the eighth and last row. The fault is expected on the sprite line,
       // since no single row is to blame.
       const int line = data.LineOf(Items, "sprite coin");
       data.EraseLines(Items, line + 8, 1);
       return std::vector<std::string>{At(Items, line) + "sprite \"coin\" has 7 rows, it must have 8"};
     }},
    {"a row too many",
     [](const DataCopy& data) {
       // The coin's rows are lines line + 1 to line + 8, so the inserted one becomes a ninth row
       // and is itself the line reported.
       const int line = data.LineOf(Items, "sprite coin");
       data.InsertLines(Items, line + 9, {"........"});
       return std::vector<std::string>{At(Items, line + 9) + "sprite \"coin\" has more than 8 rows"};
     }},
    {"a sprite given twice",
     [](const DataCopy& data) {
       const int first = data.LineOf(Items, "sprite bomb");
       const int again = static_cast<int>(data.Lines(Items).size()) + 2;
       data.InsertLines(Items, again - 1, {"", "sprite bomb", "kkkkkkkk", "kkkkkkkk", "kkkkkkkk", "kkkkkkkk",
                                           "kkkkkkkk", "kkkkkkkk", "kkkkkkkk", "kkkkkkkk"});
       return std::vector<std::string>{At(Items, again) + "sprite \"bomb\" is already defined at " + Items + ":" +
                                       std::to_string(first)};
     }},
    {"a sprite missing",
     [](const DataCopy& data) {
       // Nine lines are the heading and its eight rows. With nothing left to point at, the message
       // names the folder and has no line number.
       data.EraseLines(Items, data.LineOf(Items, "sprite bomb"), 9);
       return std::vector<std::string>{"data/sprites: error: sprite \"bomb\" is missing"};
     }},
    {"a character not in the legend",
     [](const DataCopy& data) {
       // Unlike the cells of a level, the column in this message counts from 1, so the first
       // character of the row is column 1.
       const int line = data.LineOf(Items, "sprite coin") + 1;
       data.ReplaceLine(Items, line, "Z" + data.Line(Items, line).substr(1));
       return std::vector<std::string>{At(Items, line) +
                                       "sprite \"coin\": character 'Z' (column 1) is not in the legend"};
     }},
    {"a colour beyond the palette",
     [](const DataCopy& data) {
       // 256 is one more than a byte can hold. The message expected is the general one about the
       // form of a colour line.
       const int line = data.LineOf(Legend, "colour R");
       data.ReplaceLine(Legend, line, "colour R 256");
       return std::vector<std::string>{At(Legend, line) + "a colour line is \"colour C N\""};
     }},
    {"a colour given twice in one place",
     [](const DataCopy& data) {
       const int first = data.LineOf(Legend, "colour R");
       data.InsertLines(Legend, first + 1, {"colour R 12"});
       return std::vector<std::string>{At(Legend, first + 1) + "colour 'R' is already given on line " +
                                       std::to_string(first)};
     }},
    {"a colour line among the rows",
     [](const DataCopy& data) {
       // Inserted after the eighth row, where the sprite is already complete; a colour line there
       // is still too late, as it may only come before the rows.
       const int line = data.LineOf(Items, "sprite coin") + 9;
       data.InsertLines(Items, line, {"colour Q 3"});
       return std::vector<std::string>{At(Items, line) +
                                       "a colour line belongs at the top of a file or right after a sprite line"};
     }},
    {"a row outside any sprite",
     [](const DataCopy& data) {
       data.InsertLines(Items, 1, {"........"});
       return std::vector<std::string>{At(Items, 1) + "a row of pixels outside any sprite"};
     }},
    {"the block sprite, which has no art",
     [](const DataCopy& data) {
       const int line = static_cast<int>(data.Lines(Items).size()) + 2;
       data.InsertLines(Items, line - 1, {"", "sprite block", "........", "........", "........", "........",
                                          "........", "........", "........", "........"});
       return std::vector<std::string>{At(Items, line) +
                                       "sprite \"block\" is a plain board cell and is not taken from the sheet"};
     }},
    {"a portrait disagreeing with the head it shares a column with",
     [](const DataCopy& data) {
       // The first pixel of mtracy falls on a sheet pixel that tracydiru also covers, so changing
       // it in one sprite alone makes the two disagree. The message must name both sprites and
       // where the other one is defined.
       const int line = data.LineOf(Tracy, "sprite mtracy");
       data.ReplaceLine(Tracy, line + 1, "w" + data.Line(Tracy, line + 1).substr(1));
       return std::vector<std::string>{At(Tracy, line) +
                                       "sprite \"mtracy\" pixel (0, 0) is colour 15, but it is sheet pixel (159, 79), "
                                       "which \"tracydiru\" (" + Tracy + ":" +
                                       std::to_string(data.LineOf(Tracy, "sprite tracydiru")) + ") gives colour 21"};
     }},
    {"no legend",
     [](const DataCopy& data) {
       // The file is gone, so the message carries its path but no line number.
       fs::remove(data.Folder().File(Legend));
       return std::vector<std::string>{Legend + ": error: cannot be read"};
     }},
};

const Refusal LevelRefusals[] = {
    {"a gap in the outer ring",
     [](const DataCopy& data) {
       // Row 0 is the top edge of the level, so any free cell in it opens the ring.
       data.SetCell(3, 12, 0, '.');
       return std::vector<std::string>{At(Levels, data.RowLine(3, 0)) + "level 3: " + CellName(12, 0) +
                                       " lies on the outer ring, which must be wall all round"};
     }},
    {"no start for worm two",
     [](const DataCopy& data) {
       int column = 0, row = 0;
       data.FindCell(5, '2', column, row);
       data.SetCell(5, column, row, '.');
       // Row -1 is the "level 5" line itself: RowLine adds 1 for the first row, and -1 takes that
       // back. Faults of a whole level are reported there.
       return std::vector<std::string>{At(Levels, data.RowLine(5, -1)) + "level 5: there is no start cell for worm two"};
     }},
    {"a second start for worm one",
     [](const DataCopy& data) {
       // The real start is looked up before the second one is placed; afterwards the search could
       // find the new cell instead. The error belongs to the later cell and mentions the earlier
       // one.
       int column = 0, row = 0;
       data.FindCell(2, '1', column, row);
       data.SetCell(2, 20, 12, '1');
       return std::vector<std::string>{At(Levels, data.RowLine(2, 12)) + "level 2: worm one has a second start cell, " +
                                       CellName(20, 12) + ", besides " + CellName(column, row)};
     }},
    {"a wall behind the start of worm one",
     [](const DataCopy& data) {
       int column = 0, row = 0;
       data.FindCell(1, '1', column, row);
       // Worm one starts facing right, so the cells behind it have smaller columns: for a start in
       // column 8 the wall would go in column 5.
       data.SetCell(1, column - 3, row, '#');
       return std::vector<std::string>{At(Levels, data.RowLine(1, row)) + "level 1: " + CellName(column - 3, row) +
                                       " behind the start of worm one must be free"};
     }},
    {"a wall ahead of the start of worm two",
     [](const DataCopy& data) {
       int column = 0, row = 0;
       data.FindCell(1, '2', column, row);
       // Worm two starts facing left, so smaller columns are ahead of it, where for worm one they
       // are behind.
       data.SetCell(1, column - 5, row, '#');
       return std::vector<std::string>{At(Levels, data.RowLine(1, row)) + "level 1: " + CellName(column - 5, row) +
                                       " ahead of the start of worm two must be free"};
     }},
    {"the two worms in each other's way",
     [](const DataCopy& data) {
       int c1 = 0, r1 = 0, c2 = 0, r2 = 0;
       data.FindCell(1, '1', c1, r1);
       data.FindCell(1, '2', c2, r2);
       // The old start is cleared first so that worm two still has exactly one. Placed four cells
       // to the right in the same row, it faces worm one, and each worm is reported as being in
       // the other's way.
       data.SetCell(1, c2, r2, '.');
       data.SetCell(1, c1 + 4, r1, '2');
       const std::string at = At(Levels, data.RowLine(1, r1)) + "level 1: ";
       return std::vector<std::string>{
           at + CellName(c1 + 4, r1) + " ahead of the start of worm one is where the other worm starts",
           at + CellName(c1, r1) + " ahead of the start of worm two is where the other worm starts"};
     }},
    {"a walled-in pocket",
     [](const DataCopy& data) {
       // Draws a closed 4 x 4 box, columns 11 to 14 and rows 10 to 13, around the cells (12, 11)
       // to (13, 12). The top left inner cell is the one named, once for each worm.
       for (int c = 11; c <= 14; ++c) data.SetCell(1, c, 10, '#'), data.SetCell(1, c, 13, '#');
       for (int r = 11; r <= 12; ++r) data.SetCell(1, 11, r, '#'), data.SetCell(1, 14, r, '#');
       const std::string at = At(Levels, data.RowLine(1, 11)) + "level 1: " + CellName(12, 11);
       return std::vector<std::string>{at + " cannot be reached from the start of worm one",
                                       at + " cannot be reached from the start of worm two"};
     }},
    {"a dead end",
     [](const DataCopy& data) {
       // Cell (1, 1) has the ring above it and to its left. A wall at (2, 1) leaves (1, 2) as its
       // one open side, so a worm could enter but not leave.
       data.SetCell(1, 2, 1, '#');
       return std::vector<std::string>{At(Levels, data.RowLine(1, 1)) + "level 1: " + CellName(1, 1) +
                                       " is a dead end: a worm that goes in cannot come out"};
     }},
    {"a row too short",
     [](const DataCopy& data) {
       // Dropping the first character leaves 32 of the 33 cells. Level rows are counted from 0 in
       // the message, unlike sprite rows.
       const int line = data.RowLine(2, 4);
       data.ReplaceLine(Levels, line, data.Line(Levels, line).substr(1));
       return std::vector<std::string>{At(Levels, line) + "level 2, row 4: 32 cells, it must have 33"};
     }},
    {"an unknown cell",
     [](const DataCopy& data) {
       data.SetCell(2, 5, 4, 'x');
       // The text stops before the list of allowed cells, so this case does not depend on how
       // mkdata words that list.
       return std::vector<std::string>{At(Levels, data.RowLine(2, 4)) + "level 2, row 4: " + CellName(5, 4) +
                                       " is 'x', which is none of"};
     }},
    {"a row too few",
     [](const DataCopy& data) {
       data.EraseLines(Levels, data.RowLine(6, 10), 1);
       return std::vector<std::string>{At(Levels, data.RowLine(6, -1)) + "level 6 has 24 rows, it must have 25"};
     }},
    {"a level missing",
     [](const DataCopy& data) {
       // 26 lines are the "level 14" line and its 25 rows.
       data.EraseLines(Levels, data.RowLine(14, -1), 26);
       return std::vector<std::string>{Levels + ": error: level 14 is missing"};
     }},
    {"levels out of order",
     [](const DataCopy& data) {
       // The line number is taken before the heading is changed, because "level 4" can no longer
       // be found afterwards. With its heading renamed, level 4 is also reported as missing.
       const int line = data.RowLine(4, -1);
       data.ReplaceLine(Levels, line, "level 5");
       return std::vector<std::string>{At(Levels, line) + "levels come in order: expected level 4, found level 5",
                                       Levels + ": error: level 4 is missing"};
     }},
};

// GoogleTest finds this through the namespace of Refusal and prints the title for a failed case
// instead of the raw bytes of the struct.
void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.title; }

// Two fixtures, as each table is instantiated on its own and its cases appear under their own
// suite name.
class SpriteSourceRefused : public ::testing::TestWithParam<Refusal> {};
class LevelSourceRefused : public ::testing::TestWithParam<Refusal> {};

// Breaks a fresh copy, runs mkdata once and looks for each expected message anywhere in the
// errors, so further messages do not fail the case. A refusal must also give exit code 1, say that
// nothing was written and leave no content in either output file, even when only one kind of
// source is bad.
void ExpectRefused(const Refusal& refusal) {
  DataCopy data;
  const std::vector<std::string> expected = refusal.breakIt(data);
  const Result result = data.Run();
  EXPECT_EQ(result.code, 1);
  for (const std::string& message : expected)
    EXPECT_NE(result.errors.find(message), std::string::npos) << "expected: " << message << "\ngot:\n" << result.errors;
  EXPECT_NE(result.errors.find("nothing written"), std::string::npos) << result.errors;
  EXPECT_EQ(data.Folder().Read("out/SPRITES.DAT"), "");
  EXPECT_EQ(data.Folder().Read("out/LEVELS.DAT"), "");
}

TEST_P(SpriteSourceRefused, NamesTheFileLineAndFault) { ExpectRefused(GetParam()); }
TEST_P(LevelSourceRefused, NamesTheLevelCellAndFault) { ExpectRefused(GetParam()); }

// GoogleTest does not accept blanks or punctuation in test names, so they are dropped and the next
// letter is made upper case: "a row too narrow" becomes "ARowTooNarrow". The casts to unsigned
// char matter because isalnum and toupper are undefined for negative values.
std::string CaseName(const ::testing::TestParamInfo<Refusal>& info) {
  std::string name;
  bool upper = true;
  for (const char* at = info.param.title; *at != '\0'; ++at) {
    if (std::isalnum(static_cast<unsigned char>(*at))) {
      name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*at))) : *at;
      upper = false;
    } else {
      upper = true;
    }
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Mkdata, SpriteSourceRefused, ::testing::ValuesIn(SpriteRefusals), CaseName);
INSTANTIATE_TEST_SUITE_P(Mkdata, LevelSourceRefused, ::testing::ValuesIn(LevelRefusals), CaseName);

// --- good sources ---

TEST(Mkdata, BuildsBothFilesFromTheSourcesSilently) {
  DataCopy data;
  const Result result = data.Run();
  EXPECT_EQ(result.code, 0);
  EXPECT_EQ(result.errors, "");
  // The sizes are exact, 26145 bytes here and 12699 for the levels, so a changed layout of either
  // file fails even if mkdata reports success.
  EXPECT_EQ(data.Folder().Read("out/SPRITES.DAT").size(), 105u * 249u);
  EXPECT_EQ(data.Folder().Read("out/LEVELS.DAT").size(), 51u * 249u);
}

TEST(Mkdata, GivesTheSameBytesOnEveryRun) {
  DataCopy data;
  const std::vector<std::string> pictures = {"--sheet", "out/sheet.png", "--levels-picture", "out/levels.png"};
  ASSERT_EQ(data.Run(pictures).code, 0);
  const std::string names[] = {"SPRITES.DAT", "LEVELS.DAT", "sheet.png", "levels.png"};
  std::vector<std::string> first;
  // The first run's output is kept in memory because the second run writes to the same names. The
  // check for empty content below matters: two runs that both wrote nothing would otherwise
  // compare as equal.
  for (const std::string& name : names) first.push_back(data.Folder().Read("out/" + name));
  ASSERT_EQ(data.Run(pictures).code, 0);
  for (size_t i = 0; i < first.size(); ++i) {
    EXPECT_FALSE(first[i].empty()) << names[i];
    EXPECT_EQ(data.Folder().Read("out/" + names[i]), first[i]) << names[i];
  }
  // and the same as the build made
  for (const std::string& name : {std::string("SPRITES.DAT"), std::string("LEVELS.DAT")}) {
    EXPECT_EQ(data.Folder().Read("out/" + name), support::ReadBytes(std::string(RUN_DIR) + "/" + name)) << name;
  }
}

TEST(Mkdata, ReadsSourcesWithCarriageReturnsAlike) {
  // Two copies are built, one left as it is, so the outputs can be compared without depending on
  // what the build made.
  DataCopy plain, crlf;
  for (const auto& entry : fs::recursive_directory_iterator(crlf.Folder().File("data"))) {
    if (entry.path().extension() != ".txt") continue;
    const std::string name = fs::relative(entry.path(), crlf.Folder().Path()).string();
    std::string text;
    // Lines come back without their ends and are joined again with a carriage return and newline,
    // over the same file name.
    for (const std::string& line : crlf.Lines(name)) text += line + "\r\n";
    crlf.Folder().Write(name, text);
  }
  ASSERT_EQ(plain.Run().code, 0);
  const Result result = crlf.Run();
  ASSERT_EQ(result.code, 0) << result.errors;
  EXPECT_EQ(crlf.Folder().Read("out/SPRITES.DAT"), plain.Folder().Read("out/SPRITES.DAT"));
  EXPECT_EQ(crlf.Folder().Read("out/LEVELS.DAT"), plain.Folder().Read("out/LEVELS.DAT"));
}

TEST(Mkdata, RefusalLeavesEarlierOutputAsItWas) {
  DataCopy data;
  data.Folder().Write("out/SPRITES.DAT", "earlier");
  // Opens the ring on the left edge of level 1, which makes mkdata refuse after an output file is
  // already there.
  data.SetCell(1, 0, 5, '.');
  EXPECT_EQ(data.Run().code, 1);
  EXPECT_EQ(data.Folder().Read("out/SPRITES.DAT"), "earlier");
  EXPECT_EQ(data.Folder().Names().size(), 2u);  // data and out, nothing left over
  // The count above covers the top folder only, so a partly written file inside out is checked for
  // separately.
  EXPECT_FALSE(data.Folder().Exists("out/SPRITES.DAT.part"));
}

TEST(Mkdata, ReportsAnOutputFolderItCannotWriteTo) {
  DataCopy data;
  harness::Launch launch;
  launch.binary = MKDATA_BINARY;
  launch.folder = data.Folder().Path();
  // The copy has only data and out, so this folder does not exist. The launch is spelled out here
  // because DataCopy::Run already passes "--out out". The sources are good, so the exit code 1
  // comes from the output alone.
  launch.arguments = {"--data", "data", "--out", "missing"};
  harness::Process process;
  ASSERT_TRUE(process.Start(launch));
  EXPECT_EQ(process.Wait(60), 1);
  EXPECT_NE(process.Errors().find("missing/SPRITES.DAT: error: cannot be written"), std::string::npos)
      << process.Errors();
}

TEST(Mkdata, ExplainsItsArguments) {
  // Covers no arguments, either required option left out, an unknown option after a complete set,
  // and an option without its value. Wrong usage ends with 2, which sets it apart from the 1 given
  // for bad sources or an output that cannot be written.
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{}, {"--data", "data"}, {"--out", "out"}, {"--data", "data", "--out", "out", "--what"},
        {"--data"}}) {
    harness::Launch launch;
    launch.binary = MKDATA_BINARY;
    launch.arguments = arguments;
    harness::Process process;
    ASSERT_TRUE(process.Start(launch));
    EXPECT_EQ(process.Wait(60), 2);
    EXPECT_NE(process.Errors().find("usage: mkdata --data DIR --out DIR"), std::string::npos);
  }
}

}  // namespace
