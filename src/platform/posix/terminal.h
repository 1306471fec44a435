#pragma once
// The console's side of leaving the program: the terminal gets its own
// colours back. Both are no-ops when nothing was changed or stdout is not
// a terminal.

// Resets the colours and flushes stdout.
void RestoreTerminal();
// The same with write(2) only, for a signal handler.
void RestoreTerminalFromHandler();
