#include "platform/folders.h"

#include <limits.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/shown_text.h"
#include "platform/halt.h"
#include "platform/posix/player_folders.h"

namespace {

using Path = char[PATH_MAX];

// A folder named by the environment, if it is set and absolute; relative
// ones do not count.
const char* AbsoluteFolder(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && value[0] == '/' ? value : nullptr;
}

bool inPlayerFolder = false;

// Creates each missing folder along path, with the given mode.
bool MakeFolders(Path& path, mode_t mode = 0700) {
  for (char* slash = std::strchr(path + 1, '/');; slash = std::strchr(slash + 1, '/')) {
    if (slash != nullptr) *slash = '\0';
    bool made = mkdir(path, mode) == 0 || errno == EEXIST;
    if (slash != nullptr) *slash = '/';
    if (!made) return false;
    if (slash == nullptr || slash[1] == '\0') return true;
  }
}

// $HOME, or the home the password database gives; nullptr when neither
// is absolute.
const char* HomeFolder() {
  const char* home = AbsoluteFolder("HOME");
  if (home == nullptr) {
    const passwd* entry = getpwuid(getuid());
    if (entry != nullptr && entry->pw_dir != nullptr && entry->pw_dir[0] == '/') home = entry->pw_dir;
  }
  return home;
}

// The XDG_PICTURES_DIR="..." line of user-dirs.dirs, its value "$HOME/..."
// or absolute, into folder; false when there is none.
bool ConfiguredPictures(const char* home, Path& folder) {
  Path list;
  const char* config = AbsoluteFolder("XDG_CONFIG_HOME");
  int wanted = config ? std::snprintf(list, sizeof list, "%s/user-dirs.dirs", config)
                      : std::snprintf(list, sizeof list, "%s/.config/user-dirs.dirs", home);
  if (wanted < 0 || wanted >= static_cast<int>(sizeof list)) return false;
  FILE* file = std::fopen(list, "re");
  if (file == nullptr) return false;
  bool found = false;
  char line[PATH_MAX + 32];
  constexpr char Key[] = "XDG_PICTURES_DIR=\"";
  while (!found && std::fgets(line, sizeof line, file) != nullptr) {
    if (std::strncmp(line, Key, sizeof Key - 1) != 0) continue;
    char* value = line + sizeof Key - 1;
    char* end = std::strchr(value, '"');
    if (end == nullptr) continue;
    *end = '\0';
    if (std::strncmp(value, "$HOME/", 6) == 0) {
      wanted = std::snprintf(folder, sizeof folder, "%s/%s", home, value + 6);
    } else if (value[0] == '/') {
      wanted = std::snprintf(folder, sizeof folder, "%s", value);
    } else {
      continue;
    }
    found = wanted >= 0 && wanted < static_cast<int>(sizeof folder);
  }
  std::fclose(file);
  return found;
}

// Why others could change the files in the current folder, or null when
// they cannot: a folder another user owns, or one that others than its
// owner may write.
const char* OthersMayChange() {
  struct stat folder;
  if (stat(".", &folder) != 0) return std::strerror(errno);
  if (folder.st_uid != geteuid()) return "it belongs to another user";
  if ((folder.st_mode & (S_IWGRP | S_IWOTH)) != 0) return "others may write in it";
  return nullptr;
}

}  // namespace

bool InPlayerFolder() { return inPlayerFolder; }

bool MakePicturesFolder(Path& folder) {
  const char* home = HomeFolder();
  const char* pictures = AbsoluteFolder("XDG_PICTURES_DIR");
  Path found;
  int wanted;
  if (pictures != nullptr) {
    wanted = std::snprintf(folder, sizeof folder, "%s/glimbos", pictures);
  } else if (home == nullptr) {
    return false;
  } else if (ConfiguredPictures(home, found)) {
    wanted = std::snprintf(folder, sizeof folder, "%s/glimbos", found);
  } else {
    wanted = std::snprintf(folder, sizeof folder, "%s/Pictures/glimbos", home);
  }
  // Pictures are for showing: the folder is made as open as the umask lets it be.
  return wanted >= 0 && wanted < static_cast<int>(sizeof folder) && MakeFolders(folder, 0777);
}

bool StateFolder(Path& folder, bool make) {
  const char* state = AbsoluteFolder("XDG_STATE_HOME");
  const char* home = HomeFolder();
  int wanted;
  if (state != nullptr) {
    wanted = std::snprintf(folder, sizeof folder, "%s/glimbos", state);
  } else if (home != nullptr) {
    wanted = std::snprintf(folder, sizeof folder, "%s/.local/state/glimbos", home);
  } else {
    return false;
  }
  return wanted >= 0 && wanted < static_cast<int>(sizeof folder) && (!make || MakeFolders(folder));
}

bool ConfigFile(const char* name, Path& path) {
  const char* config = AbsoluteFolder("XDG_CONFIG_HOME");
  const char* home = HomeFolder();
  int wanted;
  if (config != nullptr) {
    wanted = std::snprintf(path, sizeof path, "%s/glimbos/%s", config, name);
  } else if (home != nullptr) {
    wanted = std::snprintf(path, sizeof path, "%s/.config/glimbos/%s", home, name);
  } else {
    return false;
  }
  return wanted >= 0 && wanted < static_cast<int>(sizeof path);
}

void EnterPlayerFolder(const char* program) {
  const char* home = AbsoluteFolder("XDG_DATA_HOME");
  const char* tail = "/glimbos";
  if (home == nullptr) {
    tail = "/.local/share/glimbos";
    home = HomeFolder();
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
    std::fprintf(stderr, "%s: cannot use the folder %s: %s\n", program, Shown(folder).text, std::strerror(errno));
    Halt(1);
  }
  // The player's files are kept only where nobody else may change them.
  const char* refusal = OthersMayChange();
  if (refusal != nullptr) {
    std::fprintf(stderr, "%s: cannot use the folder %s: %s\n", program, Shown(folder).text, refusal);
    Halt(1);
  }
  inPlayerFolder = true;
}
