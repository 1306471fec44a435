/*
 * Turns the text maps of the levels into cell codes, checks that they can be played and packs them
 * into one byte grid. ReadLevelSources fills a list with one entry for each level, CheckLevel
 * examines a single entry, and ComposeLevelsFile copies the cells of all entries to their places
 * in the file. Faults in the text go to ReportError and are not returned, so reading and checking
 * carry on after one and a single run can show many.
 */
#include "level_source.h"

#include "gfx/grid_files.h"
#include "source_lines.h"

namespace {

// Returns false for an unknown character and then leaves code as it was.
bool CellCode(char ch, uint8_t& code) {
  switch (ch) {
    case '#': code = CellWall; return true;
    case '.': code = CellEmpty; return true;
    case '1': code = CellStartOne; return true;
    case '2': code = CellStartTwo; return true;
    default: return false;
  }
}

std::string CellName(int column, int row) {
  return "cell (" + std::to_string(column) + ", " + std::to_string(row) + ")";
}

}  // namespace

std::vector<LevelSource> ReadLevelSources(const std::string& path) {
  // The list has LevelCount entries even if the file cannot be read; level N is at index N - 1. It
  // is not resized later, so the pointer open stays valid.
  std::vector<LevelSource> levels(LevelCount);
  std::vector<SourceLine> lines;
  if (!ReadSourceLines(path, lines)) return levels;

  int expected = 1;  // the level whose "level" line comes next
  LevelSource* open = nullptr;
  // Both keep their values after a level is complete, so that a row too many can be told from a
  // row without a level.
  int level = 0, rows = 0;
  bool skipping = false;  // the rows of a level given twice
  // Ends the level being read and reports it if rows are missing. A complete level has already set
  // open to null, so a second call does nothing.
  auto close = [&]() {
    if (open != nullptr && rows < BoardRows) {
      ReportError(open->place, "level " + std::to_string(level) + " has " + Rows(rows) + ", it must have " +
                                   std::to_string(BoardRows));
      open->defined = false;
    }
    open = nullptr;
  };

  for (const SourceLine& line : lines) {
    const Place place{path, line.number};
    const std::vector<std::string> words = Words(line.text);
    if (!words.empty() && words[0] == "level") {
      close();
      skipping = false;
      rows = 0;
      int number = 0;
      if (words.size() < 2 || !ParseNumber(words[1], 1000, number) || number < 1 || number > LevelCount) {
        ReportError(place, "a level line is \"level N\" with N from 1 to 14, then an optional title");
        continue;
      }
      // A number too high is reported but still read: if 5 comes where 3 is expected, 6 is
      // expected next, and levels 3 and 4 are reported missing at the end unless they were given.
      // A number too low is reported and its rows are skipped, so they cannot overwrite a level
      // already read.
      if (number != expected) {
        ReportError(place, "levels come in order: expected level " + std::to_string(expected) + ", found level " +
                               std::to_string(number));
        if (number < expected) {
          skipping = true;
          continue;
        }
      }
      expected = number + 1;
      level = number;
      open = &levels[number - 1];
      open->defined = true;
      open->place = place;
      // The search for the number starts after the word "level". In "level 3  Maze" the 3 is at
      // index 6, so the title is looked for from 7 and begins at 9.
      const size_t afterNumber = line.text.find(words[1], line.text.find("level") + 5) + words[1].size();
      const size_t title = line.text.find_first_not_of(" \t", afterNumber);
      open->title = title == std::string::npos ? "" : line.text.substr(title);
      continue;
    }
    // A blank line ends the level, so the rows of a level must stand together.
    if (line.text.empty()) {
      close();
      skipping = false;
      rows = 0;
      continue;
    }
    if (skipping) continue;
    if (open == nullptr) {
      // A full count means that a complete level has just ended. Setting it to 0 afterwards gives
      // any further row the other message.
      if (rows >= BoardRows)
        ReportError(place, "level " + std::to_string(level) + " has more than " + std::to_string(BoardRows) + " rows");
      else
        ReportError(place, "a row of cells outside any level (begin one with \"level N\")");
      rows = 0;
      continue;
    }
    const std::string prefix = "level " + std::to_string(level) + ", row " + std::to_string(rows) + ": ";
    if (static_cast<int>(line.text.size()) != BoardColumns) {
      ReportError(place, prefix + std::to_string(line.text.size()) + " cells, it must have " +
                             std::to_string(BoardColumns));
      open->defined = false;
    } else {
      for (int c = 0; c < BoardColumns; ++c) {
        uint8_t code = 0;
        if (!CellCode(line.text[c], code)) {
          ReportError(place, prefix + CellName(c, rows) + " is '" + line.text[c] +
                                 "', which is none of '#' (wall), '.' (floor), '1' and '2' (the starts)");
          open->defined = false;
          break;
        }
        open->cells[c + BoardColumns * rows] = code;
      }
    }
    // A faulty row counts as well, so the rows after it keep their right numbers and places.
    if (++rows == BoardRows) open = nullptr;  // complete; a further row is one too many
  }
  close();
  // A level line that was accepted has set the place, so a level with faulty rows is not also
  // called missing.
  for (int k = 1; k <= LevelCount; ++k)
    if (levels[k - 1].place.line == 0) ReportError({path, 0}, "level " + std::to_string(k) + " is missing");
  return levels;
}

