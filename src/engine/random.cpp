#include "engine/random.h"

#include "platform/timer.h"

namespace {

// SplitMix64: small, fast, and good enough for picking cells and tiles.
uint64_t State = 0;

uint32_t Next() {
  State += 0x9E3779B97F4A7C15ull;
  uint64_t z = State;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
}

}  // namespace

void ResetRandom() { State = 0; }

void Randomize() {
  TimeOfDay t = GetTimeOfDay();
  State = ((static_cast<uint64_t>(t.hours) * 60 + t.minutes) * 60 + t.seconds) * 100 + t.hundredths;
}

uint16_t Random(uint16_t bound) {
  if (bound == 0) return 0;
  // Draws that fall in the incomplete last run of the 32-bit range are
  // thrown away, so every result is equally likely.
  const uint32_t limit = UINT32_MAX - UINT32_MAX % bound;
  uint32_t draw = Next();
  while (draw >= limit) draw = Next();
  return static_cast<uint16_t>(draw % bound);
}
