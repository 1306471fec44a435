#pragma once
// The PC clock: it counts 1193182 / 65536 ticks a second from midnight and
// shows only whole ticks, so two readings within one tick are equal.
#include <cstdint>

#include "platform/time_of_day.h"

constexpr int64_t PcClockTickNumerator = 1193182;
constexpr int64_t PcClockTickDenominator = 65536LL * 1000;

inline TimeOfDay PcClockReading(int64_t msSinceMidnight) {
  constexpr int64_t TickNumerator = PcClockTickNumerator;
  constexpr int64_t TickDenominator = PcClockTickDenominator;
  const int64_t ticks = msSinceMidnight * TickNumerator / TickDenominator;
  const int64_t shown = ticks * TickDenominator / TickNumerator;
  TimeOfDay t;
  t.hours = static_cast<uint8_t>(shown / 3600000 % 24);
  t.minutes = static_cast<uint8_t>(shown / 60000 % 60);
  t.seconds = static_cast<uint8_t>(shown / 1000 % 60);
  t.hundredths = static_cast<uint8_t>(shown / 10 % 100);
  return t;
}

// The first millisecond after msSinceMidnight whose reading differs from
// its reading: the start of the next tick (or midnight, when sooner).
inline int64_t NextPcClockChange(int64_t msSinceMidnight) {
  const int64_t ticks = msSinceMidnight * PcClockTickNumerator / PcClockTickDenominator;
  const int64_t next = ((ticks + 1) * PcClockTickDenominator + PcClockTickNumerator - 1) / PcClockTickNumerator;
  constexpr int64_t Midnight = 24LL * 3600 * 1000;
  return next < Midnight ? next : Midnight;
}
