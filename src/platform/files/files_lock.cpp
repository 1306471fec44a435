#include "platform/files/files_lock.h"

#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/files.h"
#include "platform/files/files_location.h"

namespace {

// The folder whose lock this program holds, -1 for none.
int lockedFolder = -1;

// One try at the lock, without waiting.
enum class LockTry { Taken, Busy, CannotLock, NoFile };

}  // namespace

bool HoldsFolderLock(int folder) {
  if (lockedFolder < 0) return false;
  struct stat a, b;
  return fstat(lockedFolder, &a) == 0 && fstat(folder, &b) == 0 && SameFile(a, b);
}

namespace {

LockTry TryLockTextFile(const char* name) {
  UnlockTextFile();
  Location at;
  if (Locate(name, at) != Placed::Found) return LockTry::NoFile;
  int result;
  do {
    result = flock(at.folder, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result == 0) {
    lockedFolder = at.folder;
    return LockTry::Taken;
  }
  bool busy = errno == EWOULDBLOCK;
  close(at.folder);
  return busy ? LockTry::Busy : LockTry::CannotLock;
}

// Gives up a try that found the lock Busy (for LockPatienceMs) or
// CannotLock, with the stderr line for going on without it.
void GoOnUnlocked(const char* name, LockTry found) {
  if (found != LockTry::Busy && found != LockTry::CannotLock) return;
  // Named as the game's messages name its files.
  char shown[64];
  size_t length = 0;
  for (; name[length] != '\0' && length + 1 < sizeof shown; ++length)
    shown[length] = name[length] >= 'a' && name[length] <= 'z' ? static_cast<char>(name[length] - 32) : name[length];
  shown[length] = '\0';
  std::fflush(stdout);
  if (found == LockTry::Busy) {
    std::fprintf(stderr, "%s: %s is locked by another program for over %d s; writing it without the lock\n",
                 program_invocation_short_name, shown, LockPatienceMs / 1000);
  } else {
    std::fprintf(stderr, "%s: %s cannot be locked here; writing it without the lock\n", program_invocation_short_name,
                 shown);
  }
}

}  // namespace

bool TryTextLock(TextLockWait& wait) {
  const LockTry found = TryLockTextFile(wait.name);
  if (found == LockTry::Busy && wait.tries++ < LockPatienceMs / LockRetryMs) return false;
  GoOnUnlocked(wait.name, found);
  return true;
}

void PauseForTextLock() {
  struct timespec pause = {0, LockRetryMs * 1000000L};
  nanosleep(&pause, nullptr);
}

void UnlockTextFile() {
  if (lockedFolder < 0) return;
  close(lockedFolder);  // closing the folder lets go of its lock
  lockedFolder = -1;
}
