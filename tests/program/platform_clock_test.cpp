// The real time of day and the real speaker, seen from outside.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "harness.h"
#include "platform_probe.h"
#include "support/file_bytes.h"

namespace {

// The time of day shown for each tick of the PC clock (1193182 / 65536 a
// second since midnight), as h m s hundredths in one number.
long ShownForTick(long long tick) {
  long long ms = tick * 65536LL * 1000 / 1193182;
  return static_cast<long>(ms / 3600000 % 24 * 1000000 + ms / 60000 % 60 * 10000 + ms / 1000 % 60 * 100 + ms / 10 % 100);
}

TEST(ClockTest, TheTimeOfDayMovesInWholeTicks) {
  std::set<long> onGrid;
  for (long long tick = 0; tick < 1573040; ++tick) onGrid.insert(ShownForTick(tick));  // a day and a bit
  harness::Folder dir;
  harness::Process probe;
  ASSERT_TRUE(probe::Start(probe, dir, "", "time"));
  ASSERT_EQ(probe.Wait(), 0);
  std::stringstream lines(probe.Output());
  int hours, minutes, seconds, hundredths;
  std::set<long> distinct;
  while (lines >> hours >> minutes >> seconds >> hundredths) {
    long shown = hours * 1000000L + minutes * 10000L + seconds * 100L + hundredths;
    EXPECT_TRUE(onGrid.count(shown)) << hours << ":" << minutes << ":" << seconds << "." << hundredths
                                     << " is not a tick of the PC clock";
    distinct.insert(shown);
  }
  // Read over about a second: it moved.
  EXPECT_GT(distinct.size(), 1u);
}

// Milliseconds since midnight UTC, on the test's own clock.
long long UtcMsOfDay() {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count() % (24LL * 3600 * 1000);
}

TEST(ClockTest, TheTimeOfDayIsTheLocalTime) {
  struct Case {
    const char* zone;  // TZ, POSIX form: the offset is west of Greenwich
    long long aheadOfUtcMs;
  };
  const Case cases[] = {{"UTC0", 0}, {"GLB-05:30", 19800000}, {"GLB+03:45", -13500000}};
  constexpr long long Day = 24LL * 3600 * 1000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zone);
    harness::Folder dir;
    harness::Process probe;
    const long long before = (UtcMsOfDay() + c.aheadOfUtcMs + Day) % Day;
    ASSERT_TRUE(probe.Start({PLATFORM_PROBE_BINARY, dir.Path(), "", false, {std::string("TZ=") + c.zone}, {"time"}}));
    ASSERT_EQ(probe.Wait(), 0);
    const long long after = (UtcMsOfDay() + c.aheadOfUtcMs + Day) % Day;
    if (after < before) continue;  // midnight came in between
    std::stringstream lines(probe.Output());
    int hours, minutes, seconds, hundredths, count = 0;
    while (lines >> hours >> minutes >> seconds >> hundredths) {
      const long long shown = ((hours * 60LL + minutes) * 60 + seconds) * 1000 + hundredths * 10;
      // A reading shows its tick's start, up to a tick (55 ms) and its
      // hundredths' 10 ms behind the time read.
      EXPECT_TRUE(shown >= before - 65 && shown <= after)
          << hours << ":" << minutes << ":" << seconds << "." << hundredths << " is not between " << before << " and "
          << after << " ms";
      ++count;
    }
    EXPECT_GT(count, 0);
  }
}

// The file's whole floats; none when it is missing.
std::vector<float> Samples(const std::string& path) {
  const std::string bytes = support::ReadBytes(path);
  std::vector<float> samples(bytes.size() / sizeof(float));
  std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
  return samples;
}

// Runs the probe without a window, its sound going to a file, and gives
// the samples it played.
void RecordBeep(const std::vector<std::string>& arguments, std::vector<float>& samples) {
  harness::Folder dir;
  harness::Process probe;
  ASSERT_TRUE(probe.Start({PLATFORM_PROBE_BINARY, dir.Path(), "", false,
                           {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + dir.File("sound.raw")}, arguments}));
  ASSERT_EQ(probe.Wait(), 0);
  samples = Samples(dir.File("sound.raw"));
}

TEST(SpeakerTest, ATonePlaysThePcTimersFrequencyAtAModerateVolume) {
  struct Case {
    int asked;
    double sounding;  // 1193182 / (1193182 div asked)
  };
  const Case cases[] = {{3000, 1193182.0 / 397}, {200, 1193182.0 / 5965}, {7000, 1193182.0 / 170}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked);
    std::vector<float> samples;
    ASSERT_NO_FATAL_FAILURE(RecordBeep({"beep", std::to_string(c.asked)}, samples));
    ASSERT_FALSE(samples.empty());

    size_t first = samples.size(), last = 0;
    float peak = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
      ASSERT_TRUE(std::isfinite(samples[i]));
      if (samples[i] != 0) {
        first = std::min(first, i);
        last = i;
      }
      peak = std::max(peak, std::fabs(samples[i]));
    }
    ASSERT_LT(first, last) << "no sound";
    EXPECT_GT(peak, 0.05f);
    EXPECT_LT(peak, 0.3f);
    EXPECT_LT(last + 1, samples.size()) << "still sounding at the end";
    // The frequency from the zero crossings well inside the tone.
    std::vector<double> crossings;
    for (size_t i = first + 100; i + 1 < last - 100; ++i) {
      float a = samples[i], b = samples[i + 1];
      if ((a < 0) != (b < 0) && a != b) crossings.push_back(static_cast<double>(i) + a / (a - b));
    }
    ASSERT_GT(crossings.size(), 10u);
    double measured = 48000.0 * static_cast<double>(crossings.size() - 1) / (2 * (crossings.back() - crossings.front()));
    EXPECT_NEAR(measured, c.sounding, c.sounding * 0.0003) << "asked " << c.asked << " Hz";
  }
}

