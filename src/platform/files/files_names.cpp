/*
 * Matches a wanted name to a folder entry in two stages. Status looks at the name as given and
 * then in capitals come first; only when both miss is the folder listed and compared without
 * regard to case. The listing fills a buffer shared by the whole program, so no other listing may
 * start before it ends.
 */
#include "platform/files/files_names.h"

#include <fcntl.h>
#include <strings.h>
#include <unistd.h>

#include <cstring>

#include "platform/files/files_listing.h"

bool CopyName(EntryName& to, const char* from) {
  size_t length = std::strlen(from);
  // 255 bytes fit with the terminator; 256 are refused.
  if (length >= sizeof to) return false;
  std::memcpy(to, from, length + 1);
  return true;
}

int FirstSpellings(const char* name, EntryName (&spellings)[2]) {
  if (!CopyName(spellings[0], name)) return 0;
  // The game's own files are named in capitals: that spelling is tried
  // next, before the folder is listed.
  std::memcpy(spellings[1], spellings[0], sizeof spellings[0]);
  bool differs = false;
  // Only a to z change: "Save1.dat" gives "SAVE1.DAT" and a count of 2, "SAVE1.DAT" a count of 1.
  for (char* c = spellings[1]; *c != '\0'; ++c) {
    if (*c >= 'a' && *c <= 'z') {
      *c = static_cast<char>(*c - 'a' + 'A');
      differs = true;
    }
  }
  return differs ? 2 : 1;
}

namespace {

// The listing's part of FindEntryIn; see FindListedEntry.
bool FindListedIn(int in, const char* name, EntryName& found, struct stat& info, int* folder) {
  // Opening "." anew gives the listing its own read position, at the first entry, whatever was
  // read through the caller's handle.
  const int listed = openat(in, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder != nullptr) *folder = listed;
  if (listed < 0) return false;
  bool matched = false;
  FolderEntries entries(listed);
  while (const char* entry = entries.Next()) {
    if (strcasecmp(entry, name) == 0) {
      // The first match decides: if its status cannot be had, later entries are not tried.
      matched = CopyName(found, entry) && fstatat(listed, found, &info, AT_SYMLINK_NOFOLLOW) == 0;
      break;
    }
  }
  if (folder == nullptr) close(listed);
  return matched;
}

}  // namespace

bool FindEntry(const char* name, EntryName& found, struct stat& info) {
  return FindEntryIn(AT_FDCWD, name, found, info);
}

bool FindEntryIn(int folder, const char* name, EntryName& found, struct stat& info) {
  EntryName spellings[2];
  const int count = FirstSpellings(name, spellings);
  if (count == 0) return false;
  for (int i = 0; i < count; ++i)
    if (fstatat(folder, spellings[i], &info, AT_SYMLINK_NOFOLLOW) == 0) return CopyName(found, spellings[i]);
  return FindListedIn(folder, name, found, info, nullptr);
}

bool FindListedEntry(const char* name, EntryName& found, struct stat& info, int* folder) {
  return FindListedIn(AT_FDCWD, name, found, info, folder);
}
