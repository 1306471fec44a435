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
// How long a polling loop sleeps between two empty key tests.
constexpr int PollPauseMs = 4;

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

// Empty key tests since the game last blocked. A loop that does nothing
// but test for keys is waiting for one: from its second empty test on it
// sleeps a little, so it keeps showing frames without burning a core,
// while a game step's single test between two delays never waits.
int emptyTests = 0;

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

void GameBlocked() { emptyTests = 0; }

uint8_t ReadKey() {
  GameBlocked();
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
  if (!WindowOpen()) return InputWaiting(emptyTests++ > 0 ? PollPauseMs : 0);
  if (emptyTests++ > 0) {
    WaitForEvents(PollPauseMs);
  } else {
    PresentFrame();
  }
  return ByteWaiting();
}
