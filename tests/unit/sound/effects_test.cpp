#include "sound/effects.h"

#include <gtest/gtest.h>

#include <vector>

#include "scripted.h"

namespace {

struct Step {
  uint16_t frequency;
  int32_t milliseconds;
};

struct Sequence {
  const char* name;
  void (*play)();
  std::vector<Step> steps;
};

const Sequence Sequences[] = {
    {"PlayClick", PlayClick, {{200, 10}}},
    {"PlayCrash", PlayCrash, {{50, 300}}},
    {"PlayEat", PlayEat, {{100, 50}, {200, 50}, {350, 100}}},
    {"PlayFanfare", PlayFanfare, {{100, 100}, {200, 100}, {300, 100}, {450, 200}}},
};

// The tones and waits a sequence should give when it starts at startMs:
// each pitch straight after the last, without an off between, and the
// speaker off at the end.
void Expect(const Sequence& sequence, int64_t startMs, std::vector<scripted::ToneEvent>& tones,
            std::vector<int32_t>& delays) {
  int64_t at = startMs;
  for (const Step& step : sequence.steps) {
    tones.push_back({at, step.frequency});
    delays.push_back(step.milliseconds);
    at += step.milliseconds;
  }
  tones.push_back({at, 0});
}

void ExpectLogs(const std::vector<scripted::ToneEvent>& tones, const std::vector<int32_t>& delays) {
  const auto& log = scripted::ToneLog();
  ASSERT_EQ(log.size(), tones.size());
  for (size_t i = 0; i < tones.size(); ++i) {
    EXPECT_EQ(log[i].atMs, tones[i].atMs) << "tone " << i;
    EXPECT_EQ(log[i].frequency, tones[i].frequency) << "tone " << i;
  }
  EXPECT_EQ(scripted::DelayLog(), delays);
  EXPECT_FALSE(scripted::SpeakerSounding());
}

TEST(EffectsTest, EachSequencePlaysItsStepsAndEndsSilent) {
  for (const Sequence& sequence : Sequences) {
    SCOPED_TRACE(sequence.name);
    scripted::Reset();
    std::vector<scripted::ToneEvent> tones;
    std::vector<int32_t> delays;
    Expect(sequence, 0, tones, delays);
    sequence.play();
    ExpectLogs(tones, delays);
    EXPECT_EQ(scripted::NowMs(), tones.back().atMs);  // the caller goes on only when it has ended
  }
}

TEST(EffectsTest, EffectsInARowSoundOneAfterTheOther) {
  // An item that also brings an extra life: 200 ms and 500 ms.
  scripted::Reset();
  std::vector<scripted::ToneEvent> tones;
  std::vector<int32_t> delays;
  Expect(Sequences[2], 0, tones, delays);
  Expect(Sequences[3], 200, tones, delays);
  PlayEat();
  PlayFanfare();
  ExpectLogs(tones, delays);
  EXPECT_EQ(scripted::NowMs(), 700);
}

}  // namespace
