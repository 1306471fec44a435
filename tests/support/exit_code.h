#pragma once
// How a piece of the game ended on the scripted platform.
#include <functional>

#include "scripted.h"

namespace support {

// Runs code that may end the program; gives the exit code it ended with,
// or -1 when it returned.
inline int ExitCodeOf(const std::function<void()>& work) {
  try {
    work();
  } catch (const scripted::HaltCalled& halt) {
    return halt.exitCode;
  }
  return -1;
}

}  // namespace support
