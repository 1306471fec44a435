#include "virtual_pads.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace pads {

Pads::Pads(const harness::Folder& dir) : path_(dir.Path() + "/pads") {
  // A game that ended early fails the test; it must not end the tests.
  signal(SIGPIPE, SIG_IGN);
  EXPECT_EQ(mkfifo(path_.c_str(), 0600), 0) << path_;
}

Pads::~Pads() {
  if (fifo_ >= 0) close(fifo_);
}

bool Pads::Send(harness::Process& game, const std::string& batch) {
  return Write(batch) && game.WaitForOutput("pads: done " + std::to_string(sent_) + "\n");
}

bool Pads::SendLast(harness::Process&, const std::string& batch) { return Write(batch); }

bool Pads::Write(const std::string& batch) {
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
  ++sent_;
  return true;
}

}  // namespace pads
