#pragma once
// Driving the game's test build with virtual pads (tests/program/pads):
// the FIFO it reads its commands from, a line at a time.
#include <string>

#include "harness.h"

namespace pads {

class Pads {
 public:
  // Makes the FIFO in the folder; Launch() gives the environment entry
  // that names it to the game.
  explicit Pads(const harness::Folder& dir);
  ~Pads();
  Pads(const Pads&) = delete;
  Pads& operator=(const Pads&) = delete;

  std::string Environment() const { return "GLIMBOS_VIRTUAL_PADS=" + path_; }
  // Sends one batch ("press 1 a", "press 2 back; press 1 down", ...) and
  // waits until the game has let go of what it pressed. False (and a test
  // failure) when the game does not take it.
  bool Send(harness::Process& game, const std::string& batch);
  // Sends the batch that ends the game: nothing waits for the game to
  // let go of it.
  bool SendLast(harness::Process& game, const std::string& batch);

 private:
  bool Write(const std::string& batch);

  std::string path_;
  int fifo_ = -1;
  int sent_ = 0;
};

}  // namespace pads
