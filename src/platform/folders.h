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

// Takes the player's settings file, $XDG_CONFIG_HOME/glimbos/glimbos.conf
// (~/.config/glimbos/glimbos.conf), into the player's settings
// (player_settings.h): one line on stderr for each line it cannot use, the
// rest taken; a file that is too large, not a regular file, or a link
// another user may have put there is not read, with one line saying so.
// With writeDefault, a missing file is written as the commented default.
// The page keeps none.
void ReadSettingsFile(bool writeDefault);
