#pragma once
// Opening a file that must be a regular one, for the files service and the
// installed data folders alike.

struct stat;

// Opens name (relative to the folder handle, or AT_FDCWD) with the flags
// and O_CLOEXEC if it is a regular file; -1 otherwise. Opened without
// waiting, so a FIFO cannot hold the program up, and checked before
// anything is read or written; the handle then blocks as usual. info is
// the opened file's status.
int OpenRegular(int folder, const char* name, int flags, struct stat& info);
// OpenRegular's checks on a handle just opened with O_NONBLOCK: the handle
// when it is a regular file, set to the flags; otherwise closed, and -1.
int KeepIfRegular(int handle, int flags, struct stat& info);
