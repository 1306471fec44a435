#include "platform/keyboard.h"

#include <poll.h>
#include <unistd.h>

#include "platform/posix/signals.h"
#include "platform/sdl/events.h"
#include "platform/sdl/key_buffer.h"
#include "platform/sdl/window.h"

namespace {

constexpr int BufferKeys = 15;
// A blocking read wakes this often to look for a signal.
constexpr int WaitSliceMs = 50;

struct Key {
  uint8_t character, scanCode;
};

struct Buffer {
  Key keys[BufferKeys];
  int first = 0, count = 0;
  // The scan code of an extended key whose 0 was read already; it has
  // left the buffer, as on the PC.
  bool scanCodeNext = false;
  uint8_t scanCode = 0;
};
Buffer buffer;

bool ByteWaiting() { return buffer.scanCodeNext || buffer.count > 0; }

uint8_t TakeByte() {
  if (buffer.scanCodeNext) {
    buffer.scanCodeNext = false;
    return buffer.scanCode;
  }
  Key key = buffer.keys[buffer.first];
  buffer.first = (buffer.first + 1) % BufferKeys;
  --buffer.count;
  if (key.character == 0) {
    buffer.scanCodeNext = true;
    buffer.scanCode = key.scanCode;
  }
  return key.character;
}

// Without a window the keys come from standard input, a byte each; at
// its end every read gives Esc, so nothing waits for ever.
bool InputWaiting(int timeoutMs) {
  pollfd wait{STDIN_FILENO, POLLIN, 0};
  return poll(&wait, 1, timeoutMs) > 0;
}

uint8_t ReadInputByte() {
  uint8_t byte = 27;
  ssize_t got;
  do {
    PollSignals();
    got = read(STDIN_FILENO, &byte, 1);
  } while (got < 0);
  return got == 1 ? byte : 27;
}

}  // namespace

void BufferKey(uint8_t character, uint8_t scanCode) {
  if (buffer.count == BufferKeys) return;
  buffer.keys[(buffer.first + buffer.count) % BufferKeys] = {character, scanCode};
  ++buffer.count;
}

uint8_t ReadKey() {
  for (;;) {
    PumpEvents();
    if (ByteWaiting()) return TakeByte();
    if (!WindowOpen()) {
      if (InputWaiting(WaitSliceMs)) return ReadInputByte();
      PollSignals();
      continue;
    }
    // The game waits: show what it drew.
    PresentFrame();
    WaitForEvents(WaitSliceMs);
  }
}

bool KeyPressed() {
  PumpEvents();
  if (ByteWaiting()) return true;
  if (!WindowOpen()) return InputWaiting(0);
  PresentFrameIfDue();
  return false;
}
