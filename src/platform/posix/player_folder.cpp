#include "platform/folders.h"

#include <limits.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/halt.h"

namespace {

using Path = char[PATH_MAX];

// A folder named by the environment, if it is set and absolute; relative
// ones do not count.
const char* AbsoluteFolder(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && value[0] == '/' ? value : nullptr;
}

// Creates each missing folder along path, private to the player.
bool MakeFolders(Path& path) {
  for (char* slash = std::strchr(path + 1, '/');; slash = std::strchr(slash + 1, '/')) {
    if (slash != nullptr) *slash = '\0';
    bool made = mkdir(path, 0700) == 0 || errno == EEXIST;
    if (slash != nullptr) *slash = '/';
    if (!made) return false;
    if (slash == nullptr || slash[1] == '\0') return true;
  }
}

}  // namespace

void EnterPlayerFolder(const char* program) {
  const char* home = AbsoluteFolder("XDG_DATA_HOME");
  const char* tail = "/glimbos";
  if (home == nullptr) {
    tail = "/.local/share/glimbos";
    home = AbsoluteFolder("HOME");
    if (home == nullptr) {
      const passwd* entry = getpwuid(getuid());
      if (entry != nullptr && entry->pw_dir != nullptr && entry->pw_dir[0] == '/') home = entry->pw_dir;
    }
  }
  if (home == nullptr) {
    std::fprintf(stderr, "%s: no home folder for the player's own files\n", program);
    Halt(1);
  }
  Path folder;
  int wanted = std::snprintf(folder, sizeof folder, "%s%s", home, tail);
  if (wanted < 0 || wanted >= static_cast<int>(sizeof folder)) {
    std::fprintf(stderr, "%s: the player's folder name is too long\n", program);
    Halt(1);
  }
  if (!MakeFolders(folder) || chdir(folder) != 0) {
    std::fprintf(stderr, "%s: cannot use the folder %s: %s\n", program, folder, std::strerror(errno));
    Halt(1);
  }
}
