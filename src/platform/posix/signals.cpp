#include "platform/posix/signals.h"

#include <signal.h>
#include <unistd.h>

#include <initializer_list>

#include "platform/files.h"
#include "platform/halt.h"
#include "platform/posix/terminal.h"

namespace {

volatile sig_atomic_t pendingSignal = 0;

void OnSignal(int signalNumber) {
  if (pendingSignal != 0) {
    // Asked twice: the program did not get round to it, so end it here
    // with what is safe inside a handler.
    DiscardUnfinishedWrites();
    ResetTerminalColours();
    _exit(128 + signalNumber);
  }
  pendingSignal = signalNumber;
}

}  // namespace

void WatchSignals() {
  struct sigaction action = {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a blocking call comes back to look
  for (int signalNumber : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction previous = {};
    sigaction(signalNumber, nullptr, &previous);
    // A signal the caller chose to ignore (nohup, a background job) stays ignored.
    if (previous.sa_handler != SIG_IGN) sigaction(signalNumber, &action, nullptr);
  }
}

int PendingSignal() { return pendingSignal; }

void PollSignals() {
  int signalNumber = PendingSignal();
  if (signalNumber != 0) Halt(128 + signalNumber);
}
