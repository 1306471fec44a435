#pragma once
// Where a text file of the current folder stands, links followed: the
// folder that holds it, open, and its name there.
//
// A symbolic link is followed only where its owner had the right to put
// it: in a folder others may write (sticky or world-writable, like /tmp or
// a shared install), a link that is neither this program's user's nor the
// folder owner's is refused, by root too, and so is a link that leads
// through one. The link is also opened through its name, so the kernel's
// own link rules apply where they are in force.
#include <limits.h>
#include <sys/stat.h>

#include "platform/files/files_names.h"

struct Location {
  int folder = -1;  // held open; the caller closes it
  EntryName name = {};
  bool exists = false;
  struct stat info = {};  // of the file itself when it exists
};

enum class Placed {
  Found,       // at holds the folder, open, and the name there
  Refused,     // a link that is not to be followed, or that changed under the look
  Unreachable  // a link that leads nowhere or in a loop, or a folder that cannot be opened
};

// Places the file asked for by name: a link leads to its target in the
// target's own folder; a file that is not there stands in the current
// folder under the name asked for. Only Found leaves a folder open.
Placed Locate(const char* name, Location& at);
// Locate when the first spellings FindEntry tries are known to stand
// nowhere (OpenStraight found them Absent).
Placed LocateListed(const char* name, Location& at);
// Locate for a name to be taken exactly as it is, never matched without
// regard to case, in the folder open as the handle (AT_FDCWD: the
// current one).
Placed LocateExactly(int folder, const char* name, Location& at);

// An entry of the current folder (info its own status, lstat's) may be
// followed: not a link, or a link whose every step stands where its owner
// had the right to put it.
bool MayFollow(const char* entry, const struct stat& info);
// MayFollow for an entry of the folder open as base; end, when given,
// becomes the path (from base, or absolute) where the last step leads.
bool MayFollowIn(int base, const char* entry, const struct stat& info, char (*end)[PATH_MAX]);

// Opens the current folder's entry found by FindEntry for reading, through
// it if it is a link that may be followed; -1 otherwise.
int OpenEntryForReading(const char* entry, const struct stat& info);

// Opens a regular file (no link) of the folder for reading; -1 when that
// is impossible. Permission bits count for everybody, root included, the
// way a read-only file on the imagined PC refuses everyone.
int OpenReadable(int folder, const char* name);

// Opens the current folder's file for reading the short way, with one
// look at each name: the spellings FindEntry tries first, each opened
// straight away, never through a link. Opened (handle set) and Refused
// (the entry found cannot be read: a folder, a FIFO, no rights) are what
// FindEntry and OpenEntryForReading would give; what this cannot tell on
// its own is for the full look: Absent when neither spelling stands
// there (the folder is still to be listed), Unsure for a link or an entry
// that cannot be opened at all. found is the entry's name when Opened or
// Refused.
enum class Straight { Opened, Refused, Absent, Unsure };
Straight OpenStraight(const char* name, int& handle, EntryName& found);

// The located file's permission bits and the caller's rights let it be
// read, or written.
bool Readable(const Location& at);
bool Writable(const Location& at);

// The folder lets this program rename over the file: not a sticky one
// (like /tmp), or one where the file or the folder is its own.
bool FolderLetsReplace(const Location& at);

// The two statuses are of one file.
bool SameFile(const struct stat& one, const struct stat& other);

// The entry standing under the name in the folder (its own, a link's
// too) is the file open as handle.
bool StillNamed(int folder, const char* name, int handle);
