// The four beep sequences as the real speaker renders them. A child plays
// them through SDL's disk audio driver (SDL_AUDIODRIVER=disk), 400 ms
// apart, after a first click of its own; the parent reads the raw samples
// back and measures each step: its length, its frequency, and any gap
// inside a sequence. With a display the child sets the graphics mode
// first, as the game does, which opens the audio device; without one the
// first click opens it.
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/halt.h"
#include "platform/timer.h"
#include "sound/effects.h"
#include "support/real_program.h"

namespace {

constexpr double SampleRate = 48000;
constexpr int RampSamples = 48;
constexpr int TimerClock = 1193182;

struct Step {
  int frequency;
  double milliseconds;
};
struct Sequence {
  const char* name;
  void (*play)();
  std::vector<Step> steps;
};
const std::vector<Sequence> Sequences = {
    {"first click", PlayClick, {{200, 10}}},
    {"PlayClick", PlayClick, {{200, 10}}},
    {"PlayCrash", PlayCrash, {{50, 300}}},
    {"PlayEat", PlayEat, {{100, 50}, {200, 50}, {350, 100}}},
    {"PlayFanfare", PlayFanfare, {{100, 100}, {200, 100}, {300, 100}, {450, 200}}},
};

double TimerFrequency(int frequency) { return static_cast<double>(TimerClock) / (TimerClock / frequency); }

[[noreturn]] void Play(const std::string& file) {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  if (getenv("DISPLAY") != nullptr) SetVideoMode(GraphicsMode);
  for (const Sequence& sequence : Sequences) {
    Delay(400);
    sequence.play();
  }
  Delay(400);
  Halt(0);
}

std::vector<float> Load(const std::string& file) {
  std::vector<float> samples;
  FILE* in = std::fopen(file.c_str(), "rb");
  if (!in) return samples;
  float buffer[4096];
  size_t got;
  while ((got = std::fread(buffer, sizeof(float), 4096, in)) > 0) samples.insert(samples.end(), buffer, buffer + got);
  std::fclose(in);
  return samples;
}

struct Sound {
  size_t first, last;  // first and last sample that is not silent
};

// Stretches of sound, apart by more than 50 ms of silence.
std::vector<Sound> Sounds(const std::vector<float>& samples) {
  std::vector<Sound> sounds;
  const size_t apart = static_cast<size_t>(SampleRate * 0.05);
  for (size_t i = 0; i < samples.size(); ++i) {
    if (samples[i] == 0) continue;
    if (sounds.empty() || i - sounds.back().last > apart) {
      sounds.push_back({i, i});
    } else {
      sounds.back().last = i;
    }
  }
  return sounds;
}

// The times (in samples, between samples) where the wave crosses zero.
std::vector<double> Crossings(const std::vector<float>& samples, const Sound& sound) {
  std::vector<double> at;
  for (size_t i = sound.first + RampSamples; i + 1 < sound.last - RampSamples; ++i) {
    float a = samples[i], b = samples[i + 1];
    if ((a < 0) != (b < 0) && a != b) at.push_back(static_cast<double>(i) + a / (a - b));
  }
  return at;
}

// The longest run of near-silent samples well inside a sound.
size_t LongestGap(const std::vector<float>& samples, const Sound& sound, float level) {
  size_t longest = 0, run = 0;
  for (size_t i = sound.first + RampSamples; i < sound.last - RampSamples; ++i) {
    run = std::fabs(samples[i]) < level * 0.05f ? run + 1 : 0;
    if (run > longest) longest = run;
  }
  return longest;
}

void Analyse(const std::vector<float>& samples) {
  std::vector<Sound> sounds = Sounds(samples);
  if (sounds.size() != Sequences.size()) {
    std::printf("found %zu sounds, not %zu\n", sounds.size(), Sequences.size());
    return;
  }
  std::printf("%-12s %4s %9s %12s %12s %10s %10s %9s\n", "sequence", "step", "nominal", "timer Hz", "measured Hz",
              "nominal ms", "length ms", "error ms");
  for (size_t s = 0; s < sounds.size(); ++s) {
    const Sequence& sequence = Sequences[s];
    const Sound& sound = sounds[s];
    float level = 0;
    for (size_t i = sound.first; i <= sound.last; ++i) level = std::max(level, std::fabs(samples[i]));
    // The tone starts where the fade-in starts and stops where the
    // fade-out starts.
    double start = static_cast<double>(sound.first);
    double stop = static_cast<double>(sound.last + 1 - RampSamples);
    std::vector<double> crossings = Crossings(samples, sound);

    // Each half period goes to the step whose frequency it is closest to,
    // in order; the switch between two steps lies inside the one half
    // period that mixes both.
    std::vector<double> bounds{start};
    std::vector<double> measured;
    size_t c = 0;
    for (size_t k = 0; k < sequence.steps.size(); ++k) {
      double half = SampleRate / (2 * TimerFrequency(sequence.steps[k].frequency));
      size_t runFirst = c;
      while (c + 1 < crossings.size() && std::fabs(crossings[c + 1] - crossings[c] - half) < 0.02 * half) ++c;
      measured.push_back(c > runFirst ? SampleRate * static_cast<double>(c - runFirst) / (2 * (crossings[c] - crossings[runFirst])) : 0);
      if (k + 1 < sequence.steps.size()) {
        double f1 = TimerFrequency(sequence.steps[k].frequency), f2 = TimerFrequency(sequence.steps[k + 1].frequency);
        double mixed = crossings[c + 1] - crossings[c];
        double before = (1 - mixed * 2 * f2 / SampleRate) / (2 * (f1 - f2) / SampleRate);
        bounds.push_back(crossings[c] + before);
        ++c;
      }
    }
    bounds.push_back(stop);
    for (size_t k = 0; k < sequence.steps.size(); ++k) {
      const Step& step = sequence.steps[k];
      double length = (bounds[k + 1] - bounds[k]) * 1000 / SampleRate;
      std::printf("%-12s %4zu %9d %12.4f %12.4f %10.1f %10.3f %+9.3f\n", sequence.name, k + 1, step.frequency,
                  TimerFrequency(step.frequency), measured[k], step.milliseconds, length, length - step.milliseconds);
    }
    std::printf("%-12s total %.3f ms, longest near-silent run inside: %zu samples\n", sequence.name,
                (stop - start) * 1000 / SampleRate, LongestGap(samples, sound, level));
  }
}

}  // namespace

int Main(int argc, char** argv) {
  std::string file = argc > 1 ? argv[1] : "/tmp/glimbos-beeps-" + std::to_string(getpid()) + ".raw";
  pid_t pid = fork();
  if (pid == 0) Play(file);
  int status = 0;
  waitpid(pid, &status, 0);
  std::vector<float> samples = Load(file);
  std::printf("%zu samples (%.3f s at 48 kHz, float mono) from %s\n", samples.size(), samples.size() / SampleRate,
              file.c_str());
  Analyse(samples);
  if (argc <= 1) unlink(file.c_str());
  return 0;
}

int main(int argc, char** argv) {
  return support::RunRealProgram([&] { return Main(argc, argv); });
}
