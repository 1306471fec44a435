#pragma once
// Where a text file of the current folder stands, links followed: the
// folder that holds it, open, and its name there.
#include <sys/stat.h>

#include "platform/posix/files_names.h"

struct Location {
  int folder = -1;  // held open; the caller closes it
  EntryName name = {};
  bool exists = false;
  struct stat info = {};  // of the file itself when it exists
};

// Places the file asked for by name: a symbolic link leads to its target
// in the target's own folder; a file that is not there stands in the
// current folder under the name asked for. False (nothing held open) when
// it cannot be placed: a link that leads nowhere or in a loop, a folder
// that cannot be opened.
bool Locate(const char* name, Location& at);

// Opens a regular file for reading, through a link if it is one; -1 when
// that is impossible. Permission bits count for everybody, root included,
// the way a read-only file on the imagined PC refuses everyone.
int OpenReadable(int folder, const char* name);

// The file exists, and its permission bits and the caller's rights let it
// be written.
bool Writable(const Location& at);

// The folder lets this program rename over the file: not a sticky one
// (like /tmp), or one where the file or the folder is its own.
bool FolderLetsReplace(const Location& at);
