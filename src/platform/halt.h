#pragma once
// Ends the program with an exit code, leaving the terminal, the sound and
// the display as they were found. Any layer may call it.
//
// On the desktop it unwinds the program to its main, which runs the way
// out (platform/way_out.h); so Halt calls nothing above itself, and the
// files service, which halts on an I/O error, is called by the way out's
// steps without a circle. In the page, where nothing unwinds, Halt runs
// the way out itself.

[[noreturn]] void Halt(int exitCode);

// What Halt throws on the desktop, for main alone to catch.
struct ProgramEnd {
  int exitCode;
};

// A text tool has no front: its main starts with StartTextProgram (the
// signals watched) and ends with EndTextProgram (unfinished writes
// discarded, the terminal's colours back), which gives the exit code.
void StartTextProgram();
int EndTextProgram(int exitCode);
