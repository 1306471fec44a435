#pragma once
// The folders the game's files live in. SPEED.DAT and TOP 10.DAT are in
// the current folder; the read-only SPRITES.DAT and LEVELS.DAT are looked
// for there first and then where they were installed (see files.h).

// Makes the player's own folder the current one: $XDG_DATA_HOME/glimbos,
// or ~/.local/share/glimbos when that is not set, created when missing.
// A folder that is another user's, or that others may write in, is
// refused. When it is impossible or refused: "program: " and the reason on
// stderr, and the program ends with exit code 1.
void EnterPlayerFolder(const char* program);
