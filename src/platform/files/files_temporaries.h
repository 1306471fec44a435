#pragma once
// The temporaries a replacement is written into, beside the file it
// replaces, and the leftovers of writers killed midway.
//
// A temporary is named ".NAME.XXXXXX.new", six letters or digits no one
// can guess, made only where no file stands, and locked (flock) by its
// writer for as long as it stands. So another user cannot make them fail
// by making their names first, and a leftover is told from a temporary
// still being written without any lock on the folder: a leftover is one
// nobody holds. ".NAME.PID-N.new" is what 1.18 made, whose writers held
// the folder's lock instead.
#include <sys/types.h>

#include "platform/files/files_location.h"

// True when entry is a temporary of the file name, of either kind.
bool IsTemporaryOf(const char* entry, const char* name);

// Creates and locks a new temporary for target in the folder, with the
// mode (less the umask); its name goes into name. -1 (errno set) when the
// folder takes none.
int CreateTemporary(int folder, const char* target, mode_t mode, EntryName& name);

// Removes the leftover temporaries of the located file: only in its own
// folder, only regular files of this program's user, and only those no
// live writer holds. The older kinds go only while nobody holds the
// folder's lock. Leftovers are what a writer killed before this program
// started left, so a file is swept the first time the program touches it
// and not again, unless that sweep left one of its temporaries standing:
// a writer still at it may yet be killed.
void RemoveLeftovers(const Location& at);
// RemoveLeftovers for an entry that stands in the current folder itself.
void RemoveLeftoversHere(const char* name);
// Forgets which files were swept, as at program start: for a fresh
// machine in the tests.
void ForgetSweptFiles();
