#pragma once
// What a program finishes on its way out through Halt, before unfinished
// writes are discarded and the devices given back: the game's recorder
// writes its recording, a replay checks the end. It is handed to Halt from
// above, so Halt, which the files call too, names nothing above posix.

// The finish gets the exit code asked for and gives the one to end with.
// Set once, before the program can halt with work to finish.
void FinishOnHalt(int (*finish)(int exitCode));

// Runs the finish, once; the exit code itself when there is none.
int FinishBeforeExit(int exitCode);
