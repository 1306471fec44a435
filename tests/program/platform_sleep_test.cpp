// The imagined PC stands still while its window has lost the focus: the
// probe's steps stop, no time passes for it, its tone falls silent, and
// when the window has the focus again it goes on where it was. Another
// window (xclock) takes the focus, as Alt+Tab would.
#include <gtest/gtest.h>
#include <signal.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "harness.h"

namespace {

class SleepTest : public harness::XTest {};

struct Step {
  long number;
  long hundredths;  // the time of day the probe read
  double real;      // the monotonic clock, seconds
};

std::vector<Step> Steps(const std::string& output) {
  std::vector<Step> steps;
  std::stringstream lines(output);
  std::string word;
  Step step;
  while (lines >> word >> step.number >> step.hundredths >> step.real)
    if (word == "step") steps.push_back(step);
  return steps;
}

// Waits until the program has written nothing for the given stretch, the
// state of a program that stands still; false after the timeout.
bool WaitForQuiet(harness::Process& program, double quiet, double timeout) {
  const double end = harness::Now() + timeout;
  size_t seen = program.Output().size();
  double since = harness::Now();
  while (harness::Now() < end) {
    harness::Sleep(0.05);
    if (program.Output().size() != seen) {
      seen = program.Output().size();
      since = harness::Now();
    } else if (harness::Now() - since >= quiet) {
      return true;
    }
  }
  return false;
}

// The longest run of silent samples after the first sound.
size_t LongestSilence(const std::string& path) {
  std::vector<float> samples;
  if (FILE* in = std::fopen(path.c_str(), "rb")) {
    float buffer[1024];
    for (size_t got; (got = std::fread(buffer, sizeof(float), 1024, in)) > 0;)
      samples.insert(samples.end(), buffer, buffer + got);
    std::fclose(in);
  }
  size_t longest = 0, run = 0;
  bool sounded = false;
  for (float sample : samples) {
    if (sample != 0) {
      sounded = true;
      run = 0;
    } else if (sounded && ++run > longest) {
      longest = run;
    }
  }
  return longest;
}

TEST_F(SleepTest, AWindowThatLostTheFocusStandsStillAndGoesOnWhereItWas) {
  struct Case {
    const char* what;
    std::vector<std::string> arguments;
    bool sleeps;
  };
  const std::vector<Case> cases = {
      {"by default", {"steps"}, true},
      {"kept awake (--no-sleep)", {"steps", "awake"}, false},
  };
  constexpr double SamplesPerSecond = 48000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    harness::Folder dir;
    harness::Process probe;
    ASSERT_TRUE(probe.Start({PLATFORM_PROBE_BINARY, dir.Path(), Display(), false,
                             {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + dir.File("sound.raw")}, c.arguments}));
    ASSERT_TRUE(probe.WaitForOutput("step 5 "));
    std::string window = probe.FindWindow();
    ASSERT_FALSE(window.empty());

    harness::Process clock;
    ASSERT_TRUE(clock.Start({"/usr/bin/xclock", dir.Path(), Display(), false, {}, {}}));
    std::string clockWindow;
    probe.Xdotool({"search", "--sync", "--class", "XClock"}, &clockWindow);
    clockWindow = clockWindow.substr(0, clockWindow.find('\n'));
    ASSERT_FALSE(clockWindow.empty());
    ASSERT_TRUE(probe.Xdotool({"windowfocus", "--sync", clockWindow}));
    const double away = harness::Now();
    if (c.sleeps) {
      // No step for a whole second: it stands still.
      EXPECT_TRUE(WaitForQuiet(probe, 1.0, 10));
    } else {
      const long next = Steps(probe.Output()).back().number + 25;
      EXPECT_TRUE(probe.WaitForOutput("step " + std::to_string(next) + " ")) << "it stopped";
    }
    const double back = harness::Now();
    ASSERT_TRUE(probe.Xdotool({"windowfocus", "--sync", window}));
    const long resumed = Steps(probe.Output()).back().number + 5;
    ASSERT_TRUE(probe.WaitForOutput("step " + std::to_string(resumed) + " ")) << "it did not go on";
    probe.Signal(SIGTERM);
    EXPECT_EQ(probe.Wait(), 128 + SIGTERM);

    const std::vector<Step> steps = Steps(probe.Output());
    ASSERT_FALSE(steps.empty());
    int longGaps = 0;
    for (size_t i = 1; i < steps.size(); ++i) {
      ASSERT_EQ(steps[i].number, steps[i - 1].number + 1) << "no step lost";
      const double realGap = steps[i].real - steps[i - 1].real;
      if (realGap < 0.5) continue;
      ++longGaps;
      EXPECT_TRUE(c.sleeps) << "a step waited " << realGap << " s";
      EXPECT_GE(realGap, back - away - 0.2) << "the whole time away";
      // Not a second of it passed for the probe: its clock went on from
      // where it stood, a step and a PC clock tick later at most.
      EXPECT_LE(steps[i].hundredths - steps[i - 1].hundredths, 20) << "after " << realGap << " s away";
    }
    EXPECT_EQ(longGaps, c.sleeps ? 1 : 0);
    const double silence = static_cast<double>(LongestSilence(dir.File("sound.raw"))) / SamplesPerSecond;
    // The disk driver writes its samples late on a busy machine, so a second
    // away may come out short of a second: half of one is the sleep's.
    if (c.sleeps) {
      EXPECT_GE(silence, 0.5) << "the tone sounded on while it stood still";
    } else {
      EXPECT_LT(silence, 0.2) << "the tone fell silent";
    }
  }
}

}  // namespace
