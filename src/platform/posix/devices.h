#pragma once
// What Halt gives back besides the terminal and the files: the sound and
// the picture. The game links the SDL platform's ReleaseDevices; a text
// tool links the one in no_devices.cpp, so it needs no SDL to start.

// Tone off, audio device closed, window closed. Safe at any time.
void ReleaseDevices();
// What the program finishes before anything is released (the game: a
// recording written, a replay checked); gives the exit code to end with.
int FinishProgram(int exitCode);
