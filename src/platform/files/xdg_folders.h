#pragma once
// Where the game's folders are, by the XDG base directories: worked out
// here alone, for the player's files, the window's state, the settings
// and pad mappings, the screenshots and the installed data.
//
// A variable counts only when it is set to an absolute folder; otherwise
// its default under the home, which is $HOME when that is absolute and
// else the one the password database gives.
#include <limits.h>
#include <sys/types.h>

using FolderPath = char[PATH_MAX];

enum class XdgFolder {
  Data,      // $XDG_DATA_HOME/glimbos, ~/.local/share/glimbos
  Config,    // $XDG_CONFIG_HOME/glimbos, ~/.config/glimbos
  State,     // $XDG_STATE_HOME/glimbos, ~/.local/state/glimbos
  Pictures,  // $XDG_PICTURES_DIR/glimbos, else glimbos/ in the folder the
             // XDG_PICTURES_DIR line of user-dirs.dirs in the config home
             // names ("$HOME/..." or absolute), else ~/Pictures/glimbos
};

enum class FolderFound { Found, NoHome, TooLong };

// Puts the game's folder of that kind in folder; nothing is made.
FolderFound GameFolder(XdgFolder kind, FolderPath& folder);

// Puts glimbos/ in the index-th absolute folder of $XDG_DATA_DIRS
// (/usr/local/share:/usr/share when it is unset or empty; empty and
// relative entries are skipped) in folder, or "" for one whose path does
// not fit. False past the last one.
bool InstalledFolder(int index, FolderPath& folder);

// Makes each missing folder along the path with the mode (less the
// umask). False when one cannot be made.
bool MakeFolders(FolderPath& path, mode_t mode);
