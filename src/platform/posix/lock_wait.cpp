#include "platform/files.h"
#include "platform/posix/signals.h"

// A text tool's wait for another program's turn at the text files: it has
// no window to keep answering, so between tries it only looks at the
// signals.
void LockTextFile(const char* name) {
  TextLockWait wait{name};
  while (!TryTextLock(wait)) {
    PollSignals();
    PauseForTextLock();
  }
}
