// The way out: its steps run in their order, each once, and a step that
// halts (an I/O error, a signal on the way) ends only itself: the list
// carries on, and a failure is not hidden behind a clean end.
#include <gtest/gtest.h>

#include <string>

#include "platform/speaker.h"
#include "platform/way_out.h"
#include "scripted.h"
#include "support/fresh_state.h"

namespace {

struct WayOutCase {
  const char* what;
  char haltingStep;  // 0 for none
  int asked;         // the exit code the way out is entered with
  int halted;        // the code the halting step ends with
  int expected;
};

TEST(WayOut, RunsEveryStepInOrderAndCarriesOnPastOneThatHalts) {
  const WayOutCase cases[] = {
      {"a clean end", 0, 0, 0, 0},
      {"a signal's end", 0, 143, 0, 143},
      {"the speaker's step halts", 's', 0, 101, 101},
      {"the picture's step halts", 'p', 0, 101, 101},
      {"the picture's step halts on a signal's end", 'p', 143, 101, 143},
      {"the console's step halts", 'c', 0, 101, 101},
  };
  for (const WayOutCase& c : cases) {
    SCOPED_TRACE(c.what);
    support::FreshGame();
    SpeakerTone(200);
    if (c.haltingStep != 0) scripted::HaltInWayOutStep(c.haltingStep, c.halted);
    EXPECT_EQ(EndProgram(c.asked), c.expected);
    EXPECT_EQ(scripted::WayOutSteps(), "spc");
    EXPECT_FALSE(scripted::SpeakerSounding());
    // Entered again once done: nothing runs twice.
    EXPECT_EQ(EndProgram(1), c.expected == 0 ? 1 : c.expected);
    EXPECT_EQ(scripted::WayOutSteps(), "spc");
  }
}

}  // namespace
