#include "platform/files/files_private_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/files/files_listing.h"
#include "platform/files/files_location.h"
#include "platform/files/files_names.h"

namespace {

constexpr int RandomLetters = 6;  // mkdtemp's XXXXXX
// The file in the folder that its maker holds locked. Not the folder
// itself: the text files' writers lock the folder of the file they write.
constexpr char HolderName[] = ".held";
// A folder without a holder is a leftover once it has not changed for this
// many seconds: a maker holds its folder a moment after making it.
constexpr time_t UnheldLeftoverAge = 60;
// Leftovers taken from one listing of the temporary folder; a sweep lists
// it again while a listing finds this many, so no listing is made while
// another is under way.
constexpr int SweptAtOnce = 16;

const char* TemporaryFolder() {
  const char* set = std::getenv("TMPDIR");
  return set != nullptr && set[0] != '\0' ? set : "/tmp";
}

bool IsLetterOrDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The entry is named as a folder of the prefix is.
bool NamedLikeOne(const char* entry, const char* prefix) {
  const size_t length = std::strlen(prefix);
  if (std::strncmp(entry, prefix, length) != 0 || entry[length] != '-') return false;
  const char* letters = entry + length + 1;
  if (std::strlen(letters) != RandomLetters) return false;
  for (const char* c = letters; *c != '\0'; ++c)
    if (!IsLetterOrDigit(*c)) return false;
  return true;
}

// Removes every file of the open folder (a folder in it stays, and so
// then does the folder).
void EmptyFolder(int folder) {
  const int listing = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listing < 0) return;
  FolderEntries entries(listing);
  while (const char* entry = entries.Next())
    if (std::strcmp(entry, ".") != 0 && std::strcmp(entry, "..") != 0) unlinkat(folder, entry, 0);
  close(listing);
}

// Removes the leftover if it is one: a folder of this user's whose holder
// nobody holds, or that has had none for a minute. A file system without
// locks cannot tell a live one: it stays.
void RemoveIfLeftover(int temporary, const char* name) {
  const int folder = openat(temporary, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (folder < 0) return;
  struct stat info;
  bool free = fstat(folder, &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == geteuid();
  const int holder = free ? openat(folder, HolderName, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC) : -1;
  if (holder >= 0) {
    struct stat held;
    free = fstat(holder, &held) == 0 && S_ISREG(held.st_mode) && held.st_uid == geteuid() &&
           flock(holder, LOCK_EX | LOCK_NB) == 0;
  } else {
    // No holder: its maker was killed before it made one, or is making it
    // now, or is older than holders; a minute tells them apart.
    free = free && errno == ENOENT && time(nullptr) - info.st_mtime > UnheldLeftoverAge;
  }
  if (free && StillNamed(temporary, name, folder)) {
    EmptyFolder(folder);
    unlinkat(temporary, name, AT_REMOVEDIR);
  }
  if (holder >= 0) close(holder);
  close(folder);
}

void SweepLeftovers(const char* prefix) {
  const int temporary = open(TemporaryFolder(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (temporary < 0) return;
  for (int found = SweptAtOnce; found == SweptAtOnce;) {
    EntryName names[SweptAtOnce];
    found = 0;
    const int listing = openat(temporary, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0) break;
    FolderEntries entries(listing);
    while (found < SweptAtOnce) {
      const char* entry = entries.Next();
      if (entry == nullptr) break;
      if (NamedLikeOne(entry, prefix) && CopyName(names[found], entry)) ++found;
    }
    close(listing);
    int removed = 0;
    for (int i = 0; i < found; ++i) {
      RemoveIfLeftover(temporary, names[i]);
      removed += faccessat(temporary, names[i], F_OK, AT_SYMLINK_NOFOLLOW) != 0 ? 1 : 0;
    }
    if (removed == 0) break;  // the same ones would be listed first again
  }
  close(temporary);
}

}  // namespace

int MakePrivateFolder(const char* prefix, PrivateFolderPath& path) {
  SweepLeftovers(prefix);
  for (int attempt = 0; attempt < 100; ++attempt) {
    const int wanted = std::snprintf(path, sizeof path, "%s/%s-XXXXXX", TemporaryFolder(), prefix);
    if (wanted < 0 || wanted >= static_cast<int>(sizeof path)) {
      errno = ENAMETOOLONG;
      return -1;
    }
    if (mkdtemp(path) == nullptr) return -1;
    const int folder = open(path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0) return -1;
    const int holder = openat(folder, HolderName, O_RDONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    // A sweep that looked at it before it was held may have taken it:
    // then it is not ours any more. Where files cannot be locked at all,
    // no sweep takes it.
    const bool held = holder >= 0 && (flock(holder, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK);
    struct stat named, opened;
    const bool ours = held && stat(path, &named) == 0 && fstat(folder, &opened) == 0 && SameFile(named, opened) &&
                      StillNamed(folder, HolderName, holder);
    close(folder);
    if (ours) return holder;
    if (holder >= 0) close(holder);
  }
  errno = EEXIST;
  return -1;
}

void RemovePrivateFolder(int holder, const char* path) {
  if (holder < 0) return;
  const int folder = open(path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (folder >= 0) {
    EmptyFolder(folder);
    close(folder);
    rmdir(path);
  }
  close(holder);
}
