/*
 * Keeps one flag for whether the terminal's colours were changed, and writes the reset sequence
 * only while it is set.
 */
#include "platform/posix/terminal.h"

#include <signal.h>
#include <unistd.h>

namespace {

volatile sig_atomic_t coloured = 0;

constexpr char Reset[] = "\033[0m";

}  // namespace

void NoteTerminalColours(bool changed) { coloured = changed ? 1 : 0; }

bool ResetTerminalColours() {
  if (coloured == 0) return false;
  ssize_t ignored = write(STDOUT_FILENO, Reset, sizeof Reset - 1);
  (void)ignored;
  coloured = 0;
  return true;
}
