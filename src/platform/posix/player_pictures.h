#pragma once
// The player's pictures folder, for what the game shows them.
#include <limits.h>

// True once the game has made the player's own folder its current one.
bool InPlayerFolder();

// Puts the player's pictures folder's glimbos/ in folder, made when
// missing: $XDG_PICTURES_DIR, else the XDG_PICTURES_DIR line of
// user-dirs.dirs in $XDG_CONFIG_HOME (~/.config), else ~/Pictures. False
// when there is none or it cannot be made.
bool MakePicturesFolder(char (&folder)[PATH_MAX]);
