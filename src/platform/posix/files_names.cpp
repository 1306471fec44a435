#include "platform/posix/files_names.h"

#include <dirent.h>
#include <strings.h>

#include <cstring>

bool CopyName(EntryName& to, const char* from) {
  size_t length = std::strlen(from);
  if (length >= sizeof to) return false;
  std::memcpy(to, from, length + 1);
  return true;
}

bool FindEntry(const char* name, EntryName& found, struct stat& info) {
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
