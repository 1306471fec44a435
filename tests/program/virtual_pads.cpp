#include "virtual_pads.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace pads {

Pads::Pads(const harness::Folder& dir) : path_(dir.Path() + "/pads") {
  EXPECT_EQ(mkfifo(path_.c_str(), 0600), 0) << path_;
}

Pads::~Pads() {
  if (fifo_ >= 0) close(fifo_);
}

bool Pads::Send(harness::Process& game, const std::string& batch) {
  // The game opens its end as it starts; never wait for it for ever.
  for (double until = harness::Now() + 10; fifo_ < 0; harness::Sleep(0.02)) {
    fifo_ = open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fifo_ >= 0 || errno != ENXIO || harness::Now() > until) break;
  }
  if (fifo_ < 0) {
    ADD_FAILURE() << "the game never opened " << path_;
    return false;
  }
  const std::string line = batch + "\n";
  if (write(fifo_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
    ADD_FAILURE() << "could not send " << batch;
    return false;
  }
  return game.WaitForOutput("pads: done " + std::to_string(++sent_) + "\n");
}

}  // namespace pads
