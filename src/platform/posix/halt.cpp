#include "platform/halt.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/files.h"
#include "platform/posix/program_end.h"
#include "platform/posix/terminal.h"

void Halt(int exitCode) {
  static bool halting = false;
  if (halting) {
    // Something on the way out asked to halt again: just go.
    _exit(exitCode);
  }
  halting = true;
  exitCode = FinishBeforeExit(exitCode);
  // The devices a back-end opened are given back at exit.
  DiscardUnfinishedWrites();
  RestoreTerminal();
  std::fflush(stderr);
  std::exit(exitCode);
}
