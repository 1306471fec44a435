#include "platform/posix/data_folders.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/files/regular_file.h"

#ifndef GLIMBOS_SHARE_FOLDER
#define GLIMBOS_SHARE_FOLDER "/usr/local/share"
#endif

namespace {

constexpr char DefaultDataDirs[] = "/usr/local/share:/usr/share";

using Path = char[PATH_MAX];

// Opens <share>/glimbos/<name> (share given as its first length bytes) if
// it is a regular file; -1 otherwise. A FIFO in the way cannot hold the
// start-up.
int OpenIn(const char* share, size_t length, const char* name) {
  Path path;
  int wanted = std::snprintf(path, sizeof path, "%.*s/glimbos/%s", static_cast<int>(length), share, name);
  if (wanted < 0 || wanted >= static_cast<int>(sizeof path)) return -1;
  struct stat info;
  return OpenRegular(AT_FDCWD, path, O_RDONLY, info);
}

// <prefix>/share for the <prefix>/bin holding the running program, as the
// kernel resolved it. Without /proc, the share folder the program was
// built for.
void ProgramShareFolder(Path& share) {
  Path program;
  ssize_t length = readlink("/proc/self/exe", program, sizeof program - 1);
  char* slash = nullptr;
  if (length > 0) {
    program[length] = '\0';
    slash = std::strrchr(program, '/');
  }
  if (slash == nullptr ||
      std::snprintf(share, sizeof share, "%.*s/../share", static_cast<int>(slash - program), program) >=
          static_cast<int>(sizeof share)) {
    std::snprintf(share, sizeof share, "%s", GLIMBOS_SHARE_FOLDER);
  }
}

}  // namespace

int OpenInstalledData(const char* name) {
  Path share;
  ProgramShareFolder(share);
  int handle = OpenIn(share, std::strlen(share), name);
  if (handle >= 0) return handle;

  // Plain folder names split at ':', never handed to a shell.
  const char* list = std::getenv("XDG_DATA_DIRS");
  if (list == nullptr || list[0] == '\0') list = DefaultDataDirs;
  while (*list != '\0') {
    const char* end = std::strchr(list, ':');
    size_t length = end ? static_cast<size_t>(end - list) : std::strlen(list);
    if (length > 0 && list[0] == '/') {
      handle = OpenIn(list, length, name);
      if (handle >= 0) return handle;
    }
    list += length;
    if (*list == ':') ++list;
  }
  return -1;
}
