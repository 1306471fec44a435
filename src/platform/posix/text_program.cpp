/*
 * Starts the signal watch, and at the end discards unfinished writes before restoring the
 * terminal.
 */
#include "platform/files.h"
#include "platform/halt.h"
#include "platform/posix/signals.h"
#include "platform/posix/terminal.h"

void StartTextProgram() { WatchSignals(); }

int EndTextProgram(int exitCode) {
  DiscardUnfinishedWrites();
  RestoreTerminal();
  return exitCode;
}
