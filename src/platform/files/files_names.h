#pragma once
// Names in a folder matched the way the imagined PC matches them: without
// regard to case, an exact match first.
#include <sys/stat.h>

// A file name as it stands in a folder.
using EntryName = char[256];

// Copies a name into an entry name; false (nothing copied) when it does
// not fit.
bool CopyName(EntryName& to, const char* from);

// The spellings an entry is looked for under before the folder is listed,
// in that order: the name itself, then the name in capitals where that
// differs. Their number; 0 when the name does not fit an entry name.
int FirstSpellings(const char* name, EntryName (&spellings)[2]);

// The entry of the current folder that matches name without regard to
// case; an exact match wins, then the name in capitals, and only then is
// the folder listed. False when there is none. info is the
// entry's own (a link's, not its target's).
bool FindEntry(const char* name, EntryName& found, struct stat& info);
// FindEntry in the folder open as the handle (AT_FDCWD: the current one).
bool FindEntryIn(int folder, const char* name, EntryName& found, struct stat& info);
// FindEntry when its first spellings are known to stand nowhere: the
// listing alone. With folder given, the current folder the listing was
// made through is left open there for the caller (who closes it), -1 when
// it could not be opened.
bool FindListedEntry(const char* name, EntryName& found, struct stat& info, int* folder = nullptr);
