// A replay in the window on the scripted platform, whose clock a delay
// advances at once: + steps its speed, so that its waits add up to a
// share of those at 1x, and p pauses it until p comes again. The
// picture's title says the speed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/replay/tape.h"
#include "scripted.h"
#include "shell/program.h"
#include "support/file_bytes.h"
#include "support/fresh_state.h"
#include "support/work_folder.h"

namespace {

struct Replayed {
  int64_t ms = 0;  // on the scripted clock, from start to end
  int exitCode = -1;
  std::vector<std::string> titles;
};

// The keys are pushed before the replay starts, each readable from its
// time on; the replay takes each at its next look at the keys.
Replayed Replay(const std::string& name, const std::vector<std::pair<int64_t, char>>& keys) {
  support::EnterEmptyWorkFolder();
  support::FreshGame();
  support::WriteBuiltDataFiles();
  support::WriteFile("replay.rec", support::ReadBytes(SOURCE_DIR "/tests/recordings/" + name + ".rec"));
  for (auto [atMs, key] : keys) scripted::PushKeyAt(atMs, static_cast<uint8_t>(key));
  Replayed replayed;
  try {
    ChooseReplay("replay.rec", false);
    StartTape();
    RunGame();
  } catch (const scripted::HaltCalled& halt) {
    replayed.exitCode = FinishTape(halt.exitCode);
  }
  replayed.ms = scripted::NowMs();
  replayed.titles = scripted::PictureTitles();
  return replayed;
}

TEST(ReplayPace, EachSpeedTakesItsShareOfTheTimeAt1x) {
  const Replayed once = Replay("solo_crashes", {});
  ASSERT_EQ(once.exitCode, 0);
  ASSERT_GT(once.ms, 10000);
  EXPECT_EQ(once.titles, std::vector<std::string>({"replay at 1\u00d7"}));
  struct Case {
    std::string keys;
    int times;
    const char* title;
  };
  const std::vector<Case> cases = {
      {"+", 2, "replay at 2\u00d7"}, {"++", 4, "replay at 4\u00d7"}, {"+++", 8, "replay at 8\u00d7"},
      {"+++-", 4, "replay at 4\u00d7"}, {"++++", 0, "replay, as fast as it goes"},
      {"+++++", 0, "replay, as fast as it goes"}, {"-", 1, "replay at 1\u00d7"},
  };
  // The keys are taken one at each of the game's looks at the keys, all
  // on the title: as fast as it goes, that start is all the time there is.
  const int64_t start = Replay("solo_crashes", {{0, '+'}, {0, '+'}, {0, '+'}, {0, '+'}}).ms;
  ASSERT_LT(start, once.ms / 20);
  for (const Case& c : cases) {
    std::vector<std::pair<int64_t, char>> keys;
    for (char key : c.keys) keys.push_back({0, key});
    const Replayed faster = Replay("solo_crashes", keys);
    EXPECT_EQ(faster.exitCode, 0) << c.keys;
    EXPECT_EQ(faster.titles.back(), c.title) << c.keys;
    // The rest, at the speed, takes its share of the time at 1x.
    const int64_t least = c.times == 0 ? 0 : (once.ms - start) / c.times;
    EXPECT_GE(faster.ms, least) << c.keys;
    EXPECT_LE(faster.ms, least + start) << c.keys;
  }
}

TEST(ReplayPace, PPausesUntilPComesAgain) {
  const Replayed once = Replay("solo_crashes", {});
  const int64_t resume = 10 * once.ms;
  const Replayed paused = Replay("solo_crashes", {{0, 'p'}, {resume, 'p'}});
  EXPECT_EQ(paused.exitCode, 0);
  // Nothing of the game went on while it stood: all of it came after.
  EXPECT_GE(paused.ms, resume + once.ms - 1000);
  EXPECT_LE(paused.ms, resume + once.ms);
  EXPECT_EQ(paused.titles,
            std::vector<std::string>({"replay at 1\u00d7", "replay paused at 1\u00d7", "replay at 1\u00d7"}));
}

}  // namespace
