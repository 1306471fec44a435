/*
 * Turns bytes of standard input into key buffer entries, at most one key a call.
 */
#include "platform/posix/input_keys.h"

#include <poll.h>
#include <unistd.h>

#include "platform/key_buffer.h"
#include "platform/posix/signals.h"

namespace {

constexpr uint8_t Esc = 27;

bool InputWaiting(int timeoutMs) {
  pollfd wait{STDIN_FILENO, POLLIN, 0};
  return poll(&wait, 1, timeoutMs) > 0;
}

uint8_t ReadInputByte() {
  uint8_t byte = Esc;
  ssize_t got;
  do {
    // Looked at before each try, so a read that a signal interrupted ends in Esc instead of
    // starting again.
    if (PendingSignal() != 0) return Esc;
    got = read(STDIN_FILENO, &byte, 1);
  } while (got < 0);
  return got == 1 ? byte : Esc;
}

}  // namespace

void WaitForInputKey(int milliseconds) {
  // Read only as the game asks, so the buffer never overflows.
  if (BufferedBytes() > 0 || !InputWaiting(milliseconds)) return;
  uint8_t byte = ReadInputByte();
  if (byte != 0) {
    PostCharacter(byte);
  } else {
    // The bytes 0, 72 post extended key 72; this second read has no timeout.
    PostExtended(ReadInputByte());
  }
}
