#pragma once
// The player's folders beside the one with the game's files: their
// pictures, the state the game keeps for them and their settings. Where
// each is comes from platform/files/xdg_folders.h.
#include "platform/files/xdg_folders.h"

// True once the game has made the player's own folder its current one.
bool InPlayerFolder();

// Puts the player's pictures folder's glimbos/ in folder, made when
// missing: $XDG_PICTURES_DIR, else the XDG_PICTURES_DIR line of
// user-dirs.dirs in $XDG_CONFIG_HOME (~/.config), else ~/Pictures. False
// when there is none or it cannot be made.
bool MakePicturesFolder(FolderPath& folder);

// Puts $XDG_STATE_HOME/glimbos (~/.local/state/glimbos) in folder, made
// private to the player when missing if make is true. False when there is
// no home or it cannot be made.
bool StateFolder(FolderPath& folder, bool make);

// Puts $XDG_CONFIG_HOME/glimbos (~/.config/glimbos) in folder, made
// private to the player when missing if make is true. False when there is
// no home or it cannot be made.
bool ConfigFolder(FolderPath& folder, bool make);

// Puts $XDG_CONFIG_HOME/glimbos/name (~/.config/glimbos/name) in path.
// False when there is no home or the path does not fit.
bool ConfigFile(const char* name, FolderPath& path);
