#include "platform/folders.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "base/shown_text.h"
#include "platform/files/xdg_folders.h"
#include "platform/halt.h"
#include "platform/posix/player_folders.h"

namespace {

bool inPlayerFolder = false;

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

bool MakePicturesFolder(FolderPath& folder) {
  // Pictures are for showing: the folder is made as open as the umask lets it be.
  return GameFolder(XdgFolder::Pictures, folder) == FolderFound::Found && MakeFolders(folder, 0777);
}

bool StateFolder(FolderPath& folder, bool make) {
  return GameFolder(XdgFolder::State, folder) == FolderFound::Found && (!make || MakeFolders(folder, 0700));
}

bool ConfigFolder(FolderPath& folder, bool make) {
  return GameFolder(XdgFolder::Config, folder) == FolderFound::Found && (!make || MakeFolders(folder, 0700));
}

bool ConfigFile(const char* name, FolderPath& path) {
  FolderPath folder;
  if (!ConfigFolder(folder, false)) return false;
  const int wanted = std::snprintf(path, sizeof path, "%s/%s", folder, name);
  return wanted >= 0 && wanted < static_cast<int>(sizeof path);
}

void EnterPlayerFolder(const char* program) {
  FolderPath folder;
  const FolderFound found = GameFolder(XdgFolder::Data, folder);
  if (found == FolderFound::NoHome) {
    std::fprintf(stderr, "%s: no home folder for the player's own files\n", program);
    Halt(1);
  }
  if (found == FolderFound::TooLong) {
    std::fprintf(stderr, "%s: the player's folder name is too long\n", program);
    Halt(1);
  }
  if (!MakeFolders(folder, 0700) || chdir(folder) != 0) {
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
