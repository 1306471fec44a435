#pragma once
// A private folder in the temporary folder ($TMPDIR, else /tmp) for a
// program's own files while it runs, as a replay's copies of its starting
// files. It is this user's alone (0700), its name unguessable, and a
// file in it (".held") is locked (flock) for as long as its maker holds it
// open, so that a folder left by a program killed before is told from one
// still in use: a leftover is one nobody holds.
#include <limits.h>

using PrivateFolderPath = char[PATH_MAX];

// Removes the leftovers of the prefix first: in the temporary folder,
// only folders (no links) named "PREFIX-XXXXXX" that are this user's and
// that no live program holds (one without a holder for a minute), with the
// files in them. Then makes a new
// one, "PREFIX-XXXXXX", its path in path, and gives the handle that holds
// it; -1 (errno set) when none can be made.
int MakePrivateFolder(const char* prefix, PrivateFolderPath& path);

// Removes the files of the folder made above and the folder itself, and
// lets it go (the handle is closed).
void RemovePrivateFolder(int holder, const char* path);
