#include "platform/posix/files_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/posix/files_pending.h"
#include "platform/posix/regular_file.h"

namespace {

void ForgetTemporary(TextFile& file) {
  file.temporary[0] = '\0';
  ForgetPendingTemporary();
}

// Creates a temporary of this program's own beside the target; -1 (errno
// set) when the folder takes none.
int CreateTemporary(TextFile& file, mode_t mode) {
  static unsigned serial = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    char name[256];
    if (std::snprintf(name, sizeof name, ".%s.%ld-%u.new", file.target, static_cast<long>(getpid()), serial++) >=
        static_cast<int>(sizeof name)) {
      errno = ENAMETOOLONG;
      return -1;
    }
    int handle = openat(file.folder, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (handle >= 0) {
      CopyName(file.temporary, name);
      SetPendingTemporary(file.folder, name);
      return handle;
    }
    if (errno != EEXIST) return -1;
  }
  return -1;
}

void Abandon(TextFile& file) {
  if (file.temporary[0] != '\0') unlinkat(file.folder, file.temporary, 0);
  ForgetTemporary(file);
  close(file.handle);
  if (file.folder >= 0) close(file.folder);
  file.handle = -1;
  file.folder = -1;
}

// A write that fails takes its temporary with it.
[[noreturn]] void WriteFailure(TextFile& file) {
  Abandon(file);
  RuntimeError(WriteFailed);
}

void WriteAll(TextFile& file, const uint8_t* bytes, int32_t count) {
  while (count > 0) {
    ssize_t written = write(file.handle, bytes, static_cast<size_t>(count));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) WriteFailure(file);
    bytes += written;
    count -= static_cast<int32_t>(written);
  }
}

}  // namespace

bool StartReplacement(TextFile& file, const Location& at) {
  file.folder = at.folder;
  // A replaced file keeps its mode; a new one gets what the umask leaves
  // of 0666.
  bool inPlace = at.exists && !FolderLetsReplace(at);
  if (!inPlace) {
    mode_t mode = at.exists ? (at.info.st_mode & 07777) : 0666;
    file.handle = CreateTemporary(file, mode);
    if (file.handle >= 0) {
      if (at.exists) fchmod(file.handle, mode);
    } else {
      inPlace = at.exists && (errno == EACCES || errno == EPERM);
    }
  }
  // A folder that takes no temporary (a shared install) with a file in it
  // that may be written: the file itself is emptied and written.
  if (inPlace) {
    struct stat info;
    file.handle = OpenRegular(file.folder, file.target, O_WRONLY | O_NOFOLLOW, info);
    file.inPlace = true;
  }
  if (file.handle < 0) {
    close(file.folder);
    file = TextFile();
    return false;
  }
  return true;
}

// A file written in place is emptied only when its first bytes go out, so
// for a short file that is at the close, as late as can be.
void WriteOut(TextFile& file) {
  if (file.inPlace && !file.emptied) {
    if (ftruncate(file.handle, 0) != 0) WriteFailure(file);
    file.emptied = true;
  }
  WriteAll(file, file.buffer, file.bufferFill);
  file.bufferFill = 0;
}

void FinishReplacement(TextFile& file) {
  WriteOut(file);
  if (fsync(file.handle) != 0 ||
      (!file.inPlace && renameat(file.folder, file.temporary, file.folder, file.target) != 0))
    WriteFailure(file);
  ForgetTemporary(file);
  close(file.handle);
  file.handle = -1;
  // The rename itself reaches the disk with the folder.
  if (!file.inPlace) fsync(file.folder);
  close(file.folder);
  file.folder = -1;
}
