#include "platform/key_buffer.h"

#include <cstring>

namespace {

constexpr int BufferKeys = 15;

struct Buffer {
  BiosKey keys[BufferKeys];
  int first = 0, count = 0;
  // The scan code of an extended key whose 0 was read already.
  bool scanCodeNext = false;
  uint8_t scanCode = 0;
  uint32_t posted = 0;
};
Buffer buffer;

}  // namespace

void PostKey(BiosKey key) {
  ++buffer.posted;
  if (buffer.count == BufferKeys) return;
  buffer.keys[(buffer.first + buffer.count) % BufferKeys] = key;
  ++buffer.count;
}

int BufferedBytes() {
  int bytes = buffer.scanCodeNext ? 1 : 0;
  for (int i = 0; i < buffer.count; ++i) bytes += buffer.keys[(buffer.first + i) % BufferKeys].character == 0 ? 2 : 1;
  return bytes;
}

uint8_t TakeBufferedByte() {
  if (buffer.scanCodeNext) {
    buffer.scanCodeNext = false;
    return buffer.scanCode;
  }
  const BiosKey key = buffer.keys[buffer.first];
  buffer.first = (buffer.first + 1) % BufferKeys;
  --buffer.count;
  if (key.character == 0) {
    buffer.scanCodeNext = true;
    buffer.scanCode = key.scanCode;
  }
  return key.character;
}

uint32_t KeysPosted() { return buffer.posted; }

void ResetKeyBuffer() {
  // The padding between the fields too, so it is as at power-on byte for byte.
  std::memset(static_cast<void*>(&buffer), 0, sizeof buffer);
  buffer = Buffer();
}
