/*
 * Works out where the program's own folders lie from environment variables, the user's home and
 * fixed defaults, and can make such a path on disk. Paths are built by text alone in the caller's
 * buffer, so a folder that is found need not exist; only MakeFolders creates anything. The lookups
 * share the rule that a relative path in a variable or list is passed over.
 */
#include "platform/files/xdg_folders.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr char DefaultDataDirs[] = "/usr/local/share:/usr/share";

// An empty or relative value counts as unset. The pointer is into the environment itself, so it
// must not be kept across a change to it.
const char* AbsoluteFolder(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && value[0] == '/' ? value : nullptr;
}

// The user database is asked only when HOME gives no absolute path; null when neither does.
const char* HomeFolder() {
  const char* home = AbsoluteFolder("HOME");
  if (home == nullptr) {
    const passwd* entry = getpwuid(getuid());
    if (entry != nullptr && entry->pw_dir != nullptr && entry->pw_dir[0] == '/') home = entry->pw_dir;
  }
  return home;
}

// Adds no separator, so tail brings its own slash. On TooLong the folder holds a cut path that
// must not be used.
FolderFound Joined(FolderPath& folder, const char* base, const char* tail) {
  const int wanted = std::snprintf(folder, sizeof folder, "%s%s", base, tail);
  return wanted >= 0 && wanted < static_cast<int>(sizeof folder) ? FolderFound::Found : FolderFound::TooLong;
}

// A variable's folder with glimbos/ in it, or the default under the home.
FolderFound UnderHome(FolderPath& folder, const char* variable, const char* underHome) {
  if (const char* set = AbsoluteFolder(variable)) return Joined(folder, set, "/glimbos");
  const char* home = HomeFolder();
  if (home == nullptr) return FolderFound::NoHome;
  FolderPath tail;
  if (Joined(tail, underHome, "/glimbos") != FolderFound::Found) return FolderFound::TooLong;
  return Joined(folder, home, tail);
}

// The XDG_PICTURES_DIR="..." line of user-dirs.dirs, "$HOME/..." or
// absolute, with glimbos/ in it; false when there is none.
bool ConfiguredPictures(const char* home, FolderPath& folder) {
  FolderPath list;
  const char* config = AbsoluteFolder("XDG_CONFIG_HOME");
  if ((config ? Joined(list, config, "/user-dirs.dirs") : Joined(list, home, "/.config/user-dirs.dirs")) !=
      FolderFound::Found)
    return false;
  FILE* file = std::fopen(list, "re");
  if (file == nullptr) return false;
  bool found = false;
  char line[PATH_MAX + 32];
  constexpr char Key[] = "XDG_PICTURES_DIR=\"";
  // The first line that yields a fitting path wins; one without a closing quote, with a relative
  // value or too long is passed over.
  while (!found && std::fgets(line, sizeof line, file) != nullptr) {
    if (std::strncmp(line, Key, sizeof Key - 1) != 0) continue;
    char* value = line + sizeof Key - 1;
    char* end = std::strchr(value, '"');
    if (end == nullptr) continue;
    *end = '\0';
    int wanted;
    if (std::strncmp(value, "$HOME/", 6) == 0) {
      // With home /home/ann, "$HOME/Pics" gives /home/ann/Pics/glimbos: the 6 skipped characters
      // are "$HOME/".
      wanted = std::snprintf(folder, sizeof folder, "%s/%s/glimbos", home, value + 6);
    } else if (value[0] == '/') {
      wanted = std::snprintf(folder, sizeof folder, "%s/glimbos", value);
    } else {
      continue;
    }
    found = wanted >= 0 && wanted < static_cast<int>(sizeof folder);
  }
  std::fclose(file);
  return found;
}

}  // namespace

FolderFound GameFolder(XdgFolder kind, FolderPath& folder) {
  switch (kind) {
    case XdgFolder::Data:
      return UnderHome(folder, "XDG_DATA_HOME", "/.local/share");
    case XdgFolder::Config:
      return UnderHome(folder, "XDG_CONFIG_HOME", "/.config");
    case XdgFolder::State:
      return UnderHome(folder, "XDG_STATE_HOME", "/.local/state");
    case XdgFolder::Pictures:
      break;
  }
  if (const char* pictures = AbsoluteFolder("XDG_PICTURES_DIR")) return Joined(folder, pictures, "/glimbos");
  const char* home = HomeFolder();
  if (home == nullptr) return FolderFound::NoHome;
  if (ConfiguredPictures(home, folder)) return FolderFound::Found;
  return Joined(folder, home, "/Pictures/glimbos");
}

bool InstalledFolder(int index, FolderPath& folder) {
  // Plain folder names split at ':', never handed to a shell.
  const char* list = std::getenv("XDG_DATA_DIRS");
  if (list == nullptr || list[0] == '\0') list = DefaultDataDirs;
  while (*list != '\0') {
    const char* end = std::strchr(list, ':');
    const size_t length = end ? static_cast<size_t>(end - list) : std::strlen(list);
    // The index counts absolute entries only: in "/a::b:/c", index 1 is /c.
    if (length > 0 && list[0] == '/' && index-- == 0) {
      const int wanted = std::snprintf(folder, sizeof folder, "%.*s/glimbos", static_cast<int>(length), list);
      // Still true, with an empty folder, since false means the list has ended.
      if (wanted < 0 || wanted >= static_cast<int>(sizeof folder)) folder[0] = '\0';
      return true;
    }
    list += length;
    if (*list == ':') ++list;
  }
  return false;
}

// Makes each parent in turn by cutting the path at its slashes: "/a/b" makes /a, then /a/b. The
// search starts past the first character, so the path must not be empty. The slash is put back
// before any return, leaving the path whole and errno as mkdir set it.
bool MakeFolders(FolderPath& path, mode_t mode) {
  for (char* slash = std::strchr(path + 1, '/');; slash = std::strchr(slash + 1, '/')) {
    if (slash != nullptr) *slash = '\0';
    const bool made = mkdir(path, mode) == 0 || errno == EEXIST;
    if (slash != nullptr) *slash = '/';
    if (!made) return false;
    if (slash == nullptr || slash[1] == '\0') return true;
  }
}
