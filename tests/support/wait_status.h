#pragma once
// How a real program that was waited for ended.
#include <sys/wait.h>

namespace support {

// The exit code in a status from waitpid, or 128 + the signal that ended
// the program; -1 for anything else.
inline int ExitCodeOfStatus(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

}  // namespace support
