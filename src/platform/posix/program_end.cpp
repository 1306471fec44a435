/*
 * Holds one finish that FinishBeforeExit takes out before calling, so a nested halt skips it.
 */
#include "platform/posix/program_end.h"

namespace {
int (*finishing)(int) = nullptr;
}

void FinishOnHalt(int (*finish)(int exitCode)) { finishing = finish; }

int FinishBeforeExit(int exitCode) {
  int (*finish)(int) = finishing;
  finishing = nullptr;
  return finish != nullptr ? finish(exitCode) : exitCode;
}
