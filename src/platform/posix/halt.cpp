/*
 * Ends the program by throwing ProgramEnd with the exit code.
 */
#include "platform/halt.h"

void Halt(int exitCode) { throw ProgramEnd{exitCode}; }
