// The recordings in tests/recordings, made by playing the real game under
// Xvfb with real key presses (scripts/record-game), played again on the
// scripted platform: each comes out as recorded, and one key read moved
// by one call is caught at that call. Those of tests/recordings/1.18,
// kept for good, are played the same way.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "scripted_check.h"
#include "support/file_bytes.h"

namespace {

// The current version's, and those kept for good from each release.
const char* const Recordings[] = {"pause_speed_give_up",        "duo_one_crashes_out",       "solo_crashes",
                                  "solo_bot_enters_table",      "solo_bot_level_three",      "1.18/pause_speed_give_up",
                                  "1.18/duo_one_crashes_out",   "1.18/solo_crashes",         "1.18/solo_bot_enters_table",
                                  "1.18/solo_bot_level_three"};
// The folders of those kept, each named for its release.
const char* const KeptFolders[] = {"1.18"};

// A line "WORD CALL REST" of a key, yes or clock entry: its word, call
// number and the rest after the number.
bool Entry(const std::string& line, std::string& word, long& call, std::string& rest) {
  const size_t space = line.find(' ');
  if (space == std::string::npos) return false;
  word = line.substr(0, space);
  if (word != "key" && word != "yes" && word != "clock") return false;
  size_t end = space + 1;
  while (end < line.size() && line[end] >= '0' && line[end] <= '9') ++end;
  if (end == space + 1) return false;
  call = std::stol(line.substr(space + 1, end - space - 1));
  rest = line.substr(end);
  return true;
}

class Golden : public testing::TestWithParam<const char*> {};

TEST_P(Golden, PlaysAsRecordedAndCatchesAKeyMovedByOneCall) {
  const std::string text = support::ReadBytes(std::string(SOURCE_DIR "/tests/recordings/") + GetParam() + ".rec");
  ASSERT_FALSE(text.empty());
  std::string said;
  EXPECT_EQ(CheckOnScripted(text, said), 0) << said;
  // The first key read whose call before is unlisted, one call earlier:
  // the game makes some other call there.
  std::istringstream lines(text);
  std::string line, moved;
  long before = 0;
  bool done = false;
  while (std::getline(lines, line)) {
    std::string word, rest;
    long call = 0;
    if (!done && Entry(line, word, call, rest)) {
      if (word == "key" && call - 1 > before) {
        line = "key " + std::to_string(call - 1) + rest;
        done = true;
        moved += line + "\n";
        EXPECT_EQ(CheckOnScripted(moved + std::string(lines.str().substr(static_cast<size_t>(lines.tellg()))), said), 1);
        EXPECT_NE(said.find(": call " + std::to_string(call - 1) + ": expected ReadKey giving"), std::string::npos)
            << said;
        return;
      }
      before = call;
    }
    moved += line + "\n";
  }
  ADD_FAILURE() << "no key read to move";
}

INSTANTIATE_TEST_SUITE_P(Recordings, Golden, testing::ValuesIn(Recordings));

// A recording added to a folder and not to the list above would be
// checked by the real program only.
TEST(GoldenList, NamesEveryRecordingInTheFolders) {
  std::vector<std::string> inFolder, listed(std::begin(Recordings), std::end(Recordings));
  std::vector<std::string> folders = {""};
  for (const char* kept : KeptFolders) folders.push_back(std::string(kept) + "/");
  for (const std::string& folder : folders)
    for (const auto& entry : std::filesystem::directory_iterator(SOURCE_DIR "/tests/recordings/" + folder))
      if (entry.path().extension() == ".rec") inFolder.push_back(folder + entry.path().stem().string());
  std::sort(inFolder.begin(), inFolder.end());
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(inFolder, listed);
}

}  // namespace
