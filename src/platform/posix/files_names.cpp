/*
 * Finds an entry of the current folder by name whatever its case, and gives back the spelling
 * found with its lstat data. The name as given is tried first, then its capitals, and the folder
 * is listed only when both miss.
 */
#include "platform/posix/files_names.h"

#include <dirent.h>
#include <strings.h>

#include <cstring>

bool CopyName(EntryName& to, const char* from) {
  size_t length = std::strlen(from);
  // The reference keeps the array's size, so sizeof is the capacity; an equal length fails too, as
  // the ending zero needs room.
  if (length >= sizeof to) return false;
  std::memcpy(to, from, length + 1);
  return true;
}

bool FindEntry(const char* name, EntryName& found, struct stat& info) {
  if (lstat(name, &info) == 0) return CopyName(found, name);
  // The game's own files are named in capitals: that spelling is tried
  // next, before the folder is listed.
  EntryName upper;
  if (!CopyName(upper, name)) return false;
  bool differs = false;
  for (char* c = upper; *c != '\0'; ++c) {
    if (*c >= 'a' && *c <= 'z') {
      *c = static_cast<char>(*c - 'a' + 'A');
      differs = true;
    }
  }
  if (differs && lstat(upper, &info) == 0) return CopyName(found, upper);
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
