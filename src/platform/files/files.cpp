#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/files/files_line_end.h"
#include "platform/files/files_location.h"
#include "platform/files/files_names.h"
#include "platform/files/files_replace.h"
#include "platform/files/files_temporaries.h"
#include "platform/posix/data_folders.h"

namespace {

// The current folder's entry for the name, opened for reading; -1 when
// there is none or it cannot be read.
int OpenForReading(const char* name) {
  EntryName entry;
  struct stat info;
  return FindEntry(name, entry, info) ? OpenEntryForReading(entry, info) : -1;
}

}  // namespace

bool LoadByteFile(const char* name, uint8_t* buffer, int32_t capacity, int32_t& size) {
  // A copy in the current folder wins, even one that cannot be read.
  EntryName found;
  int handle;
  const Straight straight = OpenStraight(name, handle, found);
  if (straight == Straight::Absent || straight == Straight::Unsure) {
    struct stat info;
    const bool here = straight == Straight::Absent ? FindListedEntry(name, found, info) : FindEntry(name, found, info);
    handle = here ? OpenEntryForReading(found, info) : OpenInstalledData(name);
  }
  if (handle < 0) return false;
  size = 0;
  while (size < capacity) {
    ssize_t got = read(handle, buffer + size, static_cast<size_t>(capacity - size));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      close(handle);
      RuntimeError(ReadBeyondEnd);
    }
    if (got == 0) break;
    size += static_cast<int32_t>(got);
  }
  close(handle);
  return true;
}

bool OpenTextRead(TextFile& file, const char* name) {
  file = TextFile();
  EntryName found;
  const Straight straight = OpenStraight(name, file.handle, found);
  if (straight == Straight::Opened || straight == Straight::Refused) {
    RemoveLeftoversHere(found);
    return file.handle >= 0;
  }
  Location at;
  Placed placed = straight == Straight::Absent ? LocateListed(name, at) : Locate(name, at);
  if (placed != Placed::Found) {
    // A folder that cannot be opened may still let its file be read.
    if (placed == Placed::Unreachable) file.handle = OpenForReading(name);
    return file.handle >= 0;
  }
  if (at.exists) {
    RemoveLeftovers(at);
    file.handle = OpenReadable(at.folder, at.name);
  }
  close(at.folder);
  return file.handle >= 0;
}

namespace {

// The next byte of the content, or -1 at its end (byte 26 or end of file).
int NextByte(TextFile& file) {
  if (file.ended) return -1;
  if (file.bufferPos == file.bufferFill) {
    ssize_t got;
    do {
      got = read(file.handle, file.buffer, sizeof file.buffer);
    } while (got < 0 && errno == EINTR);
    if (got < 0) RuntimeError(ReadBeyondEnd);
    file.bufferFill = static_cast<int32_t>(got);
    file.bufferPos = 0;
    if (got == 0) {
      file.ended = true;
      return -1;
    }
  }
  uint8_t byte = file.buffer[file.bufferPos];
  if (byte == EndOfContent) {
    file.ended = true;
    return -1;
  }
  ++file.bufferPos;
  return byte;
}

int PeekByte(TextFile& file) {
  int byte = NextByte(file);
  if (byte >= 0) --file.bufferPos;  // still in the buffer NextByte just used
  return byte;
}

constexpr int LongestLine = 255;  // a ShortString's

// What the rest of an over-long line is read into while it is passed
// over: too large for every platform's stack (the browser's is small), and
// nothing in it is looked at again once the line end is found.
uint8_t skipped[SkipReadSize];
// How far reads have filled it since it was last cleared: a fresh state
// clears that much, not all of it.
size_t skippedFilled = 0;

// Passes over what is left of the line, only searched for its end, in
// large reads. The file is then at that end (the buffer holding it and
// what follows). False at the end of the file.
bool SkipToLineEnd(TextFile& file) {
  for (;;) {
    ssize_t got = read(file.handle, skipped, sizeof skipped);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) RuntimeError(ReadBeyondEnd);
    if (got == 0) return false;
    skippedFilled = std::max(skippedFilled, static_cast<size_t>(got));
    const uint8_t* end = FindLineEnd(skipped, static_cast<size_t>(got));
    if (end != nullptr) {
      const size_t rest = static_cast<size_t>(skipped + got - end);
      const size_t kept = std::min(rest, sizeof file.buffer);
      std::memcpy(file.buffer, end, kept);
      file.bufferPos = 0;
      file.bufferFill = static_cast<int32_t>(kept);
      // Only what the buffer cannot hold is read again.
      if (rest > kept && lseek(file.handle, -static_cast<off_t>(rest - kept), SEEK_CUR) < 0)
        RuntimeError(ReadBeyondEnd);
      return true;
    }
  }
}

