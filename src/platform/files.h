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
  bool ended = false;       // byte 26 or the end of the file was met
  int32_t bufferFill = 0;
  int32_t bufferPos = 0;
  uint8_t buffer[512] = {};
  char target[256] = {};    // the name a written file takes when it is closed
  char temporary[256] = {}; // its temporary name, empty while the file has none
};

// Opens for reading. False when the file cannot be opened.
bool OpenTextRead(TextFile& file, const char* name);
// Reads one line: up to its CR (an LF right after the CR belongs to the
// line end), or to the end of the content (byte 26 or the end of the
// file). Characters beyond 255 are dropped. After the end it gives "".
ShortString ReadTextLine(TextFile& file);

// Starts replacing the named file. False when it cannot be created (for
// example read-only, or a folder in the way); the old file is untouched.
bool CreateText(TextFile& file, const char* name);
void WriteText(TextFile& file, const ShortString& text);
void WriteTextLineEnd(TextFile& file);  // CR LF

// Closes either kind; a written file then replaces the old one whole.
void CloseText(TextFile& file);

// Removes the temporary of a file still being written, so that an
// interrupted program leaves the old file as it was and nothing else.
// Safe to call from a signal handler.
void DiscardUnfinishedWrites();
