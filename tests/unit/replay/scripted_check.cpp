/*
 * Writes the text to check.rec in an emptied work folder, chooses it for a check, starts the tape
 * and runs the game. The game's halt arrives as an exception, whose code FinishTape turns into the
 * check's exit code.
 */
#include "scripted_check.h"

#include <gtest/gtest.h>

#include "platform/replay/tape.h"
#include "scripted.h"
#include "shell/program.h"
#include "support/fresh_state.h"
#include "support/work_folder.h"

int CheckOnScripted(const std::string& text, std::string& said) {
  support::EnterEmptyWorkFolder();
  support::FreshGame();
  support::WriteBuiltDataFiles();
  support::WriteFile("check.rec", text);
  testing::internal::CaptureStderr();
  // Stays -1 if the game returns without halting.
  int exitCode = -1;
  try {
    ChooseReplay("check.rec", true);
    StartTape();
    RunGame();
  } catch (const scripted::HaltCalled& halt) {
    exitCode = FinishTape(halt.exitCode);
  } catch (...) {
    // The capture ends whatever the game threw, or the next test's aborts.
    said = testing::internal::GetCapturedStderr();
    throw;
  }
  said = testing::internal::GetCapturedStderr();
  return exitCode;
}
