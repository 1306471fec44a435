#pragma once
// Runs a piece of the game to its end. Halt (any exit code) and a key
// script that runs out are the normal ends of an input; every other
// exception goes on up and libFuzzer reports it.
#include "scripted.h"

namespace support {

struct Outcome {
  bool halted = false;
  int exitCode = 0;       // when halted
  bool outOfKeys = false;
};

template <typename Body>
Outcome RunToEnd(Body&& body) {
  Outcome outcome;
  try {
    body();
  } catch (const scripted::HaltCalled& halt) {
    outcome.halted = true;
    outcome.exitCode = halt.exitCode;
  } catch (const scripted::OutOfKeys&) {
    outcome.outOfKeys = true;
  }
  return outcome;
}

}  // namespace support