namespace {

struct LevelChecker {
  int level;
  const LevelSource& source;

  // Does not check the range; Free asks OnBoard first for cells that may lie outside.
  uint8_t At(int c, int r) const { return source.cells[c + BoardColumns * r]; }
  bool OnBoard(int c, int r) const { return c >= 0 && c < BoardColumns && r >= 0 && r < BoardRows; }
  // Cells off the board count as not free, start cells as free.
  bool Free(int c, int r) const { return OnBoard(c, r) && At(c, r) != CellWall; }
  void Fault(int row, const std::string& text) const {
    const int line = source.place.line + 1 + (row < 0 ? -1 : row);
    ReportError({source.place.file, line}, "level " + std::to_string(level) + ": " + text);
  }

  // The single cell holding the code; false when there is none or more.
  bool FindStart(uint8_t code, const char* worm, int& column, int& row) const {
    int found = 0;
    for (int r = 0; r < BoardRows; ++r)
      for (int c = 0; c < BoardColumns; ++c)
        if (At(c, r) == code) {
          // Reports the second start only, not a third. The result is false in both cases, so
          // CheckLevel leaves out the checks that need this start.
          if (found == 1)
            Fault(r, std::string("worm ") + worm + " has a second start cell, " + CellName(c, r) + ", besides " +
                         CellName(column, row));
          column = c, row = r;
          ++found;
        }
    if (found == 0) Fault(-1, std::string("there is no start cell for worm ") + worm);
    return found == 1;
  }

  void CheckRing() const {
    for (int r = 0; r < BoardRows; ++r)
      for (int c = 0; c < BoardColumns; ++c) {
        const bool ring = c == 0 || r == 0 || c == BoardColumns - 1 || r == BoardRows - 1;
        if (ring && At(c, r) != CellWall) {
          Fault(r, CellName(c, r) + " lies on the outer ring, which must be wall all round");
          return;  // one is enough to find the gap
        }
      }
  }

  // Worm one lies to the left of its start and heads right; worm two the
  // other way round. behind = 1 for worm one, -1 for worm two.
  void CheckRoom(const char* worm, int column, int row, int behind, int otherColumn, int otherRow,
                 int otherBehind) const {
    // The other worm takes its start cell and the three cells behind it: for a start in column 20
    // and otherBehind = -1, columns 20 to 23.
    auto takenByOther = [&](int c) {
      if (row != otherRow) return false;
      for (int k = 0; k <= 3; ++k)
        if (c == otherColumn - k * otherBehind) return true;
      return false;
    };
    for (int k = 1; k <= 3; ++k) {
      const int c = column - k * behind;
      if (!Free(c, row))
        Fault(row, CellName(c, row) + " behind the start of worm " + worm +
                       " must be free: the worm's body and tail are laid there");
      else if (takenByOther(c))
        Fault(row, CellName(c, row) + " behind the start of worm " + worm + " is where the other worm starts");
    }
    for (int k = 1; k <= 5; ++k) {
      const int c = column + k * behind;
      if (!Free(c, row))
        Fault(row, CellName(c, row) + " ahead of the start of worm " + worm +
                       " must be free: the five cells ahead leave room to react");
      else if (takenByOther(c))
        Fault(row, CellName(c, row) + " ahead of the start of worm " + worm + " is where the other worm starts");
    }
  }