// --volume scales the tone's amplitude by its percentage; 0 is silence.
TEST(SpeakerTest, TheVolumeScalesTheTone) {
  struct Case {
    const char* volume;
    double share;  // of the peak at 100
  };
  const Case cases[] = {{"100", 1}, {"50", 0.5}, {"10", 0.1}, {"0", 0}};
  float fullPeak = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.volume);
    std::vector<float> samples;
    ASSERT_NO_FATAL_FAILURE(RecordBeep({"beep", "200", c.volume}, samples));
    ASSERT_FALSE(samples.empty());
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::fabs(sample));
    if (c.share == 1) fullPeak = peak;
    ASSERT_GT(fullPeak, 0.05f);
    EXPECT_NEAR(peak, fullPeak * c.share, fullPeak * 0.01);
  }
}

class SpeakerWindowTest : public harness::XTest {};

// The audio device opens silent with the picture, so the first tone of a
// run starts on a running stream and is as long and as high as the later
// ones, and the opening itself makes no sound. Each click in the recorded
// stream is held against how long the program held it, read on the clock
// the speaker stamps its changes with: a busy machine may wake the program
// late to stop a tone, and then the tone it asked for is longer too.
TEST_F(SpeakerWindowTest, TheFirstToneIsLikeTheLaterOnes) {
  harness::Folder dir;
  harness::Process probe;
  ASSERT_TRUE(probe.Start({PLATFORM_PROBE_BINARY,
                           dir.Path(),
                           Display(),
                           false,
                           {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + dir.File("sound.raw")},
                           {"clicks"}}));
  ASSERT_EQ(probe.Wait(), 0);
  const std::vector<float> samples = Samples(dir.File("sound.raw"));
  constexpr double PerMs = 48;                // samples
  constexpr size_t FadeOut = 48;              // the 1 ms after a tone stops
  constexpr double Click = 1193182.0 / 5965;  // 200 Hz through the timer's divisor
  // A change sounds at the sample its stamp maps to; the wave starts at a
  // zero and fades out over a millisecond, so a sound's ends lie a few
  // samples either way of that.
  constexpr double Edges = 4;  // samples

  // When each click was asked for and stopped: between two readings each.
  struct Held {
    long long beforeOn, afterOn, beforeOff, afterOff;  // ns
  };
  std::vector<Held> held;
  {
    std::stringstream lines(probe.Output());
    std::string word;
    Held h;
    while (lines >> word >> h.beforeOn >> h.afterOn >> h.beforeOff >> h.afterOff)
      if (word == "click") held.push_back(h);
  }
  ASSERT_EQ(held.size(), 3u) << probe.Output();

  // Stretches of sound, apart by more than 50 ms of silence.
  struct Sound {
    size_t first, last;  // samples that are not silent
  };
  std::vector<Sound> sounds;
  for (size_t i = 0; i < samples.size(); ++i) {
    if (samples[i] == 0) continue;
    if (sounds.empty() || i - sounds.back().last > 50 * PerMs) {
      sounds.push_back({i, i});
    } else {
      sounds.back().last = i;
    }
  }
  ASSERT_EQ(sounds.size(), 3u);
  // The stream ran, silent, from the opening of the picture 300 ms before
  // the first click, as it ran through the 300 ms before each later one (a
  // device opened by the tone starts its stream some 12 ms before it). A
  // busy machine renders less than 300 ms in each, but alike.
  const size_t shortestGap = std::min(sounds[1].first - sounds[0].last, sounds[2].first - sounds[1].last);
  EXPECT_GT(sounds[0].first, shortestGap / 3) << "the device opened with the first tone";
  for (size_t s = 0; s < sounds.size(); ++s) {
    SCOPED_TRACE("click " + std::to_string(s + 1));
    const Sound& sound = sounds[s];
    const double length = static_cast<double>(sound.last + 1 - FadeOut - sound.first);  // samples
    const double atLeast = (held[s].beforeOff - held[s].afterOn) * PerMs / 1e6;
    const double atMost = (held[s].afterOff - held[s].beforeOn) * PerMs / 1e6;
    EXPECT_GE(length, atLeast - Edges) << "samples; the program held it for " << atLeast << " to " << atMost;
    EXPECT_LE(length, atMost + Edges) << "samples; the program held it for " << atLeast << " to " << atMost;
    std::vector<double> crossings;
    for (size_t i = sound.first + FadeOut; i + 1 < sound.last - FadeOut; ++i) {
      float a = samples[i], b = samples[i + 1];
      if ((a < 0) != (b < 0) && a != b) crossings.push_back(static_cast<double>(i) + a / (a - b));
    }
    ASSERT_GE(crossings.size(), 3u);
    double measured =
        48000.0 * static_cast<double>(crossings.size() - 1) / (2 * (crossings.back() - crossings.front()));
    EXPECT_NEAR(measured, Click, Click * 0.01) << "Hz";
  }
}

TEST(SpeakerTest, WithoutAnAudioDeviceTheProgramRunsSilent) {
  harness::Folder dir;
  harness::Process probe;
  ASSERT_TRUE(probe.Start({PLATFORM_PROBE_BINARY, dir.Path(), "", false, {"SDL_AUDIODRIVER=no-such-driver"}, {"beep", "440"}}));
  EXPECT_EQ(probe.Wait(), 0);
  EXPECT_EQ(probe.Errors(), "");
}

}  // namespace
