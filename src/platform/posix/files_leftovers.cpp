/*
 * Clears a located file's folder of temporaries: under the folder's lock it lists the entries and
 * unlinks those whose names match, except this process's own.
 */
#include "platform/posix/files_leftovers.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "platform/posix/files_lock.h"

bool IsTemporaryOf(const char* entry, const char* name) {
  size_t length = std::strlen(name);
  if (entry[0] != '.' || std::strncmp(entry + 1, name, length) != 0) return false;
  const char* rest = entry + 1 + length;
  if (std::strcmp(rest, ".new") == 0) return true;
  if (*rest++ != '.') return false;
  const char* end = std::strstr(rest, ".new");
  // Something must stand before the first .new, and that must end the name: for a.txt,
  // .a.txt.12-3.new passes and .a.txt..new does not.
  if (end == nullptr || end == rest || std::strcmp(end, ".new") != 0) return false;
  for (const char* c = rest; c < end; ++c)
    if ((*c < '0' || *c > '9') && *c != '-') return false;
  return true;
}

void RemoveLeftovers(const Location& at) {
  bool held = HoldsFolderLock(at.folder);
  if (!held && flock(at.folder, LOCK_EX | LOCK_NB) != 0) return;
  // A second handle, since closedir closes the one it lists through, while at.folder stays the
  // caller's.
  int listing = openat(at.folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  DIR* dir = listing >= 0 ? fdopendir(listing) : nullptr;
  // This program's own are still being written.
  char own[sizeof at.name + 32];
  // The closing dash keeps process 12 from taking process 123's files for its own.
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
