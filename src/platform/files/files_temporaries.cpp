#include "platform/files/files_temporaries.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/files/files_listing.h"
#include "platform/files/files_lock.h"

namespace {

constexpr int RandomLetters = 6;
// A leftover on a file system without locks is told by its age: a writer
// holds its temporary for a few milliseconds.
constexpr time_t UnlockableLeftoverAge = 60;

bool IsLetterOrDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

enum class Kind { None, Current, Older };

Kind KindOf(const char* entry, const char* name) {
  size_t length = std::strlen(name);
  if (entry[0] != '.' || std::strncmp(entry + 1, name, length) != 0) return Kind::None;
  const char* rest = entry + 1 + length;
  if (*rest++ != '.') return Kind::None;
  const char* end = std::strstr(rest, ".new");
  if (end == nullptr || end == rest || std::strcmp(end, ".new") != 0) return Kind::None;
  bool letters = end - rest == RandomLetters, pid = std::memchr(rest, '-', end - rest) != nullptr;
  for (const char* c = rest; c < end; ++c) {
    letters = letters && IsLetterOrDigit(*c);
    pid = pid && ((*c >= '0' && *c <= '9') || *c == '-');
  }
  return letters ? Kind::Current : pid ? Kind::Older : Kind::None;
}

// Fills letters with characters no one can guess.
void RandomName(char (&letters)[RandomLetters + 1]) {
  static const char Alphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  unsigned char bytes[RandomLetters];
  if (getentropy(bytes, sizeof bytes) != 0) {
    // No random source: the clock's nanoseconds, mixed with the process.
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    unsigned long mix = static_cast<unsigned long>(now.tv_nsec) * 2654435761u ^ static_cast<unsigned long>(getpid());
    for (unsigned char& byte : bytes) byte = static_cast<unsigned char>(mix >>= 5);
  }
  for (int i = 0; i < RandomLetters; ++i) letters[i] = Alphabet[bytes[i] % (sizeof Alphabet - 1)];
  letters[RandomLetters] = '\0';
}

// Removes a temporary of the current kind if nobody holds it; false when
// it is ours and stays, held or too young to tell.
bool RemoveIfNobodyHolds(int folder, const char* name) {
  int handle = openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (handle < 0) handle = openat(folder, name, O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (handle < 0) return true;
  struct stat info;
  bool ours = fstat(handle, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == geteuid();
  bool free = false;
  if (ours && flock(handle, LOCK_EX | LOCK_NB) == 0) {
    free = true;
  } else if (ours && errno != EWOULDBLOCK) {
    free = time(nullptr) - info.st_mtime > UnlockableLeftoverAge;
  }
  if (free && StillNamed(folder, name, handle)) unlinkat(folder, name, 0);
  close(handle);
  return free || !ours;
}

// The files swept so far: by their folder and their name in it. A few
// files of one or two folders are all the program touches; past that
// each look sweeps again.
struct Swept {
  dev_t device;
  ino_t folder;
  EntryName name;
};
constexpr int MostSwept = 8;
Swept swept[MostSwept];
int sweptCount = 0;

bool SweptAlready(const struct stat& folder, const char* name) {
  for (int i = 0; i < sweptCount; ++i)
    if (swept[i].device == folder.st_dev && swept[i].folder == folder.st_ino && std::strcmp(swept[i].name, name) == 0)
      return true;
  return false;
}

void NoteSwept(const struct stat& folder, const char* name) {
  if (sweptCount == MostSwept) return;
  Swept& file = swept[sweptCount];
  if (!CopyName(file.name, name)) return;
  file.device = folder.st_dev;
  file.folder = folder.st_ino;
  ++sweptCount;
}

bool OlderOneIsOurs(int folder, const char* name) {
  struct stat info;
  return fstatat(folder, name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode) && info.st_uid == geteuid();
}

}  // namespace

bool IsTemporaryOf(const char* entry, const char* name) { return KindOf(entry, name) != Kind::None; }

int CreateTemporary(int folder, const char* target, mode_t mode, EntryName& name) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    char letters[RandomLetters + 1];
    RandomName(letters);
    if (std::snprintf(name, sizeof name, ".%s.%s.new", target, letters) >= static_cast<int>(sizeof name)) {
      errno = ENAMETOOLONG;
      return -1;
    }
    int handle = openat(folder, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (handle < 0) {
      if (errno == EEXIST) continue;
      return -1;
    }
    // A sweep that looked at it before it was locked may have taken it:
    // then it is not ours any more. Where files cannot be locked at all,
    // its age tells the sweep that it is still being written.
    bool held = flock(handle, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
    if (held && StillNamed(folder, name, handle)) return handle;
    close(handle);
  }
  errno = EEXIST;
  return -1;
}

void ForgetSweptFiles() {
  for (Swept& file : swept) file = Swept();
  sweptCount = 0;
}

void RemoveLeftovers(const Location& at) {
  struct stat folder;
  const bool known = fstat(at.folder, &folder) == 0;
  if (known && SweptAlready(folder, at.name)) return;
  // Listed through a handle of its own, from the first entry.
  const int listing = openat(at.folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listing < 0) return;
  // Older writers hold the folder's lock while their temporary stands.
  int lockState = HoldsFolderLock(at.folder) ? 1 : 0;  // 1 held by us, 2 taken here, -1 busy
  bool allTaken = true;  // no temporary of ours left standing
  FolderEntries entries(listing);
  while (const char* entry = entries.Next()) {
    Kind kind = KindOf(entry, at.name);
    if (kind == Kind::Current) {
      allTaken = RemoveIfNobodyHolds(at.folder, entry) && allTaken;
    } else if (kind == Kind::Older && OlderOneIsOurs(at.folder, entry)) {
      if (lockState == 0) lockState = flock(at.folder, LOCK_EX | LOCK_NB) == 0 ? 2 : -1;
      if (lockState > 0) unlinkat(at.folder, entry, 0);
      allTaken = allTaken && lockState > 0;
    }
  }
  close(listing);
  if (lockState == 2) flock(at.folder, LOCK_UN);
  if (known && allTaken) NoteSwept(folder, at.name);
}

void RemoveLeftoversHere(const char* name) {
  // The folder is opened only for a sweep still to be made; its status is
  // the current folder's own, without a look-up of ".".
  struct stat folder;
  if (fstatat(AT_FDCWD, "", &folder, AT_EMPTY_PATH) == 0 && SweptAlready(folder, name)) return;
  Location at;
  if (!CopyName(at.name, name)) return;
  at.exists = true;
  at.folder = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (at.folder < 0) return;
  RemoveLeftovers(at);
  close(at.folder);
}
