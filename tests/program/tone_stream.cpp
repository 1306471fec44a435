/*
 * Finds tones in a growing file of raw floats by timing zero crossings. Each Heard call resumes at
 * the byte where the last one stopped and carries the last sample, crossing and run over in
 * members, so a tone may span calls. Three matching half periods put a tone on a list, which Heard
 * searches and HeardSoFar prints.
 */
#include "tone_stream.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

namespace tones {

namespace {

constexpr double SampleRate = 48000;
constexpr double Tolerance = 0.02;

bool Near(double value, double target) { return std::fabs(value - target) <= target * Tolerance; }

}  // namespace

std::vector<std::string> ToneStream::Environment() const {
  return {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + path_};
}

bool ToneStream::Heard(double frequency) {
  std::ifstream file(path_, std::ios::binary);
  file.seekg(static_cast<std::streamoff>(read_));
  char bytes[4096];
  // Whole samples only: the rest is read with the next call.
  while (file.read(bytes, sizeof bytes) || file.gcount() >= static_cast<std::streamsize>(sizeof(float))) {
    const size_t count = static_cast<size_t>(file.gcount()) / sizeof(float);
    for (size_t i = 0; i < count; ++i, ++sample_) {
      float value;
      std::memcpy(&value, bytes + i * sizeof(float), sizeof value);
      if ((last_ < 0) != (value < 0) && last_ != value) {
        // The crossing lies on a straight line between the two samples: 0.5 at sample 9 and -0.5
        // at sample 10 give 10 - 1 + 0.5 = 9.5.
        const double at = static_cast<double>(sample_) - 1 + last_ / (last_ - value);
        const double half = crossing_ < 0 ? 0 : at - crossing_;
        crossing_ = at;
        if (halves_ > 0 && Near(half, run_)) {
          // Testing for exactly 3 lists a run once, however long it lasts. A half period of 24
          // samples gives 48000 / 48 = 1000 Hz.
          if (++halves_ == 3) heard_.push_back(SampleRate / (2 * run_));
        } else {
          run_ = half;
          halves_ = half > 0 ? 1 : 0;
        }
      }
      last_ = value;
    }
    read_ += count * sizeof(float);
    if (count * sizeof(float) < sizeof bytes) break;
    file.clear();
  }
  for (double tone : heard_)
    if (Near(tone, frequency)) return true;
  return false;
}

std::string ToneStream::HeardSoFar() const {
  std::ostringstream text;
  for (double tone : heard_) text << (text.tellp() > 0 ? ", " : "") << std::lround(tone) << " Hz";
  return text.str();
}

}  // namespace tones
