#pragma once
// Ends the program with an exit code, leaving the terminal, the sound and
// the display as they were found.

[[noreturn]] void Halt(int exitCode);
