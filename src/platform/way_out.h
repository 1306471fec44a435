#pragma once
// A program's start and its end, for its main (platform/halt.h):
//
//   int main(int argc, char** argv) {
//     int exitCode = 0;
//     try {
//       StartProgram();
//       ... the program ...
//     } catch (const ProgramEnd& end) {
//       exitCode = end.exitCode;
//     }
//     return EndProgram(exitCode);
//   }

// Before anything else: the devices start to watch for a request to end
// (a signal), so none is lost.
void StartProgram();

// The way out, one ordered list of steps, each run once: the tone off
// once what was asked of it has sounded; the picture closed, its place
// kept; the recording written or the replay checked; unfinished writes
// discarded; the console's colours back. A Halt during a step (an I/O
// error, a signal) ends that step and the list carries on with the next,
// however often it is entered. Gives the exit code to end with: the one
// asked for, or one that says what failed on the way out when that was 0.
int EndProgram(int exitCode);
