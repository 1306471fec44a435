#pragma once
// The console's side of leaving the program: the terminal gets its own
// colours back. Nothing happens when nothing was changed or stdout is not
// a terminal.

// Resets the colours, stdout flushed first (console.cpp).
void RestoreTerminal();

// What the console last told the terminal, kept apart from it so that a
// signal handler can reset it too (terminal.cpp): true when that was
// anything but the terminal's own colours.
void NoteTerminalColours(bool changed);
// Gives the terminal its own colours back with write(2) alone, so it is
// safe in a signal handler; true when they had to be.
bool ResetTerminalColours();
