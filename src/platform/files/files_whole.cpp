#include "platform/files/files_whole.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/files/files_location.h"
#include "platform/files/files_pending.h"
#include "platform/files/files_temporaries.h"

const char WholeFileTaken[] = "a file of that name is there already";

namespace {

// Places the file and holds it to the rules; null with the folder open in
// at when it may be written, otherwise why not, with nothing left open.
const char* Placement(const WholeFile& file, Location& at) {
  errno = 0;
  switch (LocateExactly(file.folder, file.name, at)) {
    case Placed::Found: break;
    case Placed::Refused: return "a link that another user put there";
    case Placed::Unreachable:
      if (at.exists && S_ISLNK(at.info.st_mode) && (errno == ENOENT || errno == ELOOP))
        return "a link that leads nowhere";
      return std::strerror(errno);
  }
  const char* refusal = nullptr;
  if (!at.exists) {
    // Nothing there: the folder takes it.
  } else if (file.existing == Existing::Kept) {
    refusal = WholeFileTaken;
  } else if (S_ISDIR(at.info.st_mode)) {
    refusal = "a folder, not a file";
  } else if (!S_ISREG(at.info.st_mode)) {
    refusal = "not a regular file";
  } else if (!Readable(at) || !Writable(at)) {
    refusal = std::strerror(EACCES);
  } else if (!FolderLetsReplace(at)) {
    refusal = "another user's file, in a folder that keeps it theirs";
  }
  if (refusal != nullptr) {
    close(at.folder);
    at.folder = -1;
  }
  return refusal;
}

// The whole of the bytes written and flushed; false (errno set) otherwise.
bool WriteFlushed(int handle, const void* bytes, size_t size) {
  const auto* at = static_cast<const char*>(bytes);
  while (size > 0) {
    const ssize_t written = write(handle, at, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      if (written == 0) errno = ENOSPC;
      return false;
    }
    at += written;
    size -= static_cast<size_t>(written);
  }
  return fsync(handle) == 0;
}

// The temporary takes the file's name: over the old file, or only where
// none stands. Null when it did; the temporary is gone either way.
const char* PutInPlace(const WholeFile& file, const Location& at, const char* temporary) {
  const char* reason = nullptr;
  if (file.existing == Existing::Replaced) {
    if (renameat(at.folder, temporary, at.folder, at.name) != 0) reason = std::strerror(errno);
  } else if (linkat(at.folder, temporary, at.folder, at.name, 0) != 0) {
    // A link fails rather than replace a file that came meanwhile; a file
    // system without hard links gets a rename, the name was free a moment ago.
    struct stat there;
    if (errno == EEXIST) {
      reason = WholeFileTaken;
    } else if (fstatat(at.folder, at.name, &there, AT_SYMLINK_NOFOLLOW) == 0) {
      reason = WholeFileTaken;
    } else if (renameat(at.folder, temporary, at.folder, at.name) != 0) {
      reason = std::strerror(errno);
    }
  }
  unlinkat(at.folder, temporary, 0);  // gone already after a rename
  return reason;
}

}  // namespace

const char* WholeFileRefusal(const WholeFile& file) {
  Location at;
  if (const char* refusal = Placement(file, at)) return refusal;
  EntryName temporary;
  const int handle = CreateTemporary(at.folder, at.name, file.mode, temporary);
  const char* refusal = handle < 0 ? std::strerror(errno) : nullptr;
  if (handle >= 0) {
    unlinkat(at.folder, temporary, 0);
    close(handle);
  }
  close(at.folder);
  return refusal;
}

const char* WriteWholeFile(const WholeFile& file, const void* bytes, size_t size) {
  Location at;
  if (const char* refusal = Placement(file, at)) return refusal;
  RemoveLeftovers(at);
  const mode_t mode = at.exists ? (at.info.st_mode & 07777) : file.mode;
  EntryName temporary;
  const int handle = CreateTemporary(at.folder, at.name, mode, temporary);
  if (handle < 0) {
    const char* reason = std::strerror(errno);
    close(at.folder);
    return reason;
  }
  SetPendingTemporary(at.folder, temporary);
  if (at.exists) fchmod(handle, mode);
  const char* reason = WriteFlushed(handle, bytes, size) ? nullptr : std::strerror(errno);
  if (reason == nullptr) {
    reason = PutInPlace(file, at, temporary);
  } else {
    unlinkat(at.folder, temporary, 0);
  }
  ForgetPendingTemporary();
  close(handle);
  // The new name reaches the disk with the folder. A folder that cannot be
  // flushed at all (EINVAL) has nothing to lose.
  if (reason == nullptr && fsync(at.folder) != 0 && errno != EINVAL) reason = std::strerror(errno);
  close(at.folder);
  return reason;
}
