// A recording goes to the file the command line names, exactly under that
// name: a file whose name differs only in case stays as it was.
#include <gtest/gtest.h>

#include <string>

#include "platform/replay/tape.h"
#include "scripted.h"
#include "shell/program.h"
#include "support/file_bytes.h"
#include "support/fresh_state.h"
#include "support/work_folder.h"

namespace {

constexpr uint8_t Esc = 27;

TEST(RecordTarget, IsTheNameAsGivenNeverAnotherCasesFile) {
  support::EnterEmptyWorkFolder();
  support::FreshGame();
  support::WriteBuiltDataFiles();
  const std::string readMe = "The player's own notes.\r\n";
  support::WriteFile("README", readMe);
  support::RemoveFile("readme");
  scripted::PushKey(Esc);
  int exitCode = -1;
  try {
    ChooseRecording("readme");
    StartTape();
    RunGame();
  } catch (const scripted::HaltCalled& halt) {
    exitCode = FinishTape(halt.exitCode);
  }
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(support::ReadBytes("README"), readMe);
  EXPECT_EQ(support::ReadBytes("readme").rfind("GLIMBOS RECORDING", 0), 0u) << support::ReadBytes("readme").substr(0, 80);
}

}  // namespace
