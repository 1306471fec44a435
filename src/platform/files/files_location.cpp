#include "platform/files/files_location.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/param.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/files/regular_file.h"

namespace {

// The handle of the regular file opened under the name when its bits and
// the caller's rights let it be read; otherwise closed, and -1. See
// OpenReadable.
int KeepIfReadable(int folder, const char* name, int handle, const struct stat& info) {
  if (handle >= 0 && ((info.st_mode & 0444) == 0 || faccessat(folder, name, R_OK, 0) != 0)) {
    close(handle);
    return -1;
  }
  return handle;
}

// Opens a regular file for reading with the extra flags; see OpenReadable.
int OpenReadableWith(int folder, const char* name, int flags) {
  struct stat info;
  return KeepIfReadable(folder, name, OpenRegular(folder, name, O_RDONLY | flags, info), info);
}

}  // namespace

bool SameFile(const struct stat& one, const struct stat& other) {
  return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

bool StillNamed(int folder, const char* name, int handle) {
  struct stat named, opened;
  return fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && fstat(handle, &opened) == 0 &&
         SameFile(named, opened);
}

bool MayFollow(const char* entry, const struct stat& info) { return MayFollowIn(AT_FDCWD, entry, info, nullptr); }

bool MayFollowIn(int base, const char* entry, const struct stat& info, char (*end)[PATH_MAX]) {
  // Each link along the way, in the folder it stands in; a relative path
  // is one from the base folder.
  char path[PATH_MAX];
  if (std::snprintf(path, sizeof path, "./%s", entry) >= static_cast<int>(sizeof path)) return false;
  if (end != nullptr) std::memcpy(*end, path, sizeof path);
  if (!S_ISLNK(info.st_mode)) return true;
  struct stat link = info;
  for (int hop = 0; hop < MAXSYMLINKS; ++hop) {
    char* slash = std::strrchr(path, '/');
    *slash = '\0';
    struct stat folder;
    bool folderKnown = fstatat(base, slash == path ? "/" : path, &folder, 0) == 0;
    *slash = '/';
    if (!folderKnown) return true;  // leads nowhere: the open says so
    if ((folder.st_mode & (S_ISVTX | S_IWOTH)) != 0 && link.st_uid != geteuid() && link.st_uid != folder.st_uid)
      return false;
    char target[PATH_MAX];
    ssize_t length = readlinkat(base, path, target, sizeof target - 1);
    if (length < 0) return true;
    target[length] = '\0';
    // The next step: an absolute target as it is, a relative one from the link's folder.
    if (target[0] == '/') {
      std::memcpy(path, target, static_cast<size_t>(length) + 1);
    } else {
      size_t folderLength = static_cast<size_t>(slash - path) + 1;
      if (folderLength + static_cast<size_t>(length) >= sizeof path) return false;
      std::memcpy(slash + 1, target, static_cast<size_t>(length) + 1);
    }
    if (end != nullptr) std::memcpy(*end, path, sizeof path);
    if (fstatat(base, path, &link, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISLNK(link.st_mode)) return true;
  }
  return false;
}

int OpenReadable(int folder, const char* name) { return OpenReadableWith(folder, name, O_NOFOLLOW); }

Straight OpenStraight(const char* name, int& handle, EntryName& found) {
  handle = -1;
  EntryName spellings[2];
  const int count = FirstSpellings(name, spellings);
  for (int i = 0; i < count; ++i) {
    // The open is the look: no entry, or one standing here that is no link.
    int opened = openat(AT_FDCWD, spellings[i], O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (opened < 0 && errno == ENOENT) continue;
    if (opened < 0) return Straight::Unsure;
    std::memcpy(found, spellings[i], sizeof found);
    struct stat info;
    opened = KeepIfRegular(opened, O_RDONLY | O_NOFOLLOW, info);
    handle = opened < 0 ? -1 : KeepIfReadable(AT_FDCWD, found, opened, info);
    return handle >= 0 ? Straight::Opened : Straight::Refused;
  }
  return count > 0 ? Straight::Absent : Straight::Unsure;
}

int OpenEntryForReading(const char* entry, const struct stat& info) {
  if (!MayFollow(entry, info)) return -1;
  return OpenReadableWith(AT_FDCWD, entry, S_ISLNK(info.st_mode) ? 0 : O_NOFOLLOW);
}

namespace {

// Where the link found in the folder (base, AT_FDCWD for the current one)
// leads: its target's folder, open, and its name there.
Placed FollowLink(int base, const char* found, Location& at) {
  char end[PATH_MAX];
  if (!MayFollowIn(base, found, at.info, &end)) return Placed::Refused;
  // Through the name, as the kernel would follow it for an open.
  struct stat through;
  int path = openat(base, found, O_PATH | O_CLOEXEC);
  if (path < 0) return Placed::Unreachable;
  bool opened = fstat(path, &through) == 0;
  close(path);
  char* slash = std::strrchr(end, '/');
  if (!opened || slash == nullptr || !CopyName(at.name, slash + 1)) return Placed::Unreachable;
  *slash = '\0';
  at.folder = openat(base, slash == end ? "/" : end, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (at.folder < 0) return Placed::Unreachable;
  // What the link leads to, as it is in its own folder: the file the name
  // led to, or the link changed between the two looks.
  if (fstatat(at.folder, at.name, &at.info, AT_SYMLINK_NOFOLLOW) != 0 || !SameFile(at.info, through)) {
    close(at.folder);
    at.folder = -1;
    return Placed::Refused;
  }
  return Placed::Found;
}

// Locate once the entry is looked for: found and at.info are the entry's
// when it exists. here is the current folder when the look left it open
// (taken over, or closed), -1 otherwise.
Placed LocateFound(const char* name, Location& at, bool exists, const EntryName& found, int here = -1) {
  at.exists = exists;
  if (!at.exists || !S_ISLNK(at.info.st_mode)) {
    if (!CopyName(at.name, at.exists ? found : name)) {
      if (here >= 0) close(here);
      return Placed::Unreachable;
    }
    at.folder = here >= 0 ? here : open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return at.folder >= 0 ? Placed::Found : Placed::Unreachable;
  }
  if (here >= 0) close(here);
  return FollowLink(AT_FDCWD, found, at);
}

}  // namespace

Placed LocateExactly(int folder, const char* name, Location& at) {
  at = Location();
  if (!CopyName(at.name, name)) {
    errno = ENAMETOOLONG;
    return Placed::Unreachable;
  }
  at.exists = fstatat(folder, name, &at.info, AT_SYMLINK_NOFOLLOW) == 0;
  if (at.exists && S_ISLNK(at.info.st_mode)) return FollowLink(folder, name, at);
  at.folder = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  return at.folder >= 0 ? Placed::Found : Placed::Unreachable;
}

Placed Locate(const char* name, Location& at) {
  at = Location();
  EntryName found;
  const bool exists = FindEntry(name, found, at.info);
  return LocateFound(name, at, exists, found);
}

Placed LocateListed(const char* name, Location& at) {
  at = Location();
  EntryName found;
  int here;
  const bool exists = FindListedEntry(name, found, at.info, &here);
  return LocateFound(name, at, exists, found, here);
}

bool Readable(const Location& at) {
  return (at.info.st_mode & 0444) != 0 && faccessat(at.folder, at.name, R_OK, 0) == 0;
}

bool Writable(const Location& at) {
  return (at.info.st_mode & 0222) != 0 && faccessat(at.folder, at.name, W_OK, 0) == 0;
}

bool FolderLetsReplace(const Location& at) {
  struct stat folder;
  if (fstat(at.folder, &folder) != 0 || (folder.st_mode & S_ISVTX) == 0) return true;
  uid_t me = geteuid();
  return me == 0 || at.info.st_uid == me || folder.st_uid == me;
}
