#pragma once
// Opening a file that must be a regular one, for the files service and the
// installed data folders alike.

// Opens name (relative to the folder handle, or AT_FDCWD) with the flags
// and O_CLOEXEC if it is a regular file; -1 otherwise. Opened without
// waiting, so a FIFO cannot hold the program up, and checked before
// anything is read or written; the handle then blocks as usual.
int OpenRegular(int folder, const char* name, int flags);
