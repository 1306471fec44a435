// The game pads' buttons and keys, the same in --help, README.md and the
// manual page, and as a player would guess them: A confirms, B goes back,
// Start starts.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "harness.h"
#include "support/file_bytes.h"

namespace {

using Table = std::map<std::string, std::string>;  // button -> key

const Table Expected = {
    {"A", "Enter"},
    {"B", "Esc"},
    {"Start", "Space"},
    {"Back", "p"},
    {"X", "F1"},
    {"Y", "F2"},
    {"left shoulder", "F3"},
    {"right shoulder", "F4"},
    {"left trigger", "-"},
    {"right trigger", "+"},
};

// The text from the line starting with first up to the next line starting
// with end.
std::string Section(const std::string& text, const std::string& first, const std::string& end) {
  const size_t from = text.find("\n" + first);
  if (from == std::string::npos) return "";
  const size_t to = text.find("\n" + end, from + 1);
  return text.substr(from + 1, to == std::string::npos ? std::string::npos : to - from - 1);
}

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' '), last = text.find_last_not_of(' ');
  return first == std::string::npos ? "" : text.substr(first, last - first + 1);
}

// "  left shoulder   F3     game speed, LOUIS": cells apart by two spaces.
Table FromHelp(const std::string& section) {
  Table table;
  std::istringstream lines(section);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("  ", 0) != 0 || line[2] == ' ') continue;
    const size_t gap = line.find("  ", 2);
    if (gap == std::string::npos) continue;
    const std::string rest = Trimmed(line.substr(gap));
    table[line.substr(2, gap - 2)] = rest.substr(0, rest.find(' '));
  }
  return table;
}

// "| left shoulder | F3 | game speed; LOUIS |"
Table FromReadme(const std::string& section) {
  Table table;
  std::istringstream lines(section);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("| ", 0) != 0) continue;
    const size_t second = line.find(" | ", 2);
    const size_t third = line.find(" | ", second + 3);
    if (second == std::string::npos || third == std::string::npos) continue;
    table[line.substr(2, second - 2)] = line.substr(second + 3, third - second - 3);
  }
  table.erase("Button");
  return table;
}

// ".TP" / "left shoulder" / "F3: game speed; LOUIS."
Table FromManualPage(const std::string& section) {
  Table table;
  std::istringstream lines(section);
  std::string line, button, row;
  while (std::getline(lines, line)) {
    if (line.rfind(".TP", 0) != 0 || !std::getline(lines, button) || !std::getline(lines, row)) continue;
    std::string key = row.substr(0, row.find(':'));
    if (key == "\\-") key = "-";
    table[button] = key;
  }
  return table;
}

TEST(PadTable, TheSameInTheHelpTheReadmeAndTheManualPage) {
  harness::Folder dir;
  harness::Process help;
  ASSERT_TRUE(help.Start({GLIMBOS_BINARY, dir.Path(), "", false, {}, {"--help"}}));
  ASSERT_EQ(help.Wait(), 0);
  const std::string readme = support::ReadBytes(std::string(SOURCE_DIR) + "/README.md");
  const std::string page = support::ReadBytes(std::string(SOURCE_DIR) + "/dist/glimbos.6");
  const struct {
    const char* where;
    Table table;
  } places[] = {
      {"--help", FromHelp(Section(help.Output(), "Game pads:", "  d-pad"))},
      {"README.md", FromReadme(Section(readme, "## Game pads", "## "))},
      {"glimbos.6", FromManualPage(Section(page, ".SH GAME PADS", ".PP"))},
  };
  for (const auto& place : places) EXPECT_EQ(place.table, Expected) << place.where;
}

}  // namespace
