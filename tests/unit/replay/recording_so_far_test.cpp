// The page's "Save recording": the game recorded so far, taken while it
// waits in a delay or for a key, is a recording that --check passes,
// ending where it was taken.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/replay/tape.h"
#include "scripted.h"
#include "scripted_check.h"
#include "shell/program.h"
#include "support/file_bytes.h"
#include "support/fresh_state.h"
#include "support/work_folder.h"

namespace {

// The calls, checkpoints and exit code of a recording's end line.
std::string EndLine(const std::string& text) {
  const size_t at = text.rfind("\nend ");
  return at == std::string::npos ? "" : text.substr(at + 1);
}

TEST(RecordingSoFar, TakenInADelayOrAKeyWaitChecksAndEndsThere) {
  support::EnterEmptyWorkFolder();
  support::FreshGame();
  support::WriteBuiltDataFiles();
  // One player, TRACY, into play; a turn, then Esc to give up, and from
  // then on space and Esc until the game has ended.
  scripted::PushExtended(59);
  scripted::PushExtended(59);
  scripted::PushKey(' ');
  scripted::PushKeyAt(3000, 0);
  scripted::PushKeyAt(3000, 80);
  scripted::PushKeyAt(6000, 27);
  std::vector<std::string> taken;
  int delays = 0, keyWaits = 0;
  // At every delay (menus, play, the clicks' sounds, the crash picture)
  // and at every wait for a key the script does not hold yet.
  scripted::SetDelayWatcher([&](int32_t) {
    ++delays;
    taken.push_back(RecordingSoFar());
  });
  scripted::SetKeyFeeder([&] {
    ++keyWaits;
    taken.push_back(RecordingSoFar());
    scripted::PushKeyAt(scripted::NowMs() + 1000, ' ');  // a get-ready after a crash
    scripted::PushKeyAt(scripted::NowMs() + 2000, 27);
  });
  int exitCode = -1;
  try {
    ChooseRecording("whole.rec");
    StartTape();
    RunGame();
  } catch (const scripted::HaltCalled& halt) {
    exitCode = FinishTape(halt.exitCode);
  } catch (const scripted::OutOfKeys&) {
    ADD_FAILURE() << "out of keys at " << scripted::NowMs() << " ms after " << delays << " delays";
  }
  scripted::SetDelayWatcher(nullptr);
  scripted::SetKeyFeeder(nullptr);
  ASSERT_EQ(exitCode, 0);
  const std::string whole = support::ReadBytes("whole.rec");
  ASSERT_GT(delays, 20);
  ASSERT_GT(keyWaits, 1);
  taken.push_back(whole);
  std::string last;
  for (const std::string& text : taken) {
    std::string said;
    EXPECT_EQ(CheckOnScripted(text, said), 0) << said << EndLine(text);
    EXPECT_EQ(said, "");
    // Each ends later than the one before, the whole game last.
    EXPECT_NE(EndLine(text), last);
    last = EndLine(text);
  }
}

}  // namespace
