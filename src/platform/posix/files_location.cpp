/*
 * Places a text file by name and judges what may be done with it there. Locate fills a Location
 * with the open folder, the name in it and the file's stat. Writable and FolderLetsReplace work
 * from that folder and stat, so they need a Location for which Locate gave true and whose folder
 * is still open.
 */
#include "platform/posix/files_location.h"

#include <fcntl.h>
#include <limits.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "platform/posix/regular_file.h"

int OpenReadable(int folder, const char* name) {
  struct stat info;
  int handle = OpenRegular(folder, name, O_RDONLY, info);
  // Root can pass faccessat on a file without read bits, so the mode is tested as well.
  if (handle >= 0 && ((info.st_mode & 0444) == 0 || faccessat(folder, name, R_OK, 0) != 0)) {
    close(handle);
    return -1;
  }
  return handle;
}

bool Locate(const char* name, Location& at) {
  at = Location();
  EntryName found;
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
  // For a target /a.txt the cut leaves an empty path, so the root is named outright.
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

bool FolderLetsReplace(const Location& at) {
  struct stat folder;
  // A folder without the sticky bit, or one that cannot be examined, counts as letting the rename
  // through.
  if (fstat(at.folder, &folder) != 0 || (folder.st_mode & S_ISVTX) == 0) return true;
  uid_t me = geteuid();
  return me == 0 || at.info.st_uid == me || folder.st_uid == me;
}
