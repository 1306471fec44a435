#include "platform/posix/data_folders.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "platform/files/xdg_folders.h"
#include "platform/files/regular_file.h"

#ifndef GLIMBOS_SHARE_FOLDER
#define GLIMBOS_SHARE_FOLDER "/usr/local/share"
#endif

namespace {

using Path = char[PATH_MAX];

// Opens <folder>/<name> if it is a regular file; -1 otherwise. A FIFO in
// the way cannot hold the start-up.
int OpenIn(const char* folder, const char* name) {
  Path path;
  int wanted = std::snprintf(path, sizeof path, "%s/%s", folder, name);
  if (folder[0] == '\0' || wanted < 0 || wanted >= static_cast<int>(sizeof path)) return -1;
  struct stat info;
  return OpenRegular(AT_FDCWD, path, O_RDONLY, info);
}

// <prefix>/share/glimbos for the <prefix>/bin holding the running
// program, as the kernel resolved it. Without /proc, the one of the share
// folder the program was built for.
void ProgramShareFolder(Path& share) {
  Path program;
  ssize_t length = readlink("/proc/self/exe", program, sizeof program - 1);
  char* slash = nullptr;
  if (length > 0) {
    program[length] = '\0';
    slash = std::strrchr(program, '/');
  }
  if (slash == nullptr ||
      std::snprintf(share, sizeof share, "%.*s/../share/glimbos", static_cast<int>(slash - program), program) >=
          static_cast<int>(sizeof share)) {
    std::snprintf(share, sizeof share, "%s/glimbos", GLIMBOS_SHARE_FOLDER);
  }
}

}  // namespace

int OpenInstalledData(const char* name) {
  Path share;
  ProgramShareFolder(share);
  int handle = OpenIn(share, name);
  if (handle >= 0) return handle;
  for (int index = 0; InstalledFolder(index, share); ++index) {
    handle = OpenIn(share, name);
    if (handle >= 0) return handle;
  }
  return -1;
}