  void CheckDeadEnds() const {
    for (int r = 1; r < BoardRows - 1; ++r)
      for (int c = 1; c < BoardColumns - 1; ++c) {
        if (!Free(c, r)) continue;
        // Adds up the free neighbours. A corridor cell has two, one to enter by and one to leave
        // by; fewer is a dead end.
        const int ways = Free(c + 1, r) + Free(c - 1, r) + Free(c, r + 1) + Free(c, r - 1);
        if (ways < 2) Fault(r, CellName(c, r) + " is a dead end: a worm that goes in cannot come out");
      }
  }

  // Spreads from the start over free neighbours, then looks for a free cell that was not reached.
  // Cells are marked when they are added, so none is added twice.
  void CheckReach(const char* worm, int column, int row) const {
    std::vector<bool> seen(BoardCells, false);
    std::vector<int> todo{column + BoardColumns * row};
    seen[todo[0]] = true;
    while (!todo.empty()) {
      const int at = todo.back();
      todo.pop_back();
      const int c = at % BoardColumns, r = at / BoardColumns;
      const int next[4][2] = {{c + 1, r}, {c - 1, r}, {c, r + 1}, {c, r - 1}};
      // Free must be asked before seen, as a neighbour may lie off the board and would give a
      // wrong index.
      for (const auto& n : next)
        if (Free(n[0], n[1]) && !seen[n[0] + BoardColumns * n[1]]) {
          seen[n[0] + BoardColumns * n[1]] = true;
          todo.push_back(n[0] + BoardColumns * n[1]);
        }
    }
    for (int r = 0; r < BoardRows; ++r)
      for (int c = 0; c < BoardColumns; ++c)
        if (Free(c, r) && !seen[c + BoardColumns * r]) {
          Fault(r, CellName(c, r) + " cannot be reached from the start of worm " + worm);
          return;  // the first cell of a pocket names it well enough
        }
  }
};

}  // namespace

void CheckLevel(int level, const LevelSource& source) {
  const LevelChecker check{level, source};
  check.CheckRing();
  int c1 = 0, r1 = 0, c2 = 0, r2 = 0;
  const bool one = check.FindStart(CellStartOne, "one", c1, r1);
  const bool two = check.FindStart(CellStartTwo, "two", c2, r2);
  // Room is judged for both worms against each other, so it needs both starts; the reach check
  // needs only its own.
  if (one && two) {
    check.CheckRoom("one", c1, r1, 1, c2, r2, -1);
    check.CheckRoom("two", c2, r2, -1, c1, r1, 1);
  }
  check.CheckDeadEnds();
  if (one) check.CheckReach("one", c1, r1);
  if (two) check.CheckReach("two", c2, r2);
}

// Expects at least LevelCount entries in level order, as ReadLevelSources returns them. Grid cells
// that belong to no level stay CellEmpty.
std::vector<uint8_t> ComposeLevelsFile(const std::vector<LevelSource>& levels) {
  std::vector<uint8_t> grid(GridStride * LevelFileRows, CellEmpty);
  for (int k = 1; k <= LevelCount; ++k)
    for (int r = 0; r < BoardRows; ++r)
      for (int c = 0; c < BoardColumns; ++c)
        grid[LevelFileColumn(k, c) + GridStride * LevelFileRow(k, r)] =
            levels[k - 1].cells[c + BoardColumns * r];
  return grid;
}
