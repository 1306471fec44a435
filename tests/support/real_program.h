#pragma once
// The main of a program on the real platform that is not the game (a
// benchmark, the platform tests' probe): the devices watched from the
// start, and Halt unwinding to here, where the way out gives back what the
// run opened, as the game's own main does.
#include "platform/halt.h"
#include "platform/way_out.h"

namespace support {

// Runs body, which gives the exit code, and ends as the game ends.
template <typename Body>
int RunRealProgram(Body body) {
  int exitCode = 0;
  try {
    StartProgram();
    exitCode = body();
  } catch (const ProgramEnd& end) {
    exitCode = end.exitCode;
  }
  return EndProgram(exitCode);
}

}  // namespace support
