#include "gfx/grid_files.h"

#include <cstring>

#include "platform/console.h"
#include "platform/files.h"
#include "platform/halt.h"

namespace {

// A signed 16-bit offset reaches byte 32,767 at most, so nothing past this
// is ever needed.
constexpr int32_t GridCapacity = 32768;
// The game reads two grid files; a few more slots cost little.
constexpr int GridSlotCount = 4;

struct GridSlot {
  bool loaded;
  ShortString name;  // as the caller passed it
  int32_t size;      // bytes read, at most GridCapacity
  uint8_t bytes[GridCapacity];
};

GridSlot slots[GridSlotCount];
int nextSlot = 0;

// The slot holding the named file, loading it on first use.
const GridSlot& SlotFor(const ShortString& fileName) {
  for (const GridSlot& slot : slots)
    if (slot.loaded && slot.name == fileName) return slot;
  // Slots fill in turn; a name beyond them takes the oldest one over.
  GridSlot& slot = slots[nextSlot];
  nextSlot = (nextSlot + 1) % GridSlotCount;
  slot.loaded = false;
  if (!LoadByteFile(fileName.CStr(), slot.bytes, GridCapacity, slot.size)) {
    ConsoleWrite(ShortString(" File error: ") + fileName);
    ConsoleEndLine();
    Halt(1);
  }
  slot.name = fileName;
  slot.loaded = true;
  return slot;
}

}  // namespace

GridView ViewGridFile(const ShortString& fileName) {
  const GridSlot& slot = SlotFor(fileName);
  return {slot.bytes, slot.size};
}

uint8_t ReadGridByte(GridView file, int16_t x, int16_t y) {
  // The offset is 16-bit: one that wraps negative lies before the file.
  int16_t offset = static_cast<int16_t>(x + GridStride * y);
  if (offset < 0 || offset >= file.size) RuntimeError(ReadBeyondEnd);
  return file.bytes[offset];
}

void ReadGridRun(GridView file, int16_t x, int16_t y, int count, uint8_t* to) {
  const int first = x + GridStride * y;
  // Offsets that stay clear of the 16-bit wrap are the plain ones, in a row.
  if (count > 0 && first >= 0 && first + count - 1 <= INT16_MAX) {
    if (first + count > file.size) RuntimeError(ReadBeyondEnd);
    std::memcpy(to, file.bytes + first, static_cast<size_t>(count));
    return;
  }
  for (int i = 0; i < count; ++i) to[i] = ReadGridByte(file, static_cast<int16_t>(x + i), y);
}

uint8_t ReadGridByte(const ShortString& fileName, int16_t x, int16_t y) {
  return ReadGridByte(ViewGridFile(fileName), x, y);
}

void ForgetGridFiles() {
  for (GridSlot& slot : slots) slot = GridSlot();
  nextSlot = 0;
}
