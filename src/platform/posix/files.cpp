#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <strings.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/halt.h"
#include "platform/posix/data_folders.h"
#include "platform/posix/regular_file.h"

namespace {

constexpr uint8_t EndOfContent = 26;

// The temporary of the text file being written and its folder. Kept here
// as well as in the record so a signal handler can remove it.
volatile int pendingFolder = -1;
char pendingTemporary[256] = {};

// The folder whose lock this program holds, -1 for none.
int lockedFolder = -1;

bool CopyName(char (&to)[256], const char* from) {
  size_t length = std::strlen(from);
  if (length >= sizeof to) return false;
  std::memcpy(to, from, length + 1);
  return true;
}

// The entry of the current directory that matches name without regard to
// case; an exact match wins. False when there is none. info is the
// entry's own (a link's, not its target's).
bool FindEntry(const char* name, char (&found)[256], struct stat& info) {
  if (lstat(name, &info) == 0) return CopyName(found, name);
  DIR* dir = opendir(".");
  if (dir == nullptr) return false;
  bool matched = false;
  while (dirent* entry = readdir(dir)) {
    if (strcasecmp(entry->d_name, name) == 0) {
      matched = CopyName(found, entry->d_name) && lstat(found, &info) == 0;
      break;
    }
  }
  closedir(dir);
  return matched;
}

// Opens a regular file for reading, through a link if it is one; -1 when
// that is impossible. Permission bits count for everybody, root included,
// the way a read-only file on the imagined PC refuses everyone.
int OpenReadable(int folder, const char* name) {
  struct stat info;
  int handle = OpenRegular(folder, name, O_RDONLY, info);
  if (handle >= 0 && ((info.st_mode & 0444) == 0 || faccessat(folder, name, R_OK, 0) != 0)) {
    close(handle);
    return -1;
  }
  return handle;
}

int OpenForReading(const char* name) {
  char path[256];
  struct stat info;
  return FindEntry(name, path, info) ? OpenReadable(AT_FDCWD, path) : -1;
}

// Where a text file stands: its folder, held open, and its name there.
// A symbolic link leads to its target in the target's own folder.
struct Location {
  int folder = -1;
  char name[256] = {};
  bool exists = false;
  struct stat info = {};  // of the file itself when it exists
};

// False when the file cannot be placed: a link that leads nowhere (or in
// a loop), or a folder that cannot be opened.
bool Locate(const char* name, Location& at) {
  at = Location();
  char found[256];
  at.exists = FindEntry(name, found, at.info);
  if (!at.exists || !S_ISLNK(at.info.st_mode)) {
    if (!CopyName(at.name, at.exists ? found : name)) return false;
    at.folder = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return at.folder >= 0;
  }
  char resolved[PATH_MAX];
  if (realpath(found, resolved) == nullptr) return false;
  char* slash = std::strrchr(resolved, '/');
  if (slash == nullptr || !CopyName(at.name, slash + 1)) return false;
  *slash = '\0';
  at.folder = open(slash == resolved ? "/" : resolved, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (at.folder < 0) return false;
  // What the link leads to, as it is in its own folder.
  if (fstatat(at.folder, at.name, &at.info, AT_SYMLINK_NOFOLLOW) != 0) {
    close(at.folder);
    return false;
  }
  return true;
}

bool Writable(const Location& at) {
  return (at.info.st_mode & 0222) != 0 && faccessat(at.folder, at.name, W_OK, 0) == 0;
}

bool SameFile(int one, int other) {
  struct stat a, b;
  return fstat(one, &a) == 0 && fstat(other, &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// A sticky folder (like /tmp) lets only the owner of a file or of the
// folder rename over it.
bool FolderLetsReplace(const Location& at) {
  struct stat folder;
  if (fstat(at.folder, &folder) != 0 || (folder.st_mode & S_ISVTX) == 0) return true;
  uid_t me = geteuid();
  return me == 0 || at.info.st_uid == me || folder.st_uid == me;
}

// Temporaries are named ".NAME.PID-N.new" beside the file they replace,
// so that writers never share one; ".NAME.new" is an older program's.
bool IsTemporaryOf(const char* entry, const char* name) {
  size_t length = std::strlen(name);
  if (entry[0] != '.' || std::strncmp(entry + 1, name, length) != 0) return false;
  const char* rest = entry + 1 + length;
  if (std::strcmp(rest, ".new") == 0) return true;
  if (*rest++ != '.') return false;
  const char* end = std::strstr(rest, ".new");
  if (end == nullptr || end == rest || std::strcmp(end, ".new") != 0) return false;
  for (const char* c = rest; c < end; ++c)
    if ((*c < '0' || *c > '9') && *c != '-') return false;
  return true;
}

// A program killed while it wrote leaves its temporary beside the file;
// the next look at the file takes it away. Only while nobody else holds
// the lock, since every writer holds it while its temporary stands.
void RemoveLeftovers(const Location& at) {
  bool held = lockedFolder >= 0 && SameFile(lockedFolder, at.folder);
  if (!held && flock(at.folder, LOCK_EX | LOCK_NB) != 0) return;
  int listing = openat(at.folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  DIR* dir = listing >= 0 ? fdopendir(listing) : nullptr;
  // This program's own are still being written.
  char own[sizeof at.name + 32];
  std::snprintf(own, sizeof own, ".%s.%ld-", at.name, static_cast<long>(getpid()));
  if (dir != nullptr) {
    while (dirent* entry = readdir(dir)) {
      if (IsTemporaryOf(entry->d_name, at.name) && std::strncmp(entry->d_name, own, std::strlen(own)) != 0)
        unlinkat(at.folder, entry->d_name, 0);
    }
    closedir(dir);
  } else if (listing >= 0) {
    close(listing);
  }
  if (!held) flock(at.folder, LOCK_UN);
}

void SetPending(int folder, const char* name) {
  pendingTemporary[0] = '\0';
  pendingFolder = folder;
  CopyName(pendingTemporary, name);
}

void ForgetTemporary(TextFile& file) {
  file.temporary[0] = '\0';
  pendingTemporary[0] = '\0';
  pendingFolder = -1;
}

// Creates a temporary of this program's own beside the target; -1 (errno
// set) when the folder takes none.
int CreateTemporary(TextFile& file, mode_t mode) {
  static unsigned serial = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    char name[256];
    if (std::snprintf(name, sizeof name, ".%s.%ld-%u.new", file.target, static_cast<long>(getpid()), serial++) >=
        static_cast<int>(sizeof name)) {
      errno = ENAMETOOLONG;
      return -1;
    }
    int handle = openat(file.folder, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (handle >= 0) {
      CopyName(file.temporary, name);
      SetPending(file.folder, name);
      return handle;
    }
    if (errno != EEXIST) return -1;
  }
  return -1;
}

void Abandon(TextFile& file) {
  if (file.temporary[0] != '\0') unlinkat(file.folder, file.temporary, 0);
  ForgetTemporary(file);
  close(file.handle);
  if (file.folder >= 0) close(file.folder);
  file.handle = -1;
  file.folder = -1;
}

// A write that fails takes its temporary with it.
[[noreturn]] void WriteFailure(TextFile& file) {
  Abandon(file);
  RuntimeError(WriteFailed);
}

void WriteAll(TextFile& file, const uint8_t* bytes, int32_t count) {
  while (count > 0) {
    ssize_t written = write(file.handle, bytes, static_cast<size_t>(count));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) WriteFailure(file);
    bytes += written;
    count -= static_cast<int32_t>(written);
  }
}

// A file written in place is emptied only when its first bytes go out, so
// for a short file that is at the close, as late as can be.
void Flush(TextFile& file) {
  if (file.inPlace && !file.emptied) {
    if (ftruncate(file.handle, 0) != 0) WriteFailure(file);
    file.emptied = true;
  }
  WriteAll(file, file.buffer, file.bufferFill);
  file.bufferFill = 0;
}

}  // namespace

void RuntimeError(int errorNumber) {
  UnlockTextFile();
  std::fflush(stdout);
  std::fprintf(stderr, "Runtime error %d\n", errorNumber);
  Halt(errorNumber);
}

bool LoadByteFile(const char* name, uint8_t* buffer, int32_t capacity, int32_t& size) {
  // A copy in the current folder wins, even one that cannot be read.
  char found[256];
  struct stat info;
  int handle = FindEntry(name, found, info) ? OpenReadable(AT_FDCWD, found) : OpenInstalledData(name);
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
  Location at;
  if (!Locate(name, at)) {
    // A folder that cannot be opened may still let its file be read.
    file.handle = OpenForReading(name);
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
  Location at;
  if (!Locate(name, at)) return false;
  if ((at.exists && (!S_ISREG(at.info.st_mode) || !Writable(at))) || !CopyName(file.target, at.name)) {
    close(at.folder);
    return false;
  }
  file.folder = at.folder;
  RemoveLeftovers(at);

  // Written beside the file and renamed over it, so a program stopped at
  // any point leaves the old file whole. A replaced file keeps its mode; a
  // new one gets what the umask leaves of 0666.
  bool inPlace = at.exists && !FolderLetsReplace(at);
  if (!inPlace) {
    mode_t mode = at.exists ? (at.info.st_mode & 07777) : 0666;
    file.handle = CreateTemporary(file, mode);
    if (file.handle >= 0) {
      if (at.exists) fchmod(file.handle, mode);
    } else {
      inPlace = at.exists && (errno == EACCES || errno == EPERM);
    }
  }
  // A folder that takes no temporary (a shared install) with a file in it
  // that may be written: the file itself is emptied and written.
  if (inPlace) {
    struct stat info;
    file.handle = OpenRegular(file.folder, file.target, O_WRONLY | O_NOFOLLOW, info);
    file.inPlace = true;
  }
  if (file.handle < 0) {
    close(file.folder);
    file = TextFile();
    return false;
  }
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
  if (fsync(file.handle) != 0 ||
      (!file.inPlace && renameat(file.folder, file.temporary, file.folder, file.target) != 0))
    WriteFailure(file);
  ForgetTemporary(file);
  close(file.handle);
  file.handle = -1;
  // The rename itself reaches the disk with the folder.
  if (!file.inPlace) fsync(file.folder);
  close(file.folder);
  file.folder = -1;
}

void LockTextFile(const char* name) {
  UnlockTextFile();
  Location at;
  if (!Locate(name, at)) return;
  // Holders keep it only while they read and write a few hundred bytes,
  // so a long wait means a stuck or hostile holder: then go on without.
  constexpr long PauseNs = 2000000;
  constexpr int Pauses = 5000;  // ten seconds
  for (int pause = 0; pause <= Pauses; ++pause) {
    if (flock(at.folder, LOCK_EX | LOCK_NB) == 0) {
      lockedFolder = at.folder;
      return;
    }
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) break;  // a folder that cannot be locked
    struct timespec pauseFor = {0, PauseNs};
    nanosleep(&pauseFor, nullptr);
  }
  close(at.folder);
}

void UnlockTextFile() {
  if (lockedFolder < 0) return;
  close(lockedFolder);  // closing the folder lets go of its lock
  lockedFolder = -1;
}

void DiscardUnfinishedWrites() {
  if (pendingTemporary[0] != '\0' && pendingFolder >= 0) unlinkat(pendingFolder, pendingTemporary, 0);
  pendingTemporary[0] = '\0';
}
