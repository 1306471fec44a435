#pragma once
// The PC timer's tone: its 1193182 Hz clock divided by a whole 16-bit
// divisor, so a tone sounds at the nearest frequency that division gives.
// Each back-end's speaker sounds this.
#include <cstdint>

// What sounds when the frequency (above 0) is asked for.
inline double PcTimerTone(uint16_t frequency) {
  constexpr int TimerClock = 1193182;
  int divisor = TimerClock / frequency;
  if (divisor > 65535) divisor = 65535;
  return static_cast<double>(TimerClock) / divisor;
}
