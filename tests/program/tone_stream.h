#pragma once
// The tones a program sounds, read from the stream SDL's disk audio
// driver writes (48 kHz mono floats) while the program runs, for tests
// that wait until a tone is heard.
#include <cstddef>
#include <string>
#include <vector>

namespace tones {

class ToneStream {
 public:
  // The stream is written to the path.
  explicit ToneStream(std::string path) : path_(std::move(path)) {}
  // What the program needs in its environment to write the stream.
  std::vector<std::string> Environment() const;
  // Reads what has been written since; true once a tone within 2 % of the
  // frequency has sounded for three half periods in a row.
  bool Heard(double frequency);
  // The tones heard so far, in Hz, in the order they began ("" for none).
  std::string HeardSoFar() const;

 private:
  std::string path_;
  size_t read_ = 0;       // bytes taken from the file
  size_t sample_ = 0;     // samples taken
  float last_ = 0;        // the last sample taken
  double crossing_ = -1;  // where the last zero crossing lay, in samples
  double run_ = 0;        // the half period the run of crossings keeps
  int halves_ = 0;        // how many half periods the run has had
  std::vector<double> heard_;
};

}  // namespace tones