// Drops the rest of a line longer than a ShortString, its line end included.
void SkipRestOfLine(TextFile& file) {
  file.skipping = false;
  if (file.ended) return;
  const uint8_t* from = file.buffer + file.bufferPos;
  const uint8_t* end = FindLineEnd(from, static_cast<size_t>(file.bufferFill - file.bufferPos));
  if (end != nullptr) {
    file.bufferPos += static_cast<int32_t>(end - from);
  } else {
    file.bufferPos = file.bufferFill = 0;
    if (!SkipToLineEnd(file)) {
      file.ended = true;
      return;
    }
  }
  if (NextByte(file) == '\r' && PeekByte(file) == '\n') NextByte(file);
}

}  // namespace

void ClearSkipBuffer() {
  std::memset(skipped, 0, std::min(skippedFilled, sizeof skipped));
  skippedFilled = 0;
}

bool SkipBufferCleared() {
  return skippedFilled == 0 && std::all_of(skipped, skipped + sizeof skipped, [](uint8_t byte) { return byte == 0; });
}

ShortString ReadTextLine(TextFile& file) {
  if (file.handle < 0 || file.writing) return ShortString();
  if (file.skipping) SkipRestOfLine(file);
  char line[LongestLine];
  int length = 0;
  for (;;) {
    if (length == LongestLine) {
      // The rest is dropped: passed over when the next line is read, and
      // not at all when none is, as when only the first line is wanted.
      file.skipping = true;
      break;
    }
    int byte = NextByte(file);
    if (byte < 0) break;
    if (byte == '\r') {
      if (PeekByte(file) == '\n') NextByte(file);  // an LF right after the CR belongs to the line end
      break;
    }
    line[length++] = static_cast<char>(byte);
    // What the buffer holds of the line after it is taken at once.
    const uint8_t* from = file.buffer + file.bufferPos;
    const int held = file.bufferFill - file.bufferPos;
    const size_t room = static_cast<size_t>(held < LongestLine - length ? held : LongestLine - length);
    const uint8_t* end = FindLineEnd(from, room);
    const size_t run = end != nullptr ? static_cast<size_t>(end - from) : room;
    std::memcpy(line + length, from, run);
    length += static_cast<int>(run);
    file.bufferPos += static_cast<int32_t>(run);
  }
  return ShortString(line, length);
}

bool CreateText(TextFile& file, const char* name) {
  file = TextFile();
  Location at;
  if (Locate(name, at) != Placed::Found) return false;
  // A file that cannot be read is not the game's to replace either.
  if ((at.exists && (!S_ISREG(at.info.st_mode) || !Readable(at) || !Writable(at))) || !CopyName(file.target, at.name)) {
    close(at.folder);
    return false;
  }
  RemoveLeftovers(at);
  if (!StartReplacement(file, at)) return false;
  file.writing = true;
  return true;
}

void WriteText(TextFile& file, const ShortString& text) {
  if (file.handle < 0 || !file.writing) RuntimeError(WriteFailed);
  for (int i = 0; i < text.Length(); ++i) {
    if (file.bufferFill == static_cast<int32_t>(sizeof file.buffer)) WriteOut(file);
    file.buffer[file.bufferFill++] = static_cast<uint8_t>(text[i]);
  }
}

void WriteTextLineEnd(TextFile& file) { WriteText(file, "\r\n"); }

void CloseText(TextFile& file) {
  if (file.handle < 0) return;
  if (!file.writing) {
    close(file.handle);
    file.handle = -1;
    return;
  }
  FinishReplacement(file);
}
