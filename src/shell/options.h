#pragma once
// The game's command line, read before anything else happens.

// Applies the options: the picture's first shape (StartFullScreen), the
// player's settings (platform/player_settings.h), the player's own folder
// as the current one (EnterPlayerFolder), a game recorded or played back
// (platform/replay/tape.h; a recording that cannot be played ends the
// program with 2).
// --help and --version print on stdout and end the program with 0; a
// mistake prints one line and a hint on stderr and ends it with 2; the
// player's folder that cannot be made ends it with 1. On those ways out no
// file is touched. No arguments: nothing changes.
void ReadGameOptions(int argc, char** argv);
