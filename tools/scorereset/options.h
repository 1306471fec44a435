#pragma once
// The reset tool's command line, read before the table is touched.

// --user-folder makes the player's own folder the current one. --help and
// --version print on stdout and end the program with 0; a mistake prints
// one line and a hint on stderr and ends it with 2; the player's folder
// that cannot be made ends it with 1. On those ways out no file is
// touched. No arguments: nothing changes.
void ReadResetOptions(int argc, char** argv);
