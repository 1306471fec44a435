#pragma once
// How a text file is replaced. Normally the new content is written into a
// temporary of this program's own beside the file and renamed over it, so
// that a program stopped at any point leaves the old file whole. In a
// folder that takes no temporary (a shared install) a file that may be
// written is rewritten in place instead.
#include "platform/files.h"
#include "platform/posix/files_location.h"

// Starts the replacement of the located file, which CreateText has found
// fit to be written (or missing). The file takes over the folder handle.
// False (errno set, the folder handle closed, the file as new) when
// neither way is open.
bool StartReplacement(TextFile& file, const Location& at);

// Writes out the bytes buffered so far; a failure ends the program with
// WriteFailed and takes the temporary with it.
void WriteOut(TextFile& file);

// Writes out the rest, flushes it to the disk and puts the new content in
// the file's place; closes the file and its folder. A failure ends the
// program as WriteOut's does, the old file then left whole when it was
// being replaced through a temporary.
void FinishReplacement(TextFile& file);
