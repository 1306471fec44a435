#include "platform/posix/signals.h"

#include <signal.h>
#include <unistd.h>

#include <initializer_list>

#include "platform/files.h"
#include "platform/halt.h"
#include "platform/posix/terminal.h"

namespace {

volatile sig_atomic_t pendingSignal = 0;
volatile sig_atomic_t signalsAfter = 0;  // signals since the one pending

// Signals beyond the first that the program may take while it acts on
// it: it looks at every wait and every call of a check, so a second one
// (a player's second Ctrl+C) finds it on its way out already.
constexpr int PatientSignals = 1;

void OnSignal(int signalNumber) {
  if (pendingSignal == 0) {
    pendingSignal = signalNumber;
    return;
  }
  if (++signalsAfter <= PatientSignals) return;
  // Asked again and again: the program does not get round to it, so it
  // ends here with what is safe inside a handler.
  DiscardUnfinishedWrites();
  ResetTerminalColours();
  _exit(128 + pendingSignal);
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
