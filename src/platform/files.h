#pragma once
// Files in the current directory. Names are matched without regard to
// case; a new file takes the name asked for. Every open reports success;
// a failure after a successful open ends the program with its I/O error
// number (100 read beyond the end, 101 write failed) and the one line
// "Runtime error N" on stderr.
#include <cstdint>

#include "base/short_string.h"

constexpr int ReadBeyondEnd = 100;
constexpr int WriteFailed = 101;

// Ends the program at once with an I/O error number.
[[noreturn]] void RuntimeError(int errorNumber);

// Reads the named file's first bytes, at most capacity of them, into
// buffer; size becomes the number read. False when it cannot be opened.
// When the current folder holds no file of that name, the installed copy
// is read instead (platform/posix/data_folders.h).
bool LoadByteFile(const char* name, uint8_t* buffer, int32_t capacity, int32_t& size);

// A text file open for reading or for writing. Plain data, no allocation.
struct TextFile {
  int handle = -1;
  bool writing = false;
  bool ended = false;     // byte 26 or the end of the file was met
  bool skipping = false;  // the rest of an over-long line is still to be passed over
  bool inPlace = false;   // written over the old file itself, not beside it
  int64_t oldSize = 0;    // a file written in place: its size before
  int64_t written = 0;    // and how much of the new content is in it
  int32_t bufferFill = 0;
  int32_t bufferPos = 0;
  uint8_t buffer[512] = {};
  int folder = -1;           // the folder a written file stands in (a link's target's)
  char target[256] = {};     // its name there
  char temporary[256] = {};  // the temporary beside it, empty while it has none
};

// Opens for reading. False when the file cannot be opened or is not a
// regular file (a FIFO, a device or a folder is refused without waiting).
bool OpenTextRead(TextFile& file, const char* name);
// Reads one line: up to its CR (an LF right after the CR belongs to the
// line end), or to the end of the content (byte 26 or the end of the
// file). Characters beyond 255 are dropped. After the end it gives "".
ShortString ReadTextLine(TextFile& file);

// Starts replacing the named file. False when it cannot be created (for
// example read-only, a link that leads nowhere, or not a regular file);
// the old file is untouched. A file reached through a link is replaced
// where the link leads, the link stays; a new file gets the mode the umask
// allows, a replaced one keeps its mode. Where the folder takes no
// temporary but the file is writable, it is rewritten in place.
bool CreateText(TextFile& file, const char* name);
void WriteText(TextFile& file, const ShortString& text);
void WriteTextLineEnd(TextFile& file);  // CR LF

// Closes either kind; a written file then replaces the old one whole
// (or, in place, holds the new content), flushed to the disk.
void CloseText(TextFile& file);

// The lock every program that rewrites the game's text files takes, the
// game and scorereset alike, so that a read of a file and the write that
// follows from it are one step. It belongs to the folder that holds the
// named file (a link's target's folder), so the rename that replaces the
// file keeps it, and it leaves nothing in the folder. One at a time:
// taking it again first lets go of the one held. It goes with the
// program, however it ends.
//
// LockTextFile waits for another holder for LockPatienceMs at most, trying
// again every LockRetryMs; holders keep it only while they read and write
// a few hundred bytes, so a longer wait means a stuck or hostile one. Then,
// or where the folder cannot be locked at all (as on some network file
// systems), it goes on without the lock after one line on stderr saying
// so: the write itself stays whole either way. A file that cannot be
// placed (a link refused or leading nowhere) is not locked and not
// reported: its write will not go ahead. The game's wait is the front's,
// so the window keeps answering and a signal ends it; a text tool's only
// looks at the signals.
constexpr int LockPatienceMs = 3000;
constexpr int LockRetryMs = 2;
void LockTextFile(const char* name);
void UnlockTextFile();

// LockTextFile's wait itself, shared by the game's and the text tools',
// as a loop of tries that the caller runs, looking at what it must between
// two (its window, the signals):
//
//   TextLockWait wait{name};
//   while (!TryTextLock(wait)) { ...; PauseForTextLock(); }
//
// TryTextLock is true once the lock is taken or given up (after
// LockPatienceMs of tries, with the stderr line); PauseForTextLock waits
// LockRetryMs of real time on every platform (the scripted one's clock
// included; a signal cuts it short).
struct TextLockWait {
  const char* name;
  int tries = 0;
};
bool TryTextLock(TextLockWait& wait);
void PauseForTextLock();

// Removes the temporary of a file still being written, so that an
// interrupted program leaves the old file as it was and nothing else.
// Safe to call from a signal handler.
void DiscardUnfinishedWrites();
