#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/halt.h"
#include "platform/posix/data_folders.h"

namespace {

constexpr uint8_t EndOfContent = 26;

// The temporary of the text file being written, if it has a name yet.
// Kept here as well as in the record so a signal handler can remove it.
char pendingTemporary[256] = {};

bool CopyName(char (&to)[256], const char* from) {
  size_t length = std::strlen(from);
  if (length >= sizeof to) return false;
  std::memcpy(to, from, length + 1);
  return true;
}

// The entry of the current directory that matches name without regard to
// case; an exact match wins. False when there is none.
bool FindEntry(const char* name, char (&found)[256]) {
  struct stat info;
  if (lstat(name, &info) == 0) return CopyName(found, name);
  DIR* dir = opendir(".");
  if (dir == nullptr) return false;
  bool matched = false;
  while (dirent* entry = readdir(dir)) {
    if (strcasecmp(entry->d_name, name) == 0) {
      matched = CopyName(found, entry->d_name);
      break;
    }
  }
  closedir(dir);
  return matched;
}

// Permission bits count for everybody, root included, the way a
// read-only file on the imagined PC refuses everyone.
bool Readable(const struct stat& info, const char* path) {
  return (info.st_mode & 0444) != 0 && access(path, R_OK) == 0;
}
bool Writable(const struct stat& info, const char* path) {
  return (info.st_mode & 0222) != 0 && access(path, W_OK) == 0;
}

// Opens an existing regular file for reading; -1 when that is impossible.
int OpenForReading(const char* name) {
  char path[256];
  if (!FindEntry(name, path)) return -1;
  int handle = open(path, O_RDONLY | O_CLOEXEC);
  if (handle < 0) return -1;
  struct stat info;
  if (fstat(handle, &info) != 0 || !S_ISREG(info.st_mode) || !Readable(info, path)) {
    close(handle);
    return -1;
  }
  return handle;
}

void WriteAll(TextFile& file, const uint8_t* bytes, int32_t count) {
  while (count > 0) {
    ssize_t written = write(file.handle, bytes, static_cast<size_t>(count));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) RuntimeError(WriteFailed);
    bytes += written;
    count -= static_cast<int32_t>(written);
  }
}

void Flush(TextFile& file) {
  WriteAll(file, file.buffer, file.bufferFill);
  file.bufferFill = 0;
}

// Gives the unnamed temporary a name beside its target, so it can be
// renamed over it.
bool NameTemporary(TextFile& file) {
  char fdPath[64];
  std::snprintf(fdPath, sizeof fdPath, "/proc/self/fd/%d", file.handle);
  char name[256];
  if (std::snprintf(name, sizeof name, ".%s.new", file.target) >= static_cast<int>(sizeof name))
    return false;
  unlink(name);  // left over from a program killed at this very point
  if (linkat(AT_FDCWD, fdPath, AT_FDCWD, name, AT_SYMLINK_FOLLOW) != 0) return false;
  CopyName(file.temporary, name);
  CopyName(pendingTemporary, name);
  return true;
}

void ForgetTemporary(TextFile& file) {
  file.temporary[0] = '\0';
  pendingTemporary[0] = '\0';
}

void Abandon(TextFile& file) {
  if (file.temporary[0] != '\0') unlink(file.temporary);
  ForgetTemporary(file);
  close(file.handle);
  file.handle = -1;
}

}  // namespace

void RuntimeError(int errorNumber) {
  std::fflush(stdout);
  std::fprintf(stderr, "Runtime error %d\n", errorNumber);
  Halt(errorNumber);
}

bool LoadByteFile(const char* name, uint8_t* buffer, int32_t capacity, int32_t& size) {
  // A copy in the current folder wins, even one that cannot be read.
  char found[256];
  int handle = FindEntry(name, found) ? OpenForReading(name) : OpenInstalledData(name);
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

namespace {

// A program killed between naming the temporary and renaming it over its
// target leaves the temporary, whole, beside the file; the next look at the
// file takes it away.
void RemoveLeftoverTemporary(const char* name) {
  char found[256], leftover[256];
  if (!FindEntry(name, found)) return;
  if (std::snprintf(leftover, sizeof leftover, ".%s.new", found) >= static_cast<int>(sizeof leftover)) return;
  if (std::strcmp(leftover, pendingTemporary) != 0) unlink(leftover);
}

}  // namespace

bool OpenTextRead(TextFile& file, const char* name) {
  file = TextFile();
  RemoveLeftoverTemporary(name);
  file.handle = OpenForReading(name);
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

}  // namespace

ShortString ReadTextLine(TextFile& file) {
  ShortString line;
  if (file.handle < 0 || file.writing) return line;
  for (;;) {
    int byte = NextByte(file);
    if (byte < 0) break;
    if (byte == '\r') {
      if (PeekByte(file) == '\n') NextByte(file);  // an LF right after the CR belongs to the line end
      break;
    }
    line.Append(static_cast<char>(byte));  // past 255 characters the rest is dropped
  }
  return line;
}

bool CreateText(TextFile& file, const char* name) {
  file = TextFile();
  char existing[256];
  const char* target = name;
  if (FindEntry(name, existing)) {
    struct stat info;
    if (lstat(existing, &info) != 0) return false;
    if (!S_ISREG(info.st_mode) || !Writable(info, existing)) return false;
    target = existing;
  }
  if (!CopyName(file.target, target)) return false;

  mode_t mode = 0644;
  struct stat old;
  if (stat(file.target, &old) == 0) mode = old.st_mode & 07777;

  // Written unnamed first, so a program stopped at any point leaves the
  // old file whole and no half-written one beside it.
  file.handle = open(".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
  if (file.handle < 0) {
    char named[256];
    if (std::snprintf(named, sizeof named, ".%s.new", file.target) >= static_cast<int>(sizeof named))
      return false;
    unlink(named);
    file.handle = open(named, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (file.handle < 0) return false;
    CopyName(file.temporary, named);
    CopyName(pendingTemporary, named);
  }
  fchmod(file.handle, mode);
  file.writing = true;
  return true;
}

void WriteText(TextFile& file, const ShortString& text) {
  if (file.handle < 0 || !file.writing) RuntimeError(WriteFailed);
  for (int i = 0; i < text.Length(); ++i) {
    if (file.bufferFill == static_cast<int32_t>(sizeof file.buffer)) Flush(file);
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
  Flush(file);
  if (fsync(file.handle) != 0 || (file.temporary[0] == '\0' && !NameTemporary(file)) ||
      rename(file.temporary, file.target) != 0) {
    Abandon(file);
    RuntimeError(WriteFailed);
  }
  ForgetTemporary(file);
  close(file.handle);
  file.handle = -1;
  // The rename itself reaches the disk with the folder.
  int folder = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    fsync(folder);
    close(folder);
  }
}

void DiscardUnfinishedWrites() {
  if (pendingTemporary[0] != '\0') unlink(pendingTemporary);
  pendingTemporary[0] = '\0';
}
