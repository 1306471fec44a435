// A recording or a replay, once finished, leaves no descriptor open: the
// folder a recording goes to and the one a replay came from are held only
// while the tape runs, so a program that plays many games under a tape
// does not gather them.
#include <gtest/gtest.h>

#include <string>

#include "platform/replay/tape.h"
#include "scripted.h"
#include "shell/program.h"
#include "support/fresh_state.h"
#include "support/work_folder.h"

namespace {

// One game under the tape as chosen, title to credits (Esc at the title,
// recorded); the exit code.
int TapedToTheCredits(bool record, bool check) {
  support::FreshGame();
  if (record) scripted::PushKey(27);
  try {
    if (record) {
      ChooseRecording("game.rec");
    } else {
      ChooseReplay("game.rec", check);
    }
    StartTape();
    RunGame();
  } catch (const scripted::HaltCalled& halt) {
    return FinishTape(halt.exitCode);
  }
  return -1;
}

TEST(TapeChoice, AFinishedTapeLeavesNoDescriptorOpen) {
  support::EnterEmptyWorkFolder();
  support::WriteBuiltDataFiles();
  const struct {
    const char* what;
    bool record, check;
  } tapes[] = {{"a recording", true, false}, {"a check", false, true}, {"a replay", false, false}};
  for (const auto& tape : tapes) {
    const int before = support::OpenDescriptors();
    testing::internal::CaptureStdout();
    const int exitCode = TapedToTheCredits(tape.record, tape.check);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(exitCode, 0) << tape.what;
    EXPECT_EQ(support::OpenDescriptors(), before) << tape.what;
  }
}

}  // namespace
