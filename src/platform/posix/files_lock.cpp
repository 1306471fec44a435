#include "platform/posix/files_lock.h"

#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>

#include "platform/files.h"
#include "platform/posix/files_location.h"

namespace {

// The folder whose lock this program holds, -1 for none.
int lockedFolder = -1;

}  // namespace

bool HoldsFolderLock(int folder) {
  if (lockedFolder < 0) return false;
  struct stat a, b;
  return fstat(lockedFolder, &a) == 0 && fstat(folder, &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

void LockTextFile(const char* name) {
  UnlockTextFile();
  Location at;
  if (!Locate(name, at)) return;
  // Holders keep it only while they read and write a few hundred bytes,
  // so a long wait means a stuck or hostile holder: then go on without.
  constexpr long PauseNs = 2000000;
  constexpr int Pauses = 5000;  // ten seconds
  for (int pause = 0; pause <= Pauses; ++pause) {
    if (flock(at.folder, LOCK_EX | LOCK_NB) == 0) {
      lockedFolder = at.folder;
      return;
    }
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) break;  // a folder that cannot be locked
    struct timespec pauseFor = {0, PauseNs};
    nanosleep(&pauseFor, nullptr);
  }
  close(at.folder);
}

void UnlockTextFile() {
  if (lockedFolder < 0) return;
  close(lockedFolder);  // closing the folder lets go of its lock
  lockedFolder = -1;
}
