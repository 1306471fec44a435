#pragma once
// How a text file is replaced. Normally the new content is written into a
// temporary of this program's own beside the file and renamed over it, so
// that a program stopped at any point leaves the old file whole, and the
// folder is then flushed so the rename reaches the disk too.
//
// In a folder that takes no temporary (a shared install) a file that may
// be written is rewritten in place: the new content goes over the old one
// with one write, followed by a byte 26 when it is shorter (which ends the
// readable content) and only then is the file cut to its new length. So a
// program killed at any moment, or a write that fails, leaves the old
// content or the new one for every reader of text files, never less, as
// long as the content fits the file's buffer (512 bytes: every file the
// game writes does); a short write is undone with the old bytes.
#include "platform/files.h"
#include "platform/files/files_location.h"

// Starts the replacement of the located file, which CreateText has found
// fit to be written (or missing). The file takes over the folder handle.
// False (the folder handle closed, the file as new) when neither way is
// open.
bool StartReplacement(TextFile& file, const Location& at);

// Writes out the bytes buffered so far; a failure ends the program with
// WriteFailed and takes the temporary with it.
void WriteOut(TextFile& file);

// Writes out the rest, flushes it to the disk and puts the new content in
// the file's place; closes the file and its folder. A failure, the flush
// of the folder after the rename included, ends the program as WriteOut's
// does.
void FinishReplacement(TextFile& file);
