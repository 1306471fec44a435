// The real back-end's settings file: $XDG_CONFIG_HOME/glimbos/glimbos.conf
// (~/.config/glimbos/glimbos.conf), read with the care of the game's
// other files and written once, when missing, as the commented default.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "base/shown_text.h"
#include "platform/devices.h"
#include "platform/files/files_location.h"
#include "platform/files/files_whole.h"
#include "platform/files/regular_file.h"
#include "platform/player_settings.h"
#include "platform/posix/player_folders.h"
#include "platform/settings_text.h"

namespace {

constexpr char FileName[] = "glimbos.conf";
// Far more than every setting written out with comments; a larger file is
// not this one.
constexpr off_t LargestFile = 64 * 1024;

void Tell(const char* path, const char* what) {
  std::fflush(stdout);
  std::fprintf(stderr, "glimbos: %s: %s\n", Shown(path).text, what);
}

// Written whole, never over a file that came meanwhile.
void WriteDefault(const char* path) {
  FolderPath folderPath;
  if (!ConfigFolder(folderPath, true)) return;
  const int folder = open(folderPath, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return;
  const char* refusal =
      WriteWholeFile({folder, FileName, 0644, Existing::Kept}, DefaultSettings, std::strlen(DefaultSettings));
  if (refusal != nullptr && refusal != WholeFileTaken) {
    char what[300];
    std::snprintf(what, sizeof what, "the default settings cannot be written: %s", refusal);
    Tell(path, what);
  }
  close(folder);
}

void TakeLines(const char* path, const char* text, size_t size) {
  int number = 1;
  for (size_t start = 0; start < size; ++number) {
    const char* end = static_cast<const char*>(std::memchr(text + start, '\n', size - start));
    const size_t length = end != nullptr ? static_cast<size_t>(end - text) - start : size - start;
    // A line may end in CR LF, as the game's own text files do.
    const size_t shown = length > 0 && text[start + length - 1] == '\r' ? length - 1 : length;
    SettingReason why;
    if (!TakeSettingsLine(text + start, shown, number, why)) {
      std::fflush(stdout);
      std::fprintf(stderr, "glimbos: %s: line %d, '%s': %s\n", Shown(path).text, number,
                   Shown(text + start, shown < 200 ? shown : 200).text, Shown(why).text);
    }
    start += length + 1;
  }
}

}  // namespace

void ReadSettingsFile(bool writeDefault) {
  FolderPath folderPath, path;
  if (!ConfigFolder(folderPath, false) || !ConfigFile(FileName, path)) return;
  const int folder = open(folderPath, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  struct stat entry;
  if (folder < 0 || fstatat(folder, FileName, &entry, AT_SYMLINK_NOFOLLOW) != 0) {
    const bool missing = errno == ENOENT;
    if (folder >= 0) close(folder);
    if (missing && writeDefault) WriteDefault(path);
    return;
  }
  std::snprintf(SettingsPath, sizeof SettingsPath, "%s", path);
  // A link is followed only where nobody else could have put it, as for
  // the game's other files.
  if (S_ISLNK(entry.st_mode) && !MayFollowIn(folder, FileName, entry, nullptr)) {
    close(folder);
    Tell(path, "a link someone else put there; not read");
    return;
  }
  struct stat info;
  errno = 0;
  const int handle = OpenRegular(folder, FileName, O_RDONLY, info);
  close(folder);
  if (handle < 0) {
    Tell(path, errno == 0 || errno == ENOENT ? "not a regular file; not read" : std::strerror(errno));
    return;
  }
  if (info.st_size > LargestFile) {
    close(handle);
    Tell(path, "larger than any settings file (64 KiB); not read");
    return;
  }
  std::unique_ptr<char[]> text(new char[static_cast<size_t>(info.st_size) + 1]);
  size_t size = 0;
  for (ssize_t part; size < static_cast<size_t>(info.st_size) &&
                     (part = read(handle, text.get() + size, static_cast<size_t>(info.st_size) - size)) != 0;) {
    if (part < 0 && errno == EINTR) continue;
    if (part < 0) break;
    size += static_cast<size_t>(part);
  }
  close(handle);
  TakeLines(path, text.get(), size);
}
