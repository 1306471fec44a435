// The recordings in tests/recordings, made by playing the real game under
// Xvfb with real key presses (scripts/record-game), played again on the
// scripted platform: each comes out as recorded, and one key read moved
// by one call is caught at that call.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "platform/replay/tape.h"
#include "scripted.h"
#include "shell/program.h"
#include "support/fresh_state.h"
#include "support/work_folder.h"

namespace {

const char* const Recordings[] = {"pause_speed_give_up", "duo_one_crashes_out", "solo_crashes"};

std::string Text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The exit code of --check on the scripted platform, with what it said.
int Check(const std::string& text, std::string& said) {
  fuzzing::EnterWorkFolder();
  fuzzing::FreshGame();
  fuzzing::WriteFile("SPRITES.DAT", fuzzing::BuiltDataFile("SPRITES.DAT"));
  fuzzing::WriteFile("LEVELS.DAT", fuzzing::BuiltDataFile("LEVELS.DAT"));
  fuzzing::WriteFile("check.rec", text);
  testing::internal::CaptureStderr();
  int exitCode = -1;
  try {
    ChooseReplay("check.rec", true);
    StartTape();
    RunGame();
  } catch (const scripted::HaltCalled& halt) {
    exitCode = FinishTape(halt.exitCode);
  }
  said = testing::internal::GetCapturedStderr();
  return exitCode;
}

class Golden : public testing::TestWithParam<const char*> {};

TEST_P(Golden, PlaysAsRecordedAndCatchesAKeyMovedByOneCall) {
  const std::string text = Text(std::string(SOURCE_DIR "/tests/recordings/") + GetParam() + ".rec");
  ASSERT_FALSE(text.empty());
  std::string said;
  EXPECT_EQ(Check(text, said), 0) << said;
  // The first key read whose call before is unlisted, one call earlier:
  // the game makes some other call there.
  std::istringstream lines(text);
  std::string line, moved;
  long before = 0;
  bool done = false;
  const std::regex entry("(key|yes|clock) ([0-9]+)(.*)");
  while (std::getline(lines, line)) {
    std::smatch m;
    if (!done && std::regex_match(line, m, entry)) {
      const long call = std::stol(m[2]);
      if (m[1] == "key" && call - 1 > before) {
        line = "key " + std::to_string(call - 1) + m[3].str();
        done = true;
        moved += line + "\n";
        EXPECT_EQ(Check(moved + std::string(lines.str().substr(static_cast<size_t>(lines.tellg()))), said), 1);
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

}  // namespace
