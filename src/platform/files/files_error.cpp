// The end of the program on an I/O error, a file of its own: the reader
// and both ways of writing end there, and it calls none of them.
#include <cstdio>

#include "platform/files.h"
#include "platform/halt.h"

void RuntimeError(int errorNumber) {
  UnlockTextFile();
  std::fflush(stdout);
  std::fprintf(stderr, "Runtime error %d\n", errorNumber);
  Halt(errorNumber);
}
