#include "platform/files.h"
#include "platform/front/front.h"

// Another program's turn at the text files is waited for as a delay is:
// the window keeps answering, a frame that falls due is shown and a
// signal or a closed window ends the game. The pause itself is real time
// on every back-end, since the holder is another program.
void LockTextFile(const char* name) {
  TakeFilesTurn();
  TextLockWait wait{name};
  while (!TryTextLock(wait)) {
    AwaitDevices(0, WaitReason::Delay);
    PauseForTextLock();
  }
}
